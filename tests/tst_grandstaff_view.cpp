// The grand staff drawn: sized for twelve chords, nothing outside it, heads on their lines,
// stems on their sides, no sign over a head, the clef or another sign, the current chord
// in the highlight colour, and what a screen reader hears. With TONALITH_GRANDSTAFF_PICTURES
// naming a folder, it also leaves pictures of some progressions there to look at.

#include "app/controls/QtString.h"
#include "app/controls/Translation.h"
#include "app/drawings/Accessibility.h"
#include "app/drawings/GrandStaffView.h"
#include "harmony/KeyStudy.h"
#include "notation/GrandStaff.h"
#include "tests/WidgetTestSupport.h"

#include <QAccessible>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace tonalith;

namespace {

// Read as a musician writes it: "F#5", "Bb4", "Fx4", "Ebb3", "C4".
WrittenPitch pitch(const QString& written) {
    const auto letter = static_cast<Letter>(QStringLiteral("CDEFGAB").indexOf(written.front()));
    int alteration = 0;
    qsizetype at = 1;
    for (; at < written.size() && !written.at(at).isDigit(); ++at) {
        alteration += written.at(at) == '#' ? 1 : written.at(at) == 'x' ? 2 : -1;
    }
    return {{letter, static_cast<std::int8_t>(alteration)}, written.mid(at).toInt()};
}

// Chords separated by commas, each soprano to bass: "G4 Eb4 Bb3 Eb3, Ab4 Eb4 C4 Ab2".
GrandStaffDisplay progression(int signature, const QString& chords,
                              std::optional<std::size_t> current = {}) {
    std::vector<FourVoiceChord> parts;
    for (const QString& chord : chords.split(',')) {
        const QStringList voices = chord.trimmed().split(' ');
        parts.push_back(
            {pitch(voices.at(0)), pitch(voices.at(1)), pitch(voices.at(2)), pitch(voices.at(3))});
    }
    return engraveGrandStaff(signature, parts, current);
}

// Twelve chords in seven sharps, reaching the highest and lowest notes the staves leave room
// for, with double sharps and naturals in both staves.
const QString kWidest = QStringLiteral(
    "C6 A5 E4 C2, Fx5 Cx5 Gx3 Dx2, F5 B4 G3 E2, C#6 A#5 F4 F#2, D4 B3 D3 D2, "
    "G#5 A4 Fx3 A2, B5 G5 B3 E3, E5 D5 C4 B2, A5 E5 C#4 A2, Fx5 E5 Ax3 Cx3, C6 C6 E4 E4, "
    "C#5 G#4 E#3 C#3");

struct Pictured {
    const char* name;
    int signature;
    const char* chords;
};
const std::array<Pictured, 4> kPictures = {{
    {"c-major", 0, "G4 E4 C4 C3, A4 F4 C4 F3, G4 F4 B3 G2, G4 E4 C4 C3"},
    {"e-flat-major", -3,
     "G4 Eb4 Bb3 Eb3, Ab4 Eb4 C4 Ab2, Ab4 F#4 C4 A2, G4 D4 B3 G2, F4 D4 Bb3 Bb2, "
     "G4 Eb4 Bb3 Eb3"},
    {"f-sharp-major", 6, "A#4 F#4 C#4 F#3, B4 F#4 D#4 B2, G#4 E#4 C#4 C#3, A#4 F#4 C#4 F#2"},
    {"g-flat-major", -6, "Bb4 Gb4 Db4 Gb3, Cb5 Gb4 Eb4 Cb3, Ab4 F4 Db4 Db3, Bb4 Gb4 Db4 Gb2"},
}};

const GrandStaffView::DrawnElement*
elementNamed(const std::vector<GrandStaffView::DrawnElement>& parts, const QString& name) {
    const auto found = std::ranges::find(parts, name, &GrandStaffView::DrawnElement::name);
    return found != parts.end() ? &*found : nullptr;
}

bool overlap(const QRectF& one, const QRectF& other) {
    return one.intersected(other).width() > 1 && one.intersected(other).height() > 1;
}

// Heads a third apart in one column touch, as engraved heads do, and so do a second's side
// by side; areas are whole pixels, each up to one wider on either side.
bool headsOverlap(const QRectF& one, const QRectF& other) {
    const QRectF shared = one.intersected(other);
    return shared.width() > 2 && shared.height() > one.height() / 4;
}

// Names of parts that overlap where engravers keep them apart: signs against heads, clefs
// and other signs.
QStringList collisions(const std::vector<GrandStaffView::DrawnElement>& parts) {
    const auto isSign = [](const QString& name) {
        return name.endsWith(QLatin1String("Sign")) || name.contains(QLatin1String("Signature"));
    };
    const auto isHead = [](const QString& name) { return name.endsWith(QLatin1String("Head")); };
    const auto isClef = [](const QString& name) { return name.endsWith(QLatin1String("Clef")); };
    const auto collide = [&](const GrandStaffView::DrawnElement& one,
                             const GrandStaffView::DrawnElement& other) {
        if (isHead(one.name) && isHead(other.name)) {
            return headsOverlap(one.area, other.area);
        }
        const bool signAgainst =
            isSign(one.name) && (isSign(other.name) || isHead(other.name) || isClef(other.name));
        const bool againstSign = isSign(other.name) && (isHead(one.name) || isClef(one.name));
        return (signAgainst || againstSign) && overlap(one.area, other.area);
    };
    QStringList found;
    for (std::size_t one = 0; one < parts.size(); ++one) {
        for (std::size_t other = one + 1; other < parts.size(); ++other) {
            if (collide(parts[one], parts[other])) {
                found << parts[one].name + " over " + parts[other].name;
            }
        }
    }
    return found;
}

// What a drawn part is, read from its name: a staff's line, the brace, a clef, a sign of a
// key signature, a bar line, or a chord's (counted from 1) voice's head, sign, stem or ledger
// line.
struct PartOf {
    enum Kind : std::uint8_t { Line, Brace, Clef, Signature, BarLine, Head, Sign, Stem, Ledger };
    Kind kind = Line;
    int chord = 0;
    QString voice;

