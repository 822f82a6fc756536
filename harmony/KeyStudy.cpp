/*
 * Keeps the key study's display in step with each choice. A new key, size or progression goes
 * through chordsChanged, which lists the chords, writes the progression in four parts, stops
 * playback and engraves the staff. Playback only moves the sounding index over the stored parts
 * and engraves again, without rewriting them.
 */
#include "harmony/KeyStudy.h"

#include <algorithm>
#include <stdexcept>

namespace tonalith {

namespace {

// Every progression of diatonic chords has a voicing; one that had none would be a fault of
// the writer, not of the learner's choice.
std::span<const FourPartChord>
writtenInFourParts(FourPartWriter& writer, std::span<const ChordInKey> chords, const Key& key) {
    const auto parts = writer.write(toBeWritten(chords, key));
    if (!parts) {
        throw std::logic_error("every progression of a key's chords is written in four parts");
    }
    // The span views the writer's own storage, so it has to be read or copied before that writer
    // writes again or is destroyed.
    return *parts;
}

} // namespace

WrittenPitch writtenPitchOf(const WrittenNote& note) {
    // The octave belongs to the letter, not the sound: B#3 sounds at 60, its natural is 59, and 59
    // / 12 - 1 gives 3, where 60 would give 4.
    const int natural = writtenMidiNote(note) - note.spelling.alteration;
    return {note.spelling, natural / kSemitonesPerOctave - 1};
}

ChordPitches pitchesOf(const FourPartChord& chord) {
    ChordPitches pitches;
    // Voices are stored from the soprano down, so they are read backwards to put the bass first.
    std::for_each(chord.notes.rbegin(), chord.notes.rend(), [&pitches](const WrittenNote& voice) {
        pitches.notes.at(pitches.count++) = static_cast<std::uint8_t>(writtenMidiNote(voice));
    });
    return pitches;
}

KeyStudy::KeyStudy() {
    chordsChanged();
}

void KeyStudy::chooseKey(const Key& key) {
    display_.key = key;
    // The played chord was named in the old key, so it cannot outlive a change of key; the other
    // choices keep it.
    display_.played.reset();
    chordsChanged();
}

void KeyStudy::chooseSize(ChordSize size) {
    display_.size = size;
    chordsChanged();
}

void KeyStudy::chooseProgression(ProgressionKind progression) {
    display_.progression = progression;
    chordsChanged();
}

void KeyStudy::chordsChanged() {
    const ChordsOfKey chords = chordsOfKey(display_.key, display_.size);
    display_.keyChords.assign(chords.found().begin(), chords.found().end());
    display_.progressionChords = chordsOf(display_.progression, display_.key);
    const std::span<const FourPartChord> parts =
        writtenInFourParts(writer_, display_.progressionChords, display_.key);
    // Copied out of the writer's storage because engrave and soundingPitches read the parts long
    // after this call.
    parts_.assign(parts.begin(), parts.end());
    // Reset before engraving, or the staff would mark a chord of the old progression.
    display_.sounding.reset();
    engrave();
}

void KeyStudy::engrave() {
    std::vector<FourVoiceChord> voiced;
    for (const FourPartChord& chord : parts_) {
        FourVoiceChord pitches;
        std::ranges::transform(chord.notes, pitches.begin(), writtenPitchOf);
        voiced.push_back(pitches);
    }
    display_.staff = engraveGrandStaff(display_.key.signatureCount(), voiced, display_.sounding);
}

ChordPitches KeyStudy::keyChordPitches(std::size_t index) const {
    const ChordInKey& chord = display_.keyChords.at(index);
    // A local writer leaves the member writer untouched in this const method, and the pitches are
    // copied out before it goes.
    FourPartWriter writer;
    return pitchesOf(writtenInFourParts(writer, std::span(&chord, 1), display_.key).front());
}

void KeyStudy::startProgression() {
    display_.sounding = 0;
    engrave();
}

void KeyStudy::nextChord() {
    if (!display_.sounding) {
        return;
    }
    // Of four chords, index 3 is the last: 3 + 1 is not below 4, so playback ends and the mark is
    // removed.
    if (*display_.sounding + 1 < parts_.size()) {
        ++*display_.sounding;
    } else {
        display_.sounding.reset();
    }
    engrave();
}

void KeyStudy::stopProgression() {
    display_.sounding.reset();
    engrave();
}

std::optional<ChordPitches> KeyStudy::soundingPitches() const {
    if (!display_.sounding) {
        return std::nullopt;
    }
    return pitchesOf(parts_.at(*display_.sounding));
}

void KeyStudy::keysFormed(const Chord& chord) {
    display_.played = PlayedInKey{chord, nameInKey(chord, display_.key)};
}

} // namespace tonalith
