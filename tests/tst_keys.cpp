// Keys and their chords: the thirty keys and their signatures, each degree spelled, checked
// against the scale's pattern of steps; the key's triads and sevenths, their numerals and
// figures; and any chord named in a key, round every chord of every key and inversion.

#include "harmony/Key.h"
#include "harmony/KeyStudy.h"
#include "harmony/Progressions.h"
#include "harmony/RomanNumeral.h"
#include "tests/CoreSupport.h"

#include <QTest>

using namespace tonalith;
using tonalith::test::qs;

// addColumn and QFETCH carry their values by meta-type, so the enumerations kept as they are in
// the tables below are declared here. The macro has to stand outside every namespace, hence the
// full names. ProgressionKind has no such line, and its table carries an int that is cast back.
Q_DECLARE_METATYPE(tonalith::ChordKind)
Q_DECLARE_METATYPE(tonalith::ChordSize)
Q_DECLARE_METATYPE(tonalith::Inversion)
Q_DECLARE_METATYPE(tonalith::NoteNaming)

namespace {

// A note as a learner writes it: a letter, then its sharps (#) or flats (b).
SpelledNote noteWritten(const QString& name) {
    // The place of the letter in the string becomes the value of Letter, so the string has to
    // follow the enumeration's order, starting from C. The name must not be empty and must begin
    // with a letter from A to G.
    const auto letter = QStringLiteral("CDEFGAB").indexOf(name.front().toUpper());
    const QString accidentals = name.mid(1);
    // Accidentals are counted after the first character is cut off, so a tonic written "bb" is the
    // letter B with one flat, not two. "Bbb" gives -2 and "G##" gives 2.
    const auto alteration = accidentals.count('#') - accidentals.count('b');
    return {static_cast<Letter>(letter), static_cast<std::int8_t>(alteration)};
}

// A key as theory books write it: the tonic in upper case for major, lower case for minor.
Key keyWritten(const QString& name) {
    // The first letter's case alone picks the mode: "Bb" is B flat major and "bb" is B flat minor.
    // value() throws for a tonic that Key::of refuses, so tests of refused keys call Key::of
    // themselves.
    const Mode mode = name.front().isUpper() ? Mode::Major : Mode::Minor;
    return Key::of(noteWritten(name), mode).value();
}

QString written(SpelledNote note) {
    return qs(noteName(note));
}

QString written(const Key& key) {
    const QString tonic = written(key.tonic());
    // Lowering the first letter and no more keeps the accidental as it was, so the result can be
    // read back by keyWritten: E flat minor is "eb".
    return key.mode() == Mode::Major ? tonic : tonic.front().toLower() + tonic.mid(1);
}

QString written(const SpelledTones& tones) {
    QStringList names;
    // A place among the tones may be empty, as the fourth is for a triad. Skipping it keeps the
    // joined text free of a trailing space, so a C major triad is exactly "C E G".
    for (const auto& tone : tones) {
        if (tone) {
            names << written(*tone);
        }
    }
    return names.join(' ');
}

// Joins the numerals with spaces. The progression tests pass a plain vector of chords and so reach
// another overload, whose text has en dashes between the numerals.
QString numeralsOf(const ChordsOfKey& chords) {
    QStringList texts;
    for (const ChordInKey& chord : chords.found()) {
        texts << qs(numeralText(chord.numeral));
    }
    return texts.join(' ');
}

QString symbolsOf(const ChordsOfKey& chords) {
    QStringList texts;
    for (const ChordInKey& chord : chords.found()) {
        texts << qs(chordSymbolInKey(chord));
    }
    return texts.join(' ');
}

// Finds a chord by comparing its numeral's whole text, first among the key's triads and then among
// its sevenths. The figure keeps the two apart: "V" matches the triad and "V7" the seventh. The
// chord is returned by value because the list searched ends with each turn of the loop, and a
// numeral the key lacks gives nullopt.
std::optional<ChordInKey> chordNumbered(const Key& key, const QString& numeral) {
    for (const ChordSize size : {ChordSize::Triad, ChordSize::Seventh}) {
        const ChordsOfKey chords = chordsOfKey(key, size);
        for (const ChordInKey& chord : chords.found()) {
            if (qs(numeralText(chord.numeral)) == numeral) {
                return chord;
            }
        }
    }
    return std::nullopt;
}

// The steps of each mode's scale up from its tonic, in semitones.
constexpr std::array<int, kDegreesPerScale> kMajorSteps = {0, 2, 4, 5, 7, 9, 11};
// The seventh step is 10, not 11: a minor key's seventh degree is the natural one, G in A minor.
// The raised G# is asked for separately through leadingTone.
constexpr std::array<int, kDegreesPerScale> kNaturalMinorSteps = {0, 2, 3, 5, 7, 8, 10};

// The type deduced is std::initializer_list. Its array lives as long as this variable, so looping
// over it from any test is sound.
const auto kSizes = {ChordSize::Triad, ChordSize::Seventh};

} // namespace