    explicit PartOf(const QString& name) {
        static const QRegularExpression chordPart(
            QStringLiteral("^Chord(\\d+)(Soprano|Alto|Tenor|Bass)(Head|Sign|Stem|Ledger)"));
        if (const QRegularExpressionMatch match = chordPart.match(name); match.hasMatch()) {
            chord = match.captured(1).toInt();
            voice = match.captured(2);
            const QString part = match.captured(3);
            kind = part == "Head" ? Head : part == "Sign" ? Sign : part == "Stem" ? Stem : Ledger;
        } else if (name == "Brace") {
            kind = Brace;
        } else if (name.endsWith("Clef")) {
            kind = Clef;
        } else if (name.contains("Signature")) {
            kind = Signature;
        } else if (name.contains("BarLine")) {
            kind = BarLine;
        }
    }
    [[nodiscard]] bool treble() const { return voice == "Soprano" || voice == "Alto"; }
};

// Where engravers let two parts meet: the staff lines run under all but the brace; a note's
// head, stem and ledger lines are one; the ledger lines of a staff's two voices are shared,
// and so run through the other voice's head and stem; a unison's one head has both voices'
// stems (`headless`: a voice whose head is the other's); and heads may touch (a third above
// in one column, a second side by side) but not overlap.
bool mayMeet(const PartOf& one, const PartOf& other, const QSet<QString>& headless) {
    if (one.kind == PartOf::Line || other.kind == PartOf::Line) {
        return one.kind != PartOf::Brace && other.kind != PartOf::Brace;
    }
    if (one.chord == 0 || one.chord != other.chord || one.treble() != other.treble()) {
        return false;
    }
    const auto either = [&](PartOf::Kind kind) { return one.kind == kind || other.kind == kind; };
    if (either(PartOf::Sign)) {
        return false;
    }
    if (either(PartOf::Ledger)) {
        return true;
    }
    if (one.voice == other.voice) {
        return !(one.kind == PartOf::Stem && other.kind == PartOf::Stem);
    }
    const PartOf& stem = one.kind == PartOf::Stem ? one : other;
    return either(PartOf::Stem) && either(PartOf::Head) &&
           headless.contains(QStringLiteral("Chord%1%2").arg(stem.chord).arg(stem.voice));
}

// The parts whose inked boxes overlap where they must not; heads of one staff only by more
// than touching.
QStringList clashes(const std::vector<GrandStaffView::DrawnElement>& parts) {
    constexpr qreal kTouch = 0.01;
    QSet<QString> headless;
    for (const GrandStaffView::DrawnElement& part : parts) {
        if (part.name.endsWith("Stem")) {
            const QString note = part.name.chopped(4);
            if (elementNamed(parts, note + "Head") == nullptr) {
                headless << note;
            }
        }
    }
    QStringList found;
    for (std::size_t one = 0; one < parts.size(); ++one) {
        const PartOf first(parts[one].name);
        for (std::size_t other = one + 1; other < parts.size(); ++other) {
            const PartOf second(parts[other].name);
            const QRectF shared = parts[one].bounds.intersected(parts[other].bounds);
            const bool heads = first.kind == PartOf::Head && second.kind == PartOf::Head &&
                               first.chord == second.chord && first.treble() == second.treble();
            const bool clash =
                shared.width() > kTouch &&
                (heads ? shared.height() > parts[one].bounds.height() / 4
                       : shared.height() > kTouch && !mayMeet(first, second, headless));
            if (clash) {
                found << parts[one].name + " over " + parts[other].name;
            }
        }
    }
    return found;
}

// A view in a window of its own at its size hint times `scale`.
struct Shown {
    QWidget window;
    GrandStaffView* view = new GrandStaffView(&window);

