// The grand staff's engraving: key signatures where the theory books write them, the
// accidentals a chord needs in its key, stems, seconds, unisons, ledger lines and words.

#include "notation/GrandStaff.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <stdexcept>

using namespace tonalith;

namespace {

// Read as a musician writes it: "F#5", "Bb4", "Fx4", "Ebb3", "C4".
WrittenPitch pitch(const QString& written) {
    // The letter's position in CDEFGAB is cast straight to Letter, so the enumerators have to run
    // from C as 0 to B as 6. A capital letter is needed: anything not in the string gives -1.
    const auto letter = static_cast<Letter>(QStringLiteral("CDEFGAB").indexOf(written.front()));
    int alteration = 0;
    qsizetype at = 1;
    // Signs are summed until the first digit, so "Ebb3" gives -2 and "Fx4" gives 2. Starting at 1
    // keeps the note's letter out of the sum. Any character that is neither # nor x counts as a
    // flat.
    for (; at < written.size() && !written.at(at).isDigit(); ++at) {
        alteration += written.at(at) == '#' ? 1 : written.at(at) == 'x' ? 2 : -1;
    }
    // The octave belongs to the written letter, whatever the sign does to the sound: "Cb4" stays
    // in octave 4 and "B#3" in octave 3.
    return {{letter, static_cast<std::int8_t>(alteration)}, written.mid(at).toInt()};
}

// Soprano, alto, tenor, bass: "G4 Eb4 Bb3 Eb3".
FourVoiceChord parts(const QString& written) {
    // The split is on single spaces and keeps empty pieces, so a doubled or leading space would
    // shift the voices. Four pitches must be there, since at() asserts on a missing one.
    const QStringList voices = written.split(' ');
    return {pitch(voices.at(0)), pitch(voices.at(1)), pitch(voices.at(2)), pitch(voices.at(3))};
}

// Engraves one chord with no current chord named. The span views a local that outlives the call,
// and the chord is returned by value, so it survives the temporary display it is taken from.
EngravedChord engraved(int signature, const QString& written) {
    const FourVoiceChord chord = parts(written);
    return engraveGrandStaff(signature, std::span(&chord, 1)).chords.front();
}

// The theory books' places, written out in full for each clef and each kind of sign.
const QStringList kTrebleSharps = QStringLiteral("F5 C5 G5 D5 A4 E5 B4").split(' ');
const QStringList kTrebleFlats = QStringLiteral("B4 E5 A4 D5 G4 C5 F4").split(' ');
// Each place is two octaves below the treble one, which puts it two steps lower on its own staff:
// F5 is step 8 in the treble, F3 step 6 in the bass.
const QStringList kBassSharps = QStringLiteral("F3 C3 G3 D3 A2 E3 B2").split(' ');
const QStringList kBassFlats = QStringLiteral("B2 E3 A2 D3 G2 C3 F2").split(' ');

// A stand-in for "no sign" among the signs a note can have.
constexpr int kNoSign = 99;

} // namespace

// Qt Test runs each private slot as a test; where a slot of the same name ending in _data exists,
// it fills a table first and the test runs once per row. A failed check leaves that run of the
// function at once, so later checks may rely on earlier ones.
class GrandStaffTest : public QObject {
    Q_OBJECT

  private slots:
    void stepsCountFromEachStaffsBottomLine_data();
    void stepsCountFromEachStaffsBottomLine();
    void signatureSignsStandWhereTheBooksWriteThem_data();
    void signatureSignsStandWhereTheBooksWriteThem();
    void onlyNotesTheSignatureDoesNotGiveHaveAccidentals_data();
    void onlyNotesTheSignatureDoesNotGiveHaveAccidentals();
    void eachChordIsAMeasureOfItsOwn();
    void stemsGoAsInAChorale();
    void stemsOfNotesFarFromTheMiddleReachIt_data();
    void stemsOfNotesFarFromTheMiddleReachIt();
    void secondsPushTheStemUpHeadRight_data();
    void secondsPushTheStemUpHeadRight();
    void aUnisonSharesOneHeadAndOneSign();
    void signsASixthApartTakeTwoColumns_data();
    void signsASixthApartTakeTwoColumns();
    void ledgerLinesPerNote_data();
    void ledgerLinesPerNote();
    void onlyTheCurrentChordIsMarked();
    void signaturesBeyondSevenAreRefused();
    void descriptionReadsVoiceByVoice_data();
    void descriptionReadsVoiceByVoice();
};