// Qt Test runs each private slot as a test and calls the slot ending in _data first to fill the
// table for its namesake, so the two names must change together. There are no fields and no init
// or cleanup: each test makes its own keys and KeyStudy, and none depends on the order of the
// slots.
class KeysTest : public QObject {
    Q_OBJECT

  private slots:
    void thirtyKeysInOrderOfSignatures();
    void signatures_data();
    void signatures();
    void noKeyBeyondSevenAccidentals();
    void degreesFollowTheScalesSteps();
    void numeralsOfTheKey_data();
    void numeralsOfTheKey();
    void chordsStackTheKeysNotes();
    void spelledInTheKey_data();
    void spelledInTheKey();
    void figures_data();
    void figures();
    void noNumeralForKindsNoKeyHas();
    void everyChordOfEveryKeyNamedInIt();
    void chordsNamedInAKey_data();
    void chordsNamedInAKey();
    void chordsNotInTheKey_data();
    void chordsNotInTheKey();
    void progressionsByTheirNumerals_data();
    void progressionsByTheirNumerals();
    void bluesSeventhsSpelledInTheKey();
    void everyProgressionInEveryKeyInFourParts();
    void keyStudyShowsTheKeyAndItsProgression();
    void keyStudyPlaysTheProgressionChordByChord();
    void keyStudyNamesTheKeysPlayedInTheKey();
    void writtenPitchesKeepTheirOctaveOfPlace();
};

void KeysTest::thirtyKeysInOrderOfSignatures() {
    QStringList keys;
    for (const Key& key : allKeys()) {
        keys << written(key);
    }
    // The major keys come first, from no accidentals to seven sharps and then from one flat to
    // seven, and the minor keys follow in the same order. Each minor key thus stands fifteen
    // places after the major key that shares its signature: E flat is at index 10 and C minor at
    // 25.
    QCOMPARE(keys.join(' '), "C G D A E B F# C# F Bb Eb Ab Db Gb Cb "
                             "a e b f# c# g# d# a# d g c f bb eb ab");
}

void KeysTest::signatures_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    // Sharps count up from zero and flats count down. The entries go in pairs, a major key and
    // then the minor key with the same signature.
    const std::pair<const char*, int> kBook[] = {
        {"C", 0},   {"a", 0},   {"G", 1},   {"e", 1},   {"D", 2},   {"b", 2},
        {"A", 3},   {"f#", 3},  {"E", 4},   {"c#", 4},  {"B", 5},   {"g#", 5},
        {"F#", 6},  {"d#", 6},  {"C#", 7},  {"a#", 7},  {"F", -1},  {"d", -1},
        {"Bb", -2}, {"g", -2},  {"Eb", -3}, {"c", -3},  {"Ab", -4}, {"f", -4},
        {"Db", -5}, {"bb", -5}, {"Gb", -6}, {"eb", -6}, {"Cb", -7}, {"ab", -7}};
    for (const auto& [key, count] : kBook) {
        QTest::newRow(key) << QString(key) << count;
    }
}

void KeysTest::signatures() {
    QFETCH(QString, key);
    QFETCH(int, count);
    const KeySignature signature = signatureOf(keyWritten(key));
    QCOMPARE(keyWritten(key).signatureCount(), count);
    // The accidentals are expected in the order they are written on the staff, cut to as many as
    // the key has: E flat major has a count of -3 and takes "Bb Eb Ab". A count of 0 falls to the
    // row of flats, which does no harm because none of them is taken.
    const QStringList order = QString(count > 0 ? "F# C# G# D# A# E# B#" : "Bb Eb Ab Db Gb Cb Fb")
                                  .split(' ')
                                  .first(std::abs(count));
    QStringList accidentals;
    for (const SpelledNote note : signature.accidentals()) {
        accidentals << written(note);
    }
    QCOMPARE(accidentals, order);
}