    explicit Shown(const GrandStaffDisplay& display, double scale = 1.0) {
        view->showProgression(display);
        view->move(0, 0);
        view->resize(view->sizeHint() * scale);
        window.resize(view->size());
        window.show();
    }
};

} // namespace

class GrandStaffViewTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        test::quietOffscreenPlugin();
        installAccessibility();
    }
    void nothingOverAnythingInEveryKey_data();
    void nothingOverAnythingInEveryKey();
    void twelveChordsFitUnclipped_data();
    void twelveChordsFitUnclipped();
    void linesAreSharpAtAnyScale();
    void headsStandOnTheirLines_data();
    void headsStandOnTheirLines();
    void stemsStandOnTheirSides();
    void aSecondsHeadsStandSideBySide();
    void theCurrentChordIsInTheHighlightColour();
    void screenReadersHearTheChordsVoiceByVoice();
    void theLearnersLanguageIsSpoken();
    void pictures();
};

// Every key's progressions as its window writes them, I–IV–V–I with sevenths and the
// blues, at its size and half as large again and twice as large.
void GrandStaffViewTest::nothingOverAnythingInEveryKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("progression");
    for (std::size_t key = 0; key < allKeys().size(); ++key) {
        const Key& inKey = allKeys()[key];
        const QString tonic = qs(noteName(inKey.tonic()));
        const char* mode = inKey.mode() == Mode::Major ? "major" : "minor";
        for (const ProgressionKind progression :
             {ProgressionKind::OneFourFiveOne, ProgressionKind::TwelveBarBlues}) {
            QTest::addRow("%s %s, %s", qPrintable(tonic), mode,
                          progression == ProgressionKind::TwelveBarBlues ? "blues" : "I-IV-V-I")
                << static_cast<int>(key) << static_cast<int>(progression);
        }
    }
}