// Steps count letters, one for each line or space, with 0 on the bottom line and 8 on the top one.
// In the bass, G2 is 0, so C4 is 7 steps to G3 and 3 more, 10.
void GrandStaffTest::stepsCountFromEachStaffsBottomLine_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("step");
    QTest::newRow("E4, the treble staff's bottom line") << "E4" << int(Clef::Treble) << 0;
    QTest::newRow("F5, its top line") << "F5" << int(Clef::Treble) << 8;
    QTest::newRow("middle C below the treble staff") << "C4" << int(Clef::Treble) << -2;
    // B#3 sounds like middle C but is written one place lower, at -3 instead of -2. A step worked
    // out from the sounding pitch would fail here.
    QTest::newRow("B3, a B sharp's letter below it") << "B#3" << int(Clef::Treble) << -3;
    QTest::newRow("G2, the bass staff's bottom line") << "G2" << int(Clef::Bass) << 0;
    QTest::newRow("A3, its top line") << "A3" << int(Clef::Bass) << 8;
    QTest::newRow("middle C above the bass staff") << "C4" << int(Clef::Bass) << 10;
    // The opposite case: Cb4 sounds like B3, which is step 9, yet it has to stand on C's step, 10.
    QTest::newRow("C flat 4 on C's place") << "Cb4" << int(Clef::Bass) << 10;
}

void GrandStaffTest::stepsCountFromEachStaffsBottomLine() {
    QFETCH(QString, written);
    QFETCH(int, clef);
    QFETCH(int, step);
    QCOMPARE(staffStep(pitch(written), static_cast<Clef>(clef)), step);
}

void GrandStaffTest::signatureSignsStandWhereTheBooksWriteThem_data() {
    QTest::addColumn<int>("signature");
    QTest::addColumn<int>("clef");
    QTest::addColumn<QStringList>("places");
    // Both ends are included, so the largest signatures of flats and of sharps are tested as well
    // as the empty one. The lists above hold seven places each, which is the most that
    // first(count) may ask for.
    for (int signature = -kMostSignatureSigns; signature <= kMostSignatureSigns; ++signature) {
        const auto count = std::abs(signature);
        // A signature of 0 falls to the flats here, which does no harm: count is 0 and the list
        // taken is empty.
        const QStringList treble = signature > 0 ? kTrebleSharps : kTrebleFlats;
        const QStringList bass = signature > 0 ? kBassSharps : kBassFlats;
        const QByteArray name = QByteArray::number(signature);
        QTest::newRow(name + " treble") << signature << int(Clef::Treble) << treble.first(count);
        QTest::newRow(name + " bass") << signature << int(Clef::Bass) << bass.first(count);
    }
}

void GrandStaffTest::signatureSignsStandWhereTheBooksWriteThem() {
    QFETCH(int, signature);
    QFETCH(int, clef);
    QFETCH(QStringList, places);
    // No chords are passed: a staff without notes must still have its signature.
    const GrandStaffDisplay display = engraveGrandStaff(signature, {});
    const std::vector<SignatureSign>& signs =
        clef == int(Clef::Treble) ? display.trebleSignature : display.bassSignature;
    // Comparing the sizes first keeps the at() calls in the loop within the signs.
    QCOMPARE(qsizetype(signs.size()), places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        const WrittenPitch place = pitch(places.at(i));
        const SignatureSign& sign = signs.at(static_cast<std::size_t>(i));
        QCOMPARE(sign.letter, place.note.letter);
        QCOMPARE(int(sign.alteration), signature > 0 ? 1 : -1);
        // The expected step comes from staffStep itself, so this check leans on the table of steps
        // tested above. For the first treble sharp, F5, it is 8.
        QCOMPARE(int(sign.step), staffStep(place, static_cast<Clef>(clef)));
    }
}