void KeysTest::noKeyBeyondSevenAccidentals() {
    // These tonics lie just past the ends of the circle: G# major would need eight sharps and D#
    // major nine, F flat major eight flats and B double flat major nine. The minor tonics below
    // are those keys' relatives and would need the same numbers.
    for (const char* tonic : {"G#", "D#", "Fb", "Bbb"}) {
        QVERIFY2(!Key::of(noteWritten(tonic), Mode::Major), tonic);
    }
    for (const char* tonic : {"E#", "B#", "Db", "Gb"}) {
        QVERIFY2(!Key::of(noteWritten(tonic), Mode::Minor), tonic);
    }
}

void KeysTest::degreesFollowTheScalesSteps() {
    for (const Key& key : allKeys()) {
        const auto& steps = key.mode() == Mode::Major ? kMajorSteps : kNaturalMinorSteps;
        for (int degree = 1; degree <= kDegreesPerScale; ++degree) {
            const SpelledNote note = degreeOf(key, degree);
            const QString where = written(key) + " degree " + QString::number(degree);
            // Letter and pitch are checked apart because either can be right alone. The seventh
            // degree of F# major has to be E#; an F would pass the check of pitch below and fail
            // this one.
            QCOMPARE_EQ(note.letter, letterAbove(key.tonic().letter, degree - 1));
            QVERIFY2(note.pitchClass() == key.tonic().pitchClass() + steps.at(degree - 1),
                     qPrintable(where));
            // No degree of the thirty keys needs a double accidental. The leading tone checked
            // after this loop is not held to that limit, for in A# minor it is G##.
            QVERIFY2(std::abs(note.alteration) <= 1, qPrintable(where));
        }
        // In a major key this is the seventh degree again. In a minor key it has the seventh
        // degree's letter but lies a semitone higher, a semitone below the tonic: G# in A minor,
        // where the seventh degree is G.
        const SpelledNote leading = leadingTone(key);
        QCOMPARE_EQ(leading.letter, letterAbove(key.tonic().letter, kDegreesPerScale - 1));
        QVERIFY2(leading.pitchClass() == key.tonic().pitchClass() - 1, qPrintable(written(key)));
    }
}

void KeysTest::numeralsOfTheKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<ChordSize>("size");
    QTest::addColumn<QString>("numerals");
    QTest::addColumn<QString>("symbols");
    QTest::newRow("C triads") << "C" << ChordSize::Triad << "I ii iii IV V vi vii°"
                              << "C Dm Em F G Am Bdim";
    QTest::newRow("C sevenths") << "C" << ChordSize::Seventh << "IM7 ii7 iii7 IVM7 V7 vi7 viiø7"
                                << "CMaj7 Dm7 Em7 FMaj7 G7 Am7 Bm7b5";
    // A minor key lists eight chords of each size, not seven, because the seventh degree has two:
    // vii° on the raised seventh and then VII on the natural one. V is major for the same raised
    // note, while III keeps the natural G.
    QTest::newRow("a triads") << "a" << ChordSize::Triad << "i ii° III iv V VI vii° VII"
                              << "Am Bdim C Dm E F G#dim G";
    QTest::newRow("a sevenths") << "a" << ChordSize::Seventh
                                << "i7 iiø7 IIIM7 iv7 V7 VIM7 vii°7 VII7"
                                << "Am7 Bm7b5 CMaj7 Dm7 E7 FMaj7 G#dim7 G7";
}

void KeysTest::numeralsOfTheKey() {
    QFETCH(QString, key);
    QFETCH(ChordSize, size);
    QFETCH(QString, numerals);
    QFETCH(QString, symbols);
    const ChordsOfKey chords = chordsOfKey(keyWritten(key), size);
    QCOMPARE(numeralsOf(chords), numerals);
    QCOMPARE(symbolsOf(chords), symbols);
}

// Each chord of each key is every other letter up from its root, each with the key's own
// accidental, but for a minor key's raised seventh, which only its V and vii° have.
void KeysTest::chordsStackTheKeysNotes() {
    for (const Key& key : allKeys()) {
        for (const ChordSize size : kSizes) {
            const ChordsOfKey chords = chordsOfKey(key, size);
            for (const ChordInKey& chord : chords.found()) {
                const QString numeral = qs(numeralText(chord.numeral));
                const QString where = written(key) + " " + numeral;
                // The degree is needed beside the letter because VI and VII begin with V too. The
                // capital matters as well: a minor v would hold the natural seventh and raise
                // nothing.
                const bool dominant = chord.numeral.degree == 5 && numeral.startsWith('V');
                const bool raises =
                    key.mode() == Mode::Minor && (dominant || numeral.startsWith("vii°"));
                bool raised = false;
                for (int tone = 0; tone < rowOf(chord.numeral.kind).toneCount; ++tone) {
                    const SpelledNote note = chord.tones.at(tone).value();
                    QCOMPARE_EQ(note.letter, letterAbove(chord.root().letter, 2 * tone));
                    const int own = signatureAlteration(key, note.letter);
                    // A tone counts as raised when it is the leading tone and also stands one step
                    // above the signature. In A minor the signature leaves G alone and the chord
                    // has G#; in A# minor G goes from one sharp to two. In a major key the leading
                    // tone already has the signature's accidental, so the flag stays false.
                    raised = raised || (note == leadingTone(key) && note.alteration == own + 1);
                    QVERIFY2(note.alteration == own || note == leadingTone(key), qPrintable(where));
                }
                QVERIFY2(raised == raises, qPrintable(where));
            }
        }
    }
}

