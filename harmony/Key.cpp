#include "harmony/Key.h"

#include <stdexcept>

namespace tonalith {

namespace {

// The letters a fifth apart, as sharps are added to a signature; flats are added the other
// way round.
constexpr std::array<Letter, kLetterCount> kLettersByFifths = {
    Letter::F, Letter::C, Letter::G, Letter::D, Letter::A, Letter::E, Letter::B};

constexpr int floorDivided(int dividend, int divisor) {
    return dividend >= 0 ? dividend / divisor : -((-dividend + divisor - 1) / divisor);
}

// The note this many fifths up from C (down, if negative): F is -1, F# 6, Cb -7.
constexpr SpelledNote noteFifthsFromC(int fifths) {
    const int fromF = fifths + 1;
    const int wrapped = fromF - kLetterCount * floorDivided(fromF, kLetterCount);
    return {kLettersByFifths.at(static_cast<std::size_t>(wrapped)),
            static_cast<std::int8_t>(floorDivided(fromF, kLetterCount))};
}

// A major key's tonic is as many fifths from C as its signature counts.
constexpr Key keyWithSignature(int count, Mode mode) {
    const int fifths = count + (mode == Mode::Minor ? kRelativeMinorFifthsUp : 0);
    return *Key::of(noteFifthsFromC(fifths), mode);
}

// The signatures in the order the keys are listed: none, the sharps, then the flats.
constexpr int signatureAt(int position) {
    return position <= kMostSignatureAccidentals ? position : kMostSignatureAccidentals - position;
}

constexpr std::size_t kModeCount = 2;

constexpr auto kAllKeys = [] {
    std::array<Key, kModeCount * kKeysPerMode> keys{};
    for (int position = 0; position < kKeysPerMode; ++position) {
        const auto major = static_cast<std::size_t>(position);
        keys.at(major) = keyWithSignature(signatureAt(position), Mode::Major);
        keys.at(major + kKeysPerMode) = keyWithSignature(signatureAt(position), Mode::Minor);
    }
    return keys;
}();

constexpr int placeByFifths(Letter letter) {
    int place = 0;
    while (kLettersByFifths.at(static_cast<std::size_t>(place)) != letter) {
        ++place;
    }
    return place;
}

} // namespace

std::span<const Key> allKeys() {
    return kAllKeys;
}

KeySignature signatureOf(const Key& key) {
    const int count = key.signatureCount();
    KeySignature signature;
    signature.count = static_cast<std::size_t>(count >= 0 ? count : -count);
    for (std::size_t place = 0; place < signature.count; ++place) {
        const Letter letter =
            count > 0 ? kLettersByFifths.at(place) : kLettersByFifths.at(kLetterCount - 1 - place);
        signature.written.at(place) = {letter, static_cast<std::int8_t>(count > 0 ? 1 : -1)};
    }
    return signature;
}

int signatureAlteration(const Key& key, Letter letter) {
    const int count = key.signatureCount();
    const int place = placeByFifths(letter);
    if (count > 0) {
        return place < count ? 1 : 0;
    }
    return kLetterCount - 1 - place < -count ? -1 : 0;
}

SpelledNote degreeOf(const Key& key, int degree) {
    if (degree < 1 || degree > kDegreesPerScale) {
        throw std::out_of_range("a scale has degrees 1 to 7");
    }
    const Letter letter = letterAbove(key.tonic().letter, degree - 1);
    return {letter, static_cast<std::int8_t>(signatureAlteration(key, letter))};
}

SpelledNote leadingTone(const Key& key) {
    SpelledNote seventh = degreeOf(key, kDegreesPerScale);
    if (key.mode() == Mode::Minor) {
        ++seventh.alteration;
    }
    return seventh;
}

} // namespace tonalith