// The sign column holds the alteration the accidental must show: 0 is a natural sign, which is
// different from kNoSign, where nothing is written.
void GrandStaffTest::onlyNotesTheSignatureDoesNotGiveHaveAccidentals_data() {
    QTest::addColumn<int>("signature");
    QTest::addColumn<QString>("soprano");
    QTest::addColumn<int>("sign");
    QTest::newRow("E flat major: B flat is given") << -3 << "Bb4" << kNoSign;
    QTest::newRow("E flat major: A flat is given") << -3 << "Ab4" << kNoSign;
    // Three flats are B, E and A, so a plain B differs from what the signature gives and needs a
    // natural, although its own alteration is 0.
    QTest::newRow("E flat major: B natural cancels") << -3 << "B4" << 0;
    QTest::newRow("E flat major: F sharp") << -3 << "F#5" << 1;
    QTest::newRow("E flat major: C needs nothing") << -3 << "C5" << kNoSign;
    QTest::newRow("C major: F sharp") << 0 << "F#4" << 1;
    QTest::newRow("C major: B flat") << 0 << "Bb4" << -1;
    QTest::newRow("G major: F sharp is given") << 1 << "F#5" << kNoSign;
    QTest::newRow("G major: F natural cancels") << 1 << "F5" << 0;
    // The sign shows the note's whole alteration, not its distance from the signature: F is
    // already sharp in this key, and the answer is still 2, not 1.
    QTest::newRow("D major: F double sharp") << 2 << "Fx4" << 2;
    QTest::newRow("F sharp major: E sharp is given") << 6 << "E#5" << kNoSign;
    // Six sharps stop at E, and B would be the seventh, so this row catches a signature read one
    // sign too far. The F in six flats does the same for flats.
    QTest::newRow("F sharp major: B is not sharpened") << 6 << "B4" << kNoSign;
    QTest::newRow("G flat major: C flat is given") << -6 << "Cb5" << kNoSign;
    QTest::newRow("G flat major: F is not flattened") << -6 << "F5" << kNoSign;
    QTest::newRow("G flat major: E double flat") << -6 << "Ebb5" << -2;
    QTest::newRow("C flat major: F flat is given") << -7 << "Fb4" << kNoSign;
    QTest::newRow("C sharp major: B sharp is given") << 7 << "B#4" << kNoSign;
}

void GrandStaffTest::onlyNotesTheSignatureDoesNotGiveHaveAccidentals() {
    QFETCH(int, signature);
    QFETCH(QString, soprano);
    QFETCH(int, sign);
    // The lower voices are fixed at D4, G3 and C3. Every soprano in the table lies at least a
    // third above D4, so no second or unison with the alto takes part in the result.
    const EngravedNote note = engraved(signature, soprano + " D4 G3 C3").notes.at(0);
    // value_or gives back the optional's own type, so kNoSign has to fit in a std::int8_t as well
    // as lie outside the real alterations; 99 does both.
    QCOMPARE(note.accidental.value_or(kNoSign), sign);
    // A column is set exactly when there is a sign to put in it.
    QCOMPARE(note.accidentalColumn.has_value(), note.accidental.has_value());
}

// A bar line after every chord: the next chord's notes are read from the signature again,
// and each staff writes its own signs.
void GrandStaffTest::eachChordIsAMeasureOfItsOwn() {
    // The same place holds F sharp, F and F sharp again. Signs carried over from chord to chord
    // would put a natural on the second and could leave the third without its sharp.
    const std::array<FourVoiceChord, 3> chords = {parts("F#5 D5 A3 D3"), parts("F5 C5 A3 F3"),
                                                  parts("F#5 D5 A3 D3")};
    const GrandStaffDisplay display = engraveGrandStaff(0, chords);
    QCOMPARE(display.chords.at(0).notes.at(0).accidental, std::optional<std::int8_t>(1));
    QVERIFY(!display.chords.at(1).notes.at(0).accidental);
    QCOMPARE(display.chords.at(2).notes.at(0).accidental, std::optional<std::int8_t>(1));
    // Soprano and bass both have an F sharp, on different staves, and neither sign may stand in
    // for the other.
    const EngravedChord both = engraved(0, "F#5 D5 A3 F#2");
    QCOMPARE(both.notes.at(0).accidental, std::optional<std::int8_t>(1));
    QCOMPARE(both.notes.at(3).accidental, std::optional<std::int8_t>(1));
}