void KeysTest::spelledInTheKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("numeral");
    QTest::addColumn<QString>("tones");
    // The rows gather spellings that a choice by pitch alone would miss: E# and B# where F and C
    // sound, Cb and Fb where B and E sound, and the double sharp in A# minor's V7. Beside it
    // stands VII of the same key, which keeps the plain G#, and A flat minor's vii°7 starts on G
    // natural though its signature flattens G.
    QTest::newRow("F# vii°") << "F#"
                             << "vii°"
                             << "E# G# B";
    QTest::newRow("Gb IV") << "Gb"
                           << "IV"
                           << "Cb Eb Gb";
    QTest::newRow("C# vii°") << "C#"
                             << "vii°"
                             << "B# D# F#";
    QTest::newRow("C# IVM7") << "C#"
                             << "IVM7"
                             << "F# A# C# E#";
    QTest::newRow("Cb I") << "Cb"
                          << "I"
                          << "Cb Eb Gb";
    QTest::newRow("Cb viiø7") << "Cb"
                              << "viiø7"
                              << "Bb Db Fb Ab";
    QTest::newRow("Eb V7") << "Eb"
                           << "V7"
                           << "Bb D F Ab";
    QTest::newRow("a# V7") << "a#"
                           << "V7"
                           << "E# G## B# D#";
    QTest::newRow("a# VII") << "a#"
                            << "VII"
                            << "G# B# D#";
    QTest::newRow("ab vii°7") << "ab"
                              << "vii°7"
                              << "G Bb Db Fb";
    QTest::newRow("ab iiø7") << "ab"
                             << "iiø7"
                             << "Bb Db Fb Ab";
}

void KeysTest::spelledInTheKey() {
    QFETCH(QString, key);
    QFETCH(QString, numeral);
    QFETCH(QString, tones);
    const std::optional<ChordInKey> chord = chordNumbered(keyWritten(key), numeral);
    QVERIFY(chord);
    QCOMPARE(written(chord->tones), tones);
}

void KeysTest::figures_data() {
    QTest::addColumn<int>("degree");
    QTest::addColumn<ChordKind>("kind");
    QTest::addColumn<Inversion>("inversion");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    // The figures follow the inversion: none, 6 and 6/4 for triads, and 7, 6/5, 4/3 and 4/2 for
    // sevenths. The printed form drops the slash, setting the upper figure as a superscript and
    // the lower as a subscript. The M of a major seventh stays in front of them all, as in IVM4/2.
    QTest::newRow("I") << 1 << ChordKind::Major << Inversion::Root << "I" << QStringLiteral("I");
    QTest::newRow("I6") << 1 << ChordKind::Major << Inversion::First << "I6"
                        << QStringLiteral("I\u2076");
    QTest::newRow("I6/4") << 1 << ChordKind::Major << Inversion::Second << "I6/4"
                          << QStringLiteral("I\u2076\u2084");
    QTest::newRow("ii6") << 2 << ChordKind::Minor << Inversion::First << "ii6"
                         << QStringLiteral("ii\u2076");
    QTest::newRow("vii°6") << 7 << ChordKind::Diminished << Inversion::First << "vii°6"
                           << QStringLiteral("vii°\u2076");
    QTest::newRow("III+") << 3 << ChordKind::Augmented << Inversion::Root << "III+"
                          << QStringLiteral("III+");
    QTest::newRow("V7") << 5 << ChordKind::Seventh << Inversion::Root << "V7"
                        << QStringLiteral("V\u2077");
    QTest::newRow("V6/5") << 5 << ChordKind::Seventh << Inversion::First << "V6/5"
                          << QStringLiteral("V\u2076\u2085");
    QTest::newRow("V4/3") << 5 << ChordKind::Seventh << Inversion::Second << "V4/3"
                          << QStringLiteral("V\u2074\u2083");
    QTest::newRow("V4/2") << 5 << ChordKind::Seventh << Inversion::Third << "V4/2"
                          << QStringLiteral("V\u2074\u2082");
    QTest::newRow("IM7") << 1 << ChordKind::MajorSeventh << Inversion::Root << "IM7"
                         << QStringLiteral("IM\u2077");
    QTest::newRow("IVM4/2") << 4 << ChordKind::MajorSeventh << Inversion::Third << "IVM4/2"
                            << QStringLiteral("IVM\u2074\u2082");
    QTest::newRow("ii6/5") << 2 << ChordKind::MinorSeventh << Inversion::First << "ii6/5"
                           << QStringLiteral("ii\u2076\u2085");
    QTest::newRow("viiø4/3") << 7 << ChordKind::HalfDiminishedSeventh << Inversion::Second
                             << "viiø4/3" << QStringLiteral("viiø\u2074\u2083");
    QTest::newRow("vii°7") << 7 << ChordKind::DiminishedSeventh << Inversion::Root << "vii°7"
                           << QStringLiteral("vii°\u2077");
}