void GrandStaffViewTest::nothingOverAnythingInEveryKey() {
    QFETCH(int, key);
    QFETCH(int, progression);
    KeyStudy study;
    study.chooseKey(allKeys()[static_cast<std::size_t>(key)]);
    study.chooseSize(ChordSize::Seventh);
    study.chooseProgression(static_cast<ProgressionKind>(progression));
    for (const double scale : {1.0, 1.5, 2.0}) {
        Shown shown(study.display().staff, scale);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const std::vector<GrandStaffView::DrawnElement> parts = shown.view->drawnElements();
        QVERIFY(elementNamed(parts, "Chord4BassHead") != nullptr);
        const QStringList found = clashes(parts);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("at %1: %2").arg(scale).arg(found.join(", "))));
    }
}

void GrandStaffViewTest::twelveChordsFitUnclipped_data() {
    QTest::addColumn<int>("signature");
    QTest::addColumn<double>("scale");
    QTest::newRow("seven sharps at its size") << 7 << 1.0;
    QTest::newRow("seven flats at its size") << -7 << 1.0;
    QTest::newRow("seven sharps twice as large") << 7 << 2.0;
}

void GrandStaffViewTest::twelveChordsFitUnclipped() {
    QFETCH(int, signature);
    QFETCH(double, scale);
    Shown shown(progression(signature, kWidest, 11), scale);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const std::vector<GrandStaffView::DrawnElement> parts = shown.view->drawnElements();
    QVERIFY(elementNamed(parts, "Chord12BassHead") != nullptr);
    QVERIFY(elementNamed(parts, "Chord2SopranoSign") != nullptr);
    QVERIFY(elementNamed(parts, QStringLiteral("TrebleSignature7")) != nullptr);
    QVERIFY(elementNamed(parts, "BassSignature7") != nullptr);
    QStringList outside;
    for (const GrandStaffView::DrawnElement& part : parts) {
        if (!QRectF(shown.view->rect()).contains(part.area)) {
            outside << part.name;
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
    // Sized for them, with little to spare.
    QVERIFY(shown.view->width() - elementNamed(parts, "FinalBarLine")->area.right() <= 8 * scale);
    QVERIFY2(collisions(parts).isEmpty(), qPrintable(collisions(parts).join(", ")));
    // Nothing inked on the outermost pixels: a drawing cut at the edge would be.
    const QImage shot = shown.view->grab().toImage();
    const QColor paper = shot.pixelColor(0, 0);
    for (int x = 0; x < shot.width(); ++x) {
        QCOMPARE(shot.pixelColor(x, 0), paper);
        QCOMPARE(shot.pixelColor(x, shot.height() - 1), paper);
    }
    for (int y = 0; y < shot.height(); ++y) {
        QCOMPARE(shot.pixelColor(0, y), paper);
        QCOMPARE(shot.pixelColor(shot.width() - 1, y), paper);
    }
}

// Each staff line is whole device pixels of ink, as thick as the next, at any scale.
void GrandStaffViewTest::linesAreSharpAtAnyScale() {
    Shown shown(progression(-3, "G4 Eb4 Bb3 Eb3"));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const QImage shot = shown.view->grab().toImage();
    const qreal ratio = shown.view->devicePixelRatioF();
    QCOMPARE(shot.width(), qRound(shown.view->width() * ratio));
    const std::vector<GrandStaffView::DrawnElement> parts = shown.view->drawnElements();
    // Right of the chord, before the final bar line: only the staff lines there.
    const qreal x = elementNamed(parts, "BarLine1")->area.left() - 3;
    const QColor paper = shot.pixelColor(0, 0);
    const QColor ink = shown.view->palette().color(QPalette::WindowText);
    QList<int> thicknesses;
    int run = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const QColor pixel = shot.pixelColor(qRound(x * ratio), y);
        QVERIFY2(pixel == paper || pixel == ink, qPrintable(pixel.name()));
        if (pixel == ink) {
            ++run;
        } else if (run > 0) {
            thicknesses << run;
            run = 0;
        }
    }
    QCOMPARE(thicknesses, QList<int>(qsizetype{2} * kStaffLines, std::max(1, qRound(ratio))));
}

// A head's middle is its line's: E4 and F5 on the treble staff's outer lines, G2 and A3 on
// the bass staff's, middle C on its own ledger line from either staff.
void GrandStaffViewTest::headsStandOnTheirLines_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("line");
    QTest::newRow("soprano on F5") << "F5 C5 A3 F3"
                                   << "Chord1SopranoHead"
                                   << "TrebleLine5";
    QTest::newRow("alto on E4") << "G4 E4 C4 C3"
                                << "Chord1AltoHead"
                                << "TrebleLine1";
    QTest::newRow("alto on G4") << "B4 G4 D4 G2"
                                << "Chord1AltoHead"
                                << "TrebleLine2";
    QTest::newRow("tenor on A3") << "F4 C4 A3 F2"
                                 << "Chord1TenorHead"
                                 << "BassLine5";
    QTest::newRow("bass on G2") << "B4 G4 D4 G2"
                                << "Chord1BassHead"
                                << "BassLine1";
    QTest::newRow("bass on F3") << "A4 F4 C4 F3"
                                << "Chord1BassHead"
                                << "BassLine4";
    QTest::newRow("alto on middle C") << "G4 C4 G3 C3"
                                      << "Chord1AltoHead"
                                      << "Chord1AltoLedger1";
    QTest::newRow("tenor on middle C") << "G4 E4 C4 C3"
                                       << "Chord1TenorHead"
                                       << "Chord1TenorLedger1";
}