void GrandStaffTest::stemsGoAsInAChorale() {
    const EngravedChord chord = engraved(-3, "G4 Eb4 Bb3 Eb3");
    const std::array<StemDirection, kVoiceCount> stems = {StemDirection::Up, StemDirection::Down,
                                                          StemDirection::Up, StemDirection::Down};
    const std::array<Clef, kVoiceCount> clefs = {Clef::Treble, Clef::Treble, Clef::Bass,
                                                 Clef::Bass};
    for (std::size_t voice = 0; voice < kVoiceCount; ++voice) {
        const EngravedNote& note = chord.notes.at(voice);
        QCOMPARE(note.voice, static_cast<Voice>(voice));
        QCOMPARE(note.stem, stems.at(voice));
        QCOMPARE(note.clef, clefs.at(voice));
        // The plain length holds even where a stem points away from the middle line: the alto's E
        // flat is on step 0 and its stem goes down to -kStemSteps. Lengthening is for stems that
        // point towards the middle and fall short.
        const int length = note.stem == StemDirection::Up ? kStemSteps : -kStemSteps;
        QCOMPARE(note.stemEndStep, note.step + length);
    }
}

// The middle line is step 4. A3 in the treble is step -4 and E4 in the bass is step 12, both 8
// steps away, so their stems are stretched to end on it. D4 and C4 are 5 and 6 steps away and keep
// the normal length.
void GrandStaffTest::stemsOfNotesFarFromTheMiddleReachIt_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("stemEnd");
    QTest::newRow("soprano on A3, two ledger lines down") << "A3 F3 D3 D2" << 0 << kMiddleLineStep;
    QTest::newRow("soprano on D4 keeps its length") << "D4 A3 F3 D2" << 0 << -1 + kStemSteps;
    QTest::newRow("bass on E4, two ledger lines up") << "C6 G5 G4 E4" << 3 << kMiddleLineStep;
    QTest::newRow("bass on C4 keeps its length") << "C5 A4 E4 C4" << 3 << 10 - kStemSteps;
    QTest::newRow("alto on D6, two ledger lines up") << "F6 D6 A3 F3" << 1 << kMiddleLineStep;
}

void GrandStaffTest::stemsOfNotesFarFromTheMiddleReachIt() {
    QFETCH(QString, chord);
    QFETCH(int, voice);
    QFETCH(int, stemEnd);
    QCOMPARE(engraved(0, chord).notes.at(static_cast<std::size_t>(voice)).stemEndStep, stemEnd);
}

void GrandStaffTest::secondsPushTheStemUpHeadRight_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<bool>("sopranoRight");
    QTest::addColumn<bool>("tenorRight");
    QTest::newRow("soprano a second above the alto") << "A4 G4 C4 C3" << true << false;
    QTest::newRow("tenor a second above the bass") << "G4 C4 D3 C3" << false << true;
    QTest::newRow("both staves") << "D5 C5 B2 A2" << true << true;
    QTest::newRow("a third apart") << "B4 G4 E3 C3" << false << false;
    // The alto's B4, step 4, is above the soprano's A4, step 3. The side follows the stem's
    // direction, not which note is higher.
    QTest::newRow("crossed a second: the stem-up head still right")
        << "A4 B4 C4 C3" << true << false;
    // Both notes are on step 1 but differ in alteration, so they can't share a head as a true
    // unison does. They are set side by side like a second.
    QTest::newRow("two spellings of one place") << "F#4 F4 C4 C3" << true << false;
}

void GrandStaffTest::secondsPushTheStemUpHeadRight() {
    QFETCH(QString, chord);
    QFETCH(bool, sopranoRight);
    QFETCH(bool, tenorRight);
    const EngravedChord engravedChord = engraved(0, chord);
    QCOMPARE(engravedChord.notes.at(0).headPushedRight, sopranoRight);
    QCOMPARE(engravedChord.notes.at(2).headPushedRight, tenorRight);
    QVERIFY(!engravedChord.notes.at(1).headPushedRight);
    QVERIFY(!engravedChord.notes.at(3).headPushedRight);
    // Holds for every row, including the two spellings of F: a pushed head is a head of its own.
    for (const EngravedNote& note : engravedChord.notes) {
        QVERIFY(!note.headShared);
    }
}