void KeysTest::figures() {
    QFETCH(int, degree);
    QFETCH(ChordKind, kind);
    QFETCH(Inversion, inversion);
    QFETCH(QString, text);
    QFETCH(QString, printed);
    const RomanNumeral numeral{static_cast<std::uint8_t>(degree), kind, inversion};
    QCOMPARE(qs(numeralText(numeral)), text);
    QCOMPARE(qs(numeralText(numeral, Lettering::Printed)), printed);
    // The mark after the three letters of "vii" has to be the degree sign itself, not one of the
    // characters that look like it. The row's text has just been found equal to numeralText's, so
    // checking it checks both.
    if (QTest::currentDataTag() == QStringLiteral("vii°6")) {
        QCOMPARE(text.at(3), QChar(0x00B0));
    }
}

void KeysTest::noNumeralForKindsNoKeyHas() {
    for (const ChordKind kind :
         {ChordKind::SuspendedSecond, ChordKind::SuspendedFourth, ChordKind::Sixth,
          ChordKind::MinorSixth, ChordKind::MinorMajorSeventh}) {
        // These kinds are refused with an exception, not written as some nearby numeral. The cast
        // to void marks the returned text as dropped on purpose.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)numeralText({1, kind}));
    }
}

// A chord given only by its root's pitch class, kind and inversion is found again in every
// key it belongs to, with the same numeral and spelling.
void KeysTest::everyChordOfEveryKeyNamedInIt() {
    for (const Key& key : allKeys()) {
        for (const ChordSize size : kSizes) {
            const ChordsOfKey chords = chordsOfKey(key, size);
            for (const ChordInKey& chord : chords.found()) {
                for (const Inversion inversion : kAllInversions) {
                    // A triad has no third inversion, so that combination is passed over.
                    if (!hasInversion(chord.numeral.kind, inversion)) {
                        continue;
                    }
                    // The answer expected is the same chord with its inversion changed and nothing
                    // else. Its tones stay in order from the root up: V6/5 in E flat is still Bb D
                    // F Ab, and bass() finds the D through the inversion.
                    ChordInKey inverted = chord;
                    inverted.numeral.inversion = inversion;
                    const Chord played{chord.root().pitchClass(), chord.numeral.kind, inversion};
                    const QString where = written(key) + " " + qs(numeralText(inverted.numeral));
                    QVERIFY2(nameInKey(played, key) == inverted, qPrintable(where));
                    QVERIFY2(inverted.bass().pitchClass() == bassOf(played), qPrintable(where));
                }
            }
        }
    }
}