void GrandStaffViewTest::headsStandOnTheirLines() {
    QFETCH(QString, chord);
    QFETCH(QString, head);
    QFETCH(QString, line);
    for (const double scale : {1.0, 2.0}) {
        Shown shown(progression(0, chord), scale);
        const std::vector<GrandStaffView::DrawnElement> parts = shown.view->drawnElements();
        QVERIFY(elementNamed(parts, head) && elementNamed(parts, line));
        const qreal headMiddle = elementNamed(parts, head)->area.center().y();
        const qreal lineMiddle = elementNamed(parts, line)->area.center().y();
        QVERIFY2(std::abs(headMiddle - lineMiddle) <= scale,
                 qPrintable(QStringLiteral("%1 vs %2").arg(headMiddle).arg(lineMiddle)));
    }
}

// Up from the right of the soprano's and tenor's heads, down from the left of the alto's
// and bass's.
void GrandStaffViewTest::stemsStandOnTheirSides() {
    Shown shown(progression(-3, "G4 Eb4 Bb3 Eb3"));
    const std::vector<GrandStaffView::DrawnElement> parts = shown.view->drawnElements();
    for (const char* voice : {"Soprano", "Alto", "Tenor", "Bass"}) {
        const QString name = QStringLiteral("Chord1") + voice;
        const QRectF head = elementNamed(parts, name + "Head")->area;
        const QRectF stem = elementNamed(parts, name + "Stem")->area;
        const bool up = name.endsWith("Soprano") || name.endsWith("Tenor");
        QVERIFY2(up ? std::abs(stem.right() - head.right()) <= 1
                    : std::abs(stem.left() - head.left()) <= 1,
                 qPrintable(name));
        QVERIFY2(up ? stem.top() < head.top() - head.height() * 2
                    : stem.bottom() > head.bottom() + head.height() * 2,
                 qPrintable(name));
    }
}

// Heads a second apart side by side, the soprano's on the right; each sign left of both.
void GrandStaffViewTest::aSecondsHeadsStandSideBySide() {
    Shown shown(progression(0, "G4 F#4 B3 G2"));
    const std::vector<GrandStaffView::DrawnElement> parts = shown.view->drawnElements();
    const QRectF soprano = elementNamed(parts, "Chord1SopranoHead")->area;
    const QRectF alto = elementNamed(parts, "Chord1AltoHead")->area;
    const QRectF sign = elementNamed(parts, "Chord1AltoSign")->area;
    QVERIFY(soprano.left() >= alto.right() - 1);
    QVERIFY(sign.right() <= alto.left());
    QVERIFY2(collisions(parts).isEmpty(), qPrintable(collisions(parts).join(", ")));
}