// The upper voice of each staff keeps the head and its sign; the lower one is marked as sharing it
// and has no sign, so nothing is written twice. The alto still has its own stem, pointing down
// from the common head.
void GrandStaffTest::aUnisonSharesOneHeadAndOneSign() {
    const EngravedChord chord = engraved(0, "F#4 F#4 A3 A3");
    QVERIFY(chord.notes.at(1).headShared);
    QVERIFY(!chord.notes.at(0).headShared);
    QVERIFY(!chord.notes.at(0).headPushedRight);
    QCOMPARE(chord.notes.at(0).accidental, std::optional<std::int8_t>(1));
    QVERIFY(!chord.notes.at(1).accidental);
    QVERIFY(chord.notes.at(3).headShared);
    QCOMPARE(chord.notes.at(1).stem, StemDirection::Down);
}

void GrandStaffTest::signsASixthApartTakeTwoColumns_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("sopranoColumn");
    QTest::addColumn<int>("altoColumn");
    // F5 is step 8 and A4 step 3, 5 steps apart, which is too close for two sharps in one column.
    // In the next row G5 is step 9, and the 6 steps are enough.
    QTest::newRow("sharps a sixth apart") << "F#5 A#4 C4 C3" << 0 << 1;
    QTest::newRow("sharps a seventh apart") << "G#5 A#4 C4 C3" << 0 << 0;
    // The distance is again 5 steps here and in the next row, so the shapes decide: a flat's stem
    // rises, which matters when the flat is the lower sign and not when it is the upper one.
    QTest::newRow("a flat a sixth above a sharp clears it") << "Db5 F#4 C4 C3" << 0 << 0;
    QTest::newRow("a sharp a sixth above a flat meets its stem") << "F#5 Ab4 C4 C3" << 0 << 1;
}

void GrandStaffTest::signsASixthApartTakeTwoColumns() {
    QFETCH(QString, chord);
    QFETCH(int, sopranoColumn);
    QFETCH(int, altoColumn);
    const EngravedChord engravedChord = engraved(0, chord);
    // Comparing with a filled optional also fails if the note has no sign at all.
    QCOMPARE(engravedChord.notes.at(0).accidentalColumn, std::optional(sopranoColumn));
    QCOMPARE(engravedChord.notes.at(1).accidentalColumn, std::optional(altoColumn));
}

// Ledger lines fall on even steps outside 0 to 8: -2 and -4 below, 10 and 12 above. A note in a
// space counts the lines between it and the staff, so B3 on step -3 has one, and G5 on step 9 has
// none.
void GrandStaffTest::ledgerLinesPerNote_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("below");
    QTest::addColumn<int>("above");
    QTest::newRow("alto on middle C") << "G4 C4 G3 C3" << 1 << 1 << 0;
    QTest::newRow("alto on B3") << "G4 B3 G3 G2" << 1 << 1 << 0;
    // Alto and tenor both sing A3, but each is counted on its own staff: two lines below the
    // treble for the alto, while the same pitch is the bass staff's top line.
    QTest::newRow("alto on A3") << "E4 A3 A3 A2" << 1 << 2 << 0;
    QTest::newRow("soprano on G5, in the space above") << "G5 D5 B3 G2" << 0 << 0 << 0;
    QTest::newRow("soprano on A5") << "A5 C5 A3 F3" << 0 << 0 << 1;
    QTest::newRow("soprano on C6") << "C6 C5 A3 F3" << 0 << 0 << 2;
    QTest::newRow("tenor on middle C") << "E5 G4 C4 C3" << 2 << 0 << 1;
    QTest::newRow("tenor on E4") << "G5 G4 E4 C3" << 2 << 0 << 2;
    QTest::newRow("bass on F2, in the space below") << "A4 F4 C4 F2" << 3 << 0 << 0;
    QTest::newRow("bass on E2") << "G4 E4 B3 E2" << 3 << 1 << 0;
    QTest::newRow("bass on C2") << "G4 E4 C4 C2" << 3 << 2 << 0;
    QTest::newRow("bass on its top line") << "A4 F4 C4 A3" << 3 << 0 << 0;
}