void KeysTest::chordsNamedInAKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("root");
    QTest::addColumn<ChordKind>("kind");
    QTest::addColumn<Inversion>("inversion");
    QTest::addColumn<NoteNaming>("naming");
    QTest::addColumn<QString>("numeral");
    QTest::addColumn<QString>("tones");
    QTest::addColumn<QString>("symbol");
    // The root goes in as a bare pitch class, so A# here must come back as B flat, spelled by the
    // key.
    QTest::newRow("Bb7/D in Eb") << "Eb"
                                 << "A#" << ChordKind::Seventh << Inversion::First
                                 << NoteNaming::English << "V6/5"
                                 << "Bb D F Ab"
                                 << "Bb7/D";
    QTest::newRow("German") << "Eb"
                            << "Bb" << ChordKind::Seventh << Inversion::First << NoteNaming::German
                            << "V6/5"
                            << "Bb D F Ab"
                            << "B7/D";
    // C6 has no numeral of its own, but its notes C E G A are those of Am7. It is named as that
    // chord with C still in the bass, which makes it the first inversion, vi6/5.
    QTest::newRow("C6 in C") << "C"
                             << "C" << ChordKind::Sixth << Inversion::Root << NoteNaming::English
                             << "vi6/5"
                             << "A C E G"
                             << "Am7/C";
    // A diminished seventh can be named from any of its four notes. B D F G# is read from the root
    // that belongs to A minor, G#, and the B in the bass makes it a first inversion.
    QTest::newRow("Bdim7 in a") << "a"
                                << "B" << ChordKind::DiminishedSeventh << Inversion::Root
                                << NoteNaming::English << "vii°6/5"
                                << "G# B D F"
                                << "G#dim7/B";
    QTest::newRow("Gb in Db") << "Db"
                              << "F#" << ChordKind::Major << Inversion::Second
                              << NoteNaming::FixedDo << "IV6/4"
                              << "Gb Bb Db"
                              << "Solb/Reb";
    QTest::newRow("G in a") << "a"
                            << "G" << ChordKind::Major << Inversion::Root << NoteNaming::English
                            << "VII"
                            << "G B D"
                            << "G";
    QTest::newRow("D#dim in e") << "e"
                                << "Eb" << ChordKind::Diminished << Inversion::First
                                << NoteNaming::English << "vii°6"
                                << "D# F# A"
                                << "D#dim/F#";
}

void KeysTest::chordsNamedInAKey() {
    QFETCH(QString, key);
    QFETCH(QString, root);
    QFETCH(ChordKind, kind);
    QFETCH(Inversion, inversion);
    QFETCH(NoteNaming, naming);
    QFETCH(QString, numeral);
    QFETCH(QString, tones);
    QFETCH(QString, symbol);
    const std::optional<ChordInKey> named =
        nameInKey({noteWritten(root).pitchClass(), kind, inversion}, keyWritten(key));
    QVERIFY(named);
    QCOMPARE(qs(numeralText(named->numeral)), numeral);
    QCOMPARE(written(named->tones), tones);
    QCOMPARE(qs(chordSymbolInKey(*named, naming)), symbol);
}

void KeysTest::chordsNotInTheKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("root");
    QTest::addColumn<ChordKind>("kind");
    QTest::newRow("D in C") << "C"
                            << "D" << ChordKind::Major;
    QTest::newRow("Gm in C") << "C"
                             << "G" << ChordKind::Minor;
    QTest::newRow("Bb in C") << "C"
                             << "Bb" << ChordKind::Major;
    QTest::newRow("Bdim7 in C") << "C"
                                << "B" << ChordKind::DiminishedSeventh;
    // Every note of Csus4 is in C major; it is the kind that has no numeral. The rows for A minor
    // leave out chords the harmonic and natural scales could supply, C+ and Em, since the key
    // keeps III with the natural seventh and V with the raised one.
    QTest::newRow("Csus4 in C") << "C"
                                << "C" << ChordKind::SuspendedFourth;
    QTest::newRow("C+ in a") << "a"
                             << "C" << ChordKind::Augmented;
    QTest::newRow("Em in a") << "a"
                             << "E" << ChordKind::Minor;
    QTest::newRow("AmMaj7 in a") << "a"
                                 << "A" << ChordKind::MinorMajorSeventh;
}

void KeysTest::chordsNotInTheKey() {
    QFETCH(QString, key);
    QFETCH(QString, root);
    QFETCH(ChordKind, kind);
    // Each inversion is tried because a chord may be renamed from another root, as C6 is, and one
    // inversion must not find a place in the key where the others do not.
    for (const Inversion inversion : kAllInversions) {
        if (hasInversion(kind, inversion)) {
            const Chord chord{noteWritten(root).pitchClass(), kind, inversion};
            QVERIFY(!nameInKey(chord, keyWritten(key)));
        }
    }
}