void GrandStaffViewTest::theCurrentChordIsInTheHighlightColour() {
    Shown shown(progression(0, "E5 G4 C4 C3, F5 A4 C4 F3, D5 G4 B3 G2", 1));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const QImage shot = shown.view->grab().toImage();
    const QColor highlight = shown.view->palette().color(QPalette::Highlight);
    const qreal ratio = shown.view->devicePixelRatioF();
    const auto highlighted = [&](const QString& part) {
        const QRectF area = elementNamed(shown.view->drawnElements(), part)->area;
        int count = 0;
        const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toRect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                count += shot.pixelColor(x, y) == highlight ? 1 : 0;
            }
        }
        return count;
    };
    QVERIFY(highlighted("Chord2SopranoHead") > 0);
    QVERIFY(highlighted("Chord2BassStem") > 0);
    QCOMPARE(highlighted("Chord1SopranoHead"), 0);
    QCOMPARE(highlighted("Chord3BassHead"), 0);
}

void GrandStaffViewTest::screenReadersHearTheChordsVoiceByVoice() {
    const GrandStaffDisplay display = progression(-3, "G4 Eb4 Bb3 Eb3, Ab4 Eb4 C4 Ab2", 1);
    Shown shown(display);
    QAccessibleInterface* staff = QAccessible::queryAccessibleInterface(shown.view);
    QCOMPARE(staff->role(), QAccessible::Graphic);
    QCOMPARE(staff->text(QAccessible::Name), "Grand staff");
    QCOMPARE(staff->text(QAccessible::Description),
             "Key signature: B flat, E flat, A flat. Soprano G, alto E flat, tenor B flat, bass "
             "E flat. Soprano A flat, alto E flat, tenor C, bass A flat (current chord).");
    shown.view->showProgression(progression(0, "E5 G4 C4 C3"));
    QCOMPARE(staff->text(QAccessible::Description),
             "No key signature. Soprano E, alto G, tenor C, bass C.");
    QCOMPARE(shown.view->objectName(), "GrandStaff");
}

void GrandStaffViewTest::theLearnersLanguageIsSpoken() {
    QTranslator* translator = installTranslation(QLocale(QStringLiteral("de")));
    QVERIFY(translator != nullptr);
    GrandStaffView view;
    view.nameNotes(namingOfLanguage());
    view.showProgression(progression(-3, "G4 Eb4 Bb3 Eb3", 0));
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QCOMPARE(view.accessibleName(), "Klaviersystem");
    QCOMPARE(view.accessibleDescription(),
             "Vorzeichen: B, Es, As. Sopran G, Alt Es, Tenor B, Bass Es (aktueller Akkord).");
}

// Not a check: pictures for a person to look at, when asked for.
void GrandStaffViewTest::pictures() {
    const QString folder = qEnvironmentVariable("TONALITH_GRANDSTAFF_PICTURES");
    if (folder.isEmpty()) {
        QSKIP("no folder for pictures named");
    }
    QVERIFY(QDir().mkpath(folder));
    for (const Pictured& picture : kPictures) {
        Shown shown(progression(picture.signature, QString::fromLatin1(picture.chords), 1));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const QString scale = QString::number(shown.view->devicePixelRatioF());
        const QString file = QStringLiteral("%1/%2-x%3.png").arg(folder, picture.name, scale);
        QVERIFY(shown.view->grab().save(file));
    }
    Shown widest(progression(7, kWidest, 11));
    QVERIFY(widest.view->grab().save(folder + "/widest-x" +
                                     QString::number(widest.view->devicePixelRatioF()) + ".png"));
}

QTEST_MAIN(GrandStaffViewTest)
#include "tst_grandstaff_view.moc"