void GrandStaffTest::ledgerLinesPerNote() {
    QFETCH(QString, chord);
    QFETCH(int, voice);
    QFETCH(int, below);
    QFETCH(int, above);
    const EngravedNote note = engraved(0, chord).notes.at(static_cast<std::size_t>(voice));
    QCOMPARE(note.ledgerLinesBelow, below);
    QCOMPARE(note.ledgerLinesAbove, above);
}

void GrandStaffTest::onlyTheCurrentChordIsMarked() {
    const std::array<FourVoiceChord, 3> chords = {parts("E5 C5 G3 C3"), parts("F5 C5 A3 F3"),
                                                  parts("D5 B4 G3 G2")};
    // Index 0 is tried because it must mean the first chord and not be taken for "no current
    // chord"; 2 is the last one.
    for (const std::size_t current : {0U, 2U}) {
        const GrandStaffDisplay display = engraveGrandStaff(0, chords, current);
        for (std::size_t chord = 0; chord < chords.size(); ++chord) {
            QCOMPARE(display.chords.at(chord).current, chord == current);
        }
    }
    // Without a third argument no chord is marked. The loop binds directly to a member of the
    // temporary display, which keeps the whole display alive until the loop ends.
    for (const EngravedChord& chord : engraveGrandStaff(0, chords).chords) {
        QVERIFY(!chord.current);
    }
}

void GrandStaffTest::signaturesBeyondSevenAreRefused() {
    // One past the largest signature on either side. The progression is empty, so the refusal
    // can't depend on there being chords to engrave. The cast to void shows that the result is
    // dropped on purpose.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)engraveGrandStaff(8, {}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)engraveGrandStaff(-8, {}));
}

// The words name each note in full, also where the signature gives the flat or sharp and no
// accidental is drawn. The display therefore has to keep a note's alteration apart from its
// accidental.
void GrandStaffTest::descriptionReadsVoiceByVoice_data() {
    QTest::addColumn<int>("signature");
    QTest::addColumn<QString>("chords");
    QTest::addColumn<int>("naming");
    QTest::addColumn<QString>("description");
    QTest::newRow("E flat major")
        << -3 << "G4 Eb4 Bb3 Eb3,Ab4 Eb4 C4 Ab2" << int(NoteNaming::English)
        << "Key signature: B flat, E flat, A flat. Soprano G, alto E flat, tenor B flat, bass E "
           "flat (current chord). Soprano A flat, alto E flat, tenor C, bass A flat.";
    // In German naming B is B flat, and Es and As are E flat and A flat. Only the note names
    // change with the naming; the voices and the rest of the sentence stay English.
    QTest::newRow("German names") << -3 << "G4 Eb4 Bb3 Eb3" << int(NoteNaming::German)
                                  << "Key signature: B, Es, As. Soprano G, alto Es, tenor B, bass "
                                     "Es (current chord).";
    QTest::newRow("C major") << 0 << "E5 C5 G3 C3" << int(NoteNaming::FixedDo)
                             << "No key signature. Soprano Mi, alto Do, tenor Sol, bass Do "
                                "(current chord).";
    QTest::newRow("F sharp major, a sharp the key gives")
        << 6 << "A#4 F#4 C#4 F#3" << int(NoteNaming::English)
        << "Key signature: F sharp, C sharp, G sharp, D sharp, A sharp, E sharp. Soprano A sharp, "
           "alto F sharp, tenor C sharp, bass F sharp (current chord).";
}

void GrandStaffTest::descriptionReadsVoiceByVoice() {
    QFETCH(int, signature);
    QFETCH(QString, chords);
    QFETCH(int, naming);
    QFETCH(QString, description);
    std::vector<FourVoiceChord> progression;
    // The chords are separated by a bare comma: parts() doesn't trim, so a space after the comma
    // would become an empty first voice.
    for (const QString& chord : chords.split(',')) {
        progression.push_back(parts(chord));
    }
    // The first chord is current in every row, so the two-chord row also shows that the second one
    // is not announced as such.
    const GrandStaffDisplay display = engraveGrandStaff(signature, progression, 0);
    const std::string words =
        describeGrandStaff(display, SpokenWords{.naming = static_cast<NoteNaming>(naming)});
    QCOMPARE(QString::fromStdString(words), description);
}

// This main creates no application object, which is enough for engraving that uses no widgets or
// events. The moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(GrandStaffTest)
#include "tst_grandstaff.moc"