// Each progression by its numerals, in a major key and in a minor one, whose dominant is the
// harmonic minor's and whose other chords are the natural minor's.
void KeysTest::progressionsByTheirNumerals_data() {
    QTest::addColumn<int>("progression");
    QTest::addColumn<QString>("inMajor");
    QTest::addColumn<QString>("inMinor");
    const auto row = [](ProgressionKind kind, const char* major, const char* minor) {
        // The major numerals also name the row. They go through "%s" because addRow takes a format
        // string first.
        QTest::addRow("%s", major)
            << static_cast<int>(kind) << QString::fromUtf8(major) << QString::fromUtf8(minor);
    };
    row(ProgressionKind::OneFourFiveOne, "I–IV–V–I", "i–iv–V–i");
    row(ProgressionKind::OneSixFourFive, "I–vi–IV–V", "i–VI–iv–V");
    row(ProgressionKind::TwoFiveOne, "ii–V–I", "ii°–V–i");
    row(ProgressionKind::OneFiveSixFour, "I–V–vi–IV", "i–V–VI–iv");
    row(ProgressionKind::SixTwoFiveOne, "vi–ii–V–I", "VI–ii°–V–i");
    row(ProgressionKind::AuthenticCadence, "V–I", "V–i");
    row(ProgressionKind::PlagalCadence, "IV–I", "iv–i");
    row(ProgressionKind::HalfCadence, "I–V", "i–V");
    row(ProgressionKind::DeceptiveCadence, "V–vi", "V–VI");
    row(ProgressionKind::TwelveBarBlues, "I7–I7–I7–I7–IV7–IV7–I7–I7–V7–IV7–I7–I7",
        "i7–i7–i7–i7–iv7–iv7–i7–i7–V7–iv7–i7–i7");
}

void KeysTest::progressionsByTheirNumerals() {
    QFETCH(int, progression);
    QFETCH(QString, inMajor);
    QFETCH(QString, inMinor);
    const auto kind = static_cast<ProgressionKind>(progression);
    // The row looked up must be the kind asked for, which fails if the table of progressions and
    // the enumeration fall out of step.
    QCOMPARE(progressionRow(kind).kind, kind);
    QCOMPARE(qs(numeralsOf(chordsOf(kind, keyWritten("Eb")))), inMajor);
    QCOMPARE(qs(numeralsOf(chordsOf(kind, keyWritten("c#")))), inMinor);
}

// The blues' dominant sevenths are spelled in the key, though the key's own sevenths on I
// and IV are major sevenths.
void KeysTest::bluesSeventhsSpelledInTheKey() {
    // Bars are counted from 0, so 0, 4 and 8 are the first I7, IV7 and V7. A flat in the first and
    // D flat in the second lie outside B flat major's two flats, yet are written as flat sevenths
    // and not as G# and C#.
    const std::vector<ChordInKey> blues =
        chordsOf(ProgressionKind::TwelveBarBlues, keyWritten("Bb"));
    QCOMPARE(written(blues.at(0).tones), QStringLiteral("Bb D F Ab"));
    QCOMPARE(written(blues.at(4).tones), QStringLiteral("Eb G Bb Db"));
    QCOMPARE(written(blues.at(8).tones), QStringLiteral("F A C Eb"));
}

// Every progression in every key is written in four parts, each chord's voices sounding its
// tones and its bass its root, and the leading tone of a minor key raised.
void KeysTest::everyProgressionInEveryKeyInFourParts() {
    for (const Key& key : allKeys()) {
        for (const ProgressionRow& row : allProgressions()) {
            const std::vector<ChordInKey> chords = chordsOf(row.kind, key);
            const auto parts = writeFourParts(toBeWritten(chords, key));
            const QString where = written(key) + QLatin1Char(' ') + qs(numeralsOf(chords));
            // Writing the parts can fail, so the result is checked before it is opened, and the
            // sizes are compared before the chords are paired by index.
            QVERIFY2(parts.has_value(), qPrintable(where));
            QCOMPARE(parts->size(), chords.size());
            for (std::size_t i = 0; i < chords.size(); ++i) {
                const FourPartChord& voiced = parts->at(i);
                QVERIFY2(voiced[Voice::Bass].spelling == chords.at(i).root(), qPrintable(where));
                for (const WrittenNote& note : voiced.notes) {
                    // Spellings are compared, not pitches, so a voice with G# where the chord has
                    // A flat would fail. A triad's empty fourth place equals no note.
                    QVERIFY2(std::ranges::find(chords.at(i).tones, note.spelling) !=
                                 chords.at(i).tones.end(),
                             qPrintable(where));
                }
            }
        }
    }
    // The signature of A minor says nothing of G#, so the raised note is handed on with the
    // chords; this checks that it is there and spelled as G sharp.
    QCOMPARE(
        *toBeWritten(chordsOf(ProgressionKind::AuthenticCadence, keyWritten("a")), keyWritten("a"))
             .leadingTone,
        sharp(Letter::G));
}

// The window's value: the key's chords, the progression in four parts on the grand staff
// with the key's signature, and a new key's all at once.
void KeysTest::keyStudyShowsTheKeyAndItsProgression() {
    KeyStudy study;
    // This is a reference to the study's own display, so the checks after each choice read the new
    // value without asking again. The first ones fix what a new study shows: C major, seven triads
    // and a progression of four chords.
    const KeyStudyDisplay& shown = study.display();
    QCOMPARE(shown.key, keyWritten("C"));
    QCOMPARE(shown.keyChords.size(), std::size_t{7});
    QCOMPARE(shown.staff.chords.size(), std::size_t{4});
    QCOMPARE(shown.staff.signature, 0);
    study.chooseKey(keyWritten("Eb"));
    study.chooseSize(ChordSize::Seventh);
    study.chooseProgression(ProgressionKind::TwoFiveOne);
    QCOMPARE(shown.staff.signature, -3);
    QCOMPARE(shown.staff.trebleSignature.size(), std::size_t{3});
    QCOMPARE(qs(numeralText(shown.keyChords.at(4).numeral)), QStringLiteral("V7"));
    QCOMPARE(qs(numeralsOf(shown.progressionChords)), QStringLiteral("ii–V–I"));
    QCOMPARE(shown.staff.chords.size(), std::size_t{3});
    // A chord of the key alone sounds its tones in four parts, from the bass up.
    const ChordPitches dominant = study.keyChordPitches(4);
    QCOMPARE(dominant.count, std::uint8_t{4});
    // Only the first count entries of notes are in use, so the rest are kept out of the check of
    // order.
    QVERIFY(std::ranges::is_sorted(std::span(dominant.notes).first(dominant.count)));
    QCOMPARE(pitchClassOfMidi(dominant.notes.front()), PitchClass(10)); // B flat in the bass
}

void KeysTest::keyStudyPlaysTheProgressionChordByChord() {
    KeyStudy study;
    QVERIFY(!study.soundingPitches());
    study.startProgression();
    // Four is the length of the progression a new study begins with. The step after the last chord
    // ends the playing and does not go round to the first.
    for (std::size_t chord = 0; chord < 4; ++chord) {
        QCOMPARE(study.display().sounding, std::optional(chord));
        QVERIFY(study.display().staff.chords.at(chord).current);
        QCOMPARE(study.soundingPitches()->count, std::uint8_t{4});
        study.nextChord();
    }
    QVERIFY(!study.display().sounding); // over after the last
    // The mark on the staff is kept apart from the sounding index, so both have to be cleared.
    QVERIFY(std::ranges::none_of(study.display().staff.chords,
                                 [](const EngravedChord& chord) { return chord.current; }));
    study.startProgression();
    study.chooseProgression(ProgressionKind::PlagalCadence); // a choice stops it
    QVERIFY(!study.display().sounding);
}

void KeysTest::keyStudyNamesTheKeysPlayedInTheKey() {
    KeyStudy study;
    study.chooseKey(keyWritten("Eb"));
    study.keysFormed({PitchClass(10), ChordKind::Seventh, Inversion::First});
    const auto& played = study.display().played;
    QVERIFY(played && played->inKey);
    QCOMPARE(qs(numeralText(played->inKey->numeral)), QStringLiteral("V6/5"));
    QCOMPARE(qs(chordSymbolInKey(*played->inKey)), QStringLiteral("Bb7/D"));
    study.keysFormed({PitchClass(2), ChordKind::Major, Inversion::Root}); // D major
    // A chord outside the key is still shown as played, but without a place in the key. D major's
    // F# and A are not in E flat major.
    QVERIFY(study.display().played && !study.display().played->inKey);
    study.chooseKey(keyWritten("D")); // a new key forgets what was played in the old
    QVERIFY(!study.display().played);
}

void KeysTest::writtenPitchesKeepTheirOctaveOfPlace() {
    // The octave goes with the letter as written, before its accidental. B# sounding at 60 is a
    // raised B from 59, in octave 3, though middle C at 60 is in octave 4; C flat at 59 is a
    // lowered C from 60, so it stays in octave 4.
    const WrittenPitch bSharp = writtenPitchOf(writtenAt(sharp(Letter::B), 60));
    QCOMPARE(bSharp.octave, 3);
    QCOMPARE(writtenPitchOf(writtenAt(flat(Letter::C), 59)).octave, 4);
    QCOMPARE(writtenPitchOf(writtenAt(natural(Letter::A), 57)).octave, 3);
}

// No application object is made, since nothing here needs a window or an event loop.
QTEST_APPLESS_MAIN(KeysTest)
#include "tst_keys.moc"
