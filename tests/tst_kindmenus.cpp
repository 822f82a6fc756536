// The main window's "Chord Kind" and "Inversion" submenus beside its check boxes: what each
// shows after the other was used, what is named and heard; and every chord of every kind in
// every inversion written on the staff from its bass up, with nothing over anything.
// The piano has no SoundFont here, so nothing is heard: what the window asks to play is.

#include "app/controls/Pictures.h"
#include "app/controls/Twips.h"
#include "app/drawings/StaffView.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/MainWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace tonalith;

namespace {

constexpr std::array kHeads = {"TheoryRoot", "TheoryThird", "TheoryFifth", "TheorySeventh"};

// Where the clef's picture ends at the staff's designed size: the right edge of its ink.
int clefPictureRight(const QRect& staff) {
    const QImage clef = picture(QStringLiteral("clef")).toImage();
    int inkRight = 0;
    for (int y = 0; y < clef.height(); ++y) {
        for (int x = inkRight; x < clef.width(); ++x) {
            if (qGray(clef.pixel(x, y)) < 250) {
                inkRight = x + 1;
            }
        }
    }
    return staff.left() + (inkRight * staff.width() + clef.width() - 1) / clef.width();
}

// Each ledger line reaches under a column of heads only where a head of that column stands
// on it or beyond it, away from the staff, and under every such column.
QString ledgerLinesMisplaced(const StaffView& staff, const QList<QRect>& heads) {
    const int bottomLine = staff.elementGeometry("Line14")->y();
    for (const char* name : {"TheoryLedger1", "TheoryLedger2", "TheoryLedger3", "TheoryLedger4"}) {
        const std::optional<QRect> line = staff.elementGeometry(name);
        if (!line) {
            continue;
        }
        const bool below = line->y() > bottomLine;
        for (const QRect& head : heads) {
            QList<QRect> column;
            for (const QRect& other : heads) {
                if (other.left() == head.left()) {
                    column << other;
                }
            }
            const bool needed = std::any_of(column.begin(), column.end(), [&](const QRect& h) {
                const int centre = h.center().y();
                return below ? centre >= line->y() - 1 : centre <= line->y() + 1;
            });
            const bool under = line->left() <= head.left() && line->right() >= head.right();
            const bool reaches = line->right() >= head.left() && line->left() <= head.right();
            if (needed ? !under : reaches) {
                return QStringLiteral("%1 %2 the column at %3")
                    .arg(QString::fromLatin1(name), needed ? "misses" : "reaches")
                    .arg(head.left());
            }
        }
    }
    return {};
}

QString place(const Chord& chord) {
    return QStringLiteral("%1 %2 %3")
        .arg(chord.root.semitonesAboveC())
        .arg(QString::fromUtf8(rowOf(chord.kind).name.data(),
                               qsizetype(rowOf(chord.kind).name.size())))
        .arg(indexOf(chord.inversion));
}

} // namespace

class KindMenusTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void submenusListTheKindsAndInversions();
    void boxesAndMenusAgree_data();
    void boxesAndMenusAgree();
    void anInvertedChordIsHeardFromItsBass();
    void everyChordIsStackedFromItsBassWithNothingOverAnything();

  private:
    void step(const QString& action) const;
    [[nodiscard]] QAction* item(const char* name) const { return ui.find<QAction>(name); }

    std::unique_ptr<MainWindow> window;
    test::WindowDriver ui;
};

void KindMenusTest::initTestCase() {
    test::quietOffscreenPlugin();
    qputenv("TONALITH_SOUNDFONT", "/nonexistent/piano.sf2");
}

void KindMenusTest::init() {
    window = std::make_unique<MainWindow>();
    ui.drive(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void KindMenusTest::cleanup() {
    window.reset();
}

// The fourteen kinds in the table's order and the four inversions, each submenu exclusive,
// the chord's own checked; "Third Inversion" only for a chord of four tones.
void KindMenusTest::submenusListTheKindsAndInversions() {
    auto* kinds = ui.find<QMenu>("ChordKinds");
    QStringList names;
    for (QAction* kind : kinds->actions()) {
        names << kind->text();
        QVERIFY(kind->isCheckable() && kind->actionGroup()->isExclusive());
    }
    QCOMPARE(names,
             (QStringList{"Major", "Minor", "7th", "Major 7th", "Minor 7th", "Minor Major 7th",
                          "Diminished", "Augmented", "Suspended 2nd", "Suspended 4th",
                          "Half-Diminished 7th", "Diminished 7th", "6th", "Minor 6th"}));
    QVERIFY(item("Kind1")->isChecked());
    QStringList inversions;
    for (QAction* inversion : ui.find<QMenu>("Inversions")->actions()) {
        inversions << inversion->text();
    }
    QCOMPARE(inversions, (QStringList{"Root Position", "First Inversion", "Second Inversion",
                                      "Third Inversion"}));
    QVERIFY(item("RootPosition")->isChecked() && !item("ThirdInversion")->isEnabled());
    item("Kind13")->trigger(); // 6th
    QVERIFY(item("Kind13")->isChecked() && !item("Kind1")->isChecked());
    QVERIFY(item("ThirdInversion")->isEnabled());
}

// Steps: "root C", "kind N" (the Nth of the submenu), "inversion NAME", "tick Minor",
// "untick Minor", "tick Enable7", "untick Enable7", "spell theory" (as in music theory).
void KindMenusTest::step(const QString& action) const {
    const QStringList words = action.split(' ');
    const QByteArray what = words.at(1).toLatin1();
    if (words.at(0) == "root") {
        ui.click(what.constData());
    } else if (words.at(0) == "kind") {
        item(QByteArray("Kind" + what).constData())->trigger();
    } else if (words.at(0) == "inversion") {
        item(what.constData())->trigger();
    } else if (words.at(0) == "spell") {
        item("TheorySpelling")->trigger();
    } else {
        ui.find<QCheckBox>(what.constData())->click();
        QCOMPARE(ui.find<QCheckBox>(what.constData())->isChecked(), words.at(0) == "tick");
    }
}

void KindMenusTest::boxesAndMenusAgree_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("sevenths");
    QTest::addColumn<QString>("kindItem");
    const QStringList c = {"root C"};
    QTest::newRow("m7 by name ticks both") << c + QStringList{"kind 5"} << "Cm7"
                                           << "C   Eb   G   Bb" << true << true << "Kind5";
    QTest::newRow("Maj7 by name selects Major 7th") << c + QStringList{"kind 4"} << "CMaj7"
                                                    << "C   E   G   B" << false << true << "Kind4";
    QTest::newRow("dim clears both") << c + QStringList{"tick Minor", "kind 7"} << "Cdim"
                                     << "C   Eb   F#   " << false << false << "Kind7";
    QTest::newRow("Minor from dim is minor") << c + QStringList{"kind 7", "tick Minor"} << "Cm"
                                             << "C   Eb   G   " << true << false << "Kind2";
    QTest::newRow("sevenths from 6th are 7th") << c + QStringList{"kind 13", "tick Enable7"} << "C7"
                                               << "C   E   G   Bb" << false << true << "Kind3";
    QTest::newRow("boxes after a name describe again")
        << c + QStringList{"kind 6", "untick Minor"} << "CMaj7"
        << "C   E   G   B" << false << true << "Kind4";
    QTest::newRow("inversion kept with a box")
        << c + QStringList{"inversion FirstInversion", "tick Minor"} << "Cm/Eb"
        << "Eb   G   C   " << true << false << "Kind2";
    QTest::newRow("third inversion lost with the seventh")
        << c + QStringList{"kind 5", "inversion ThirdInversion", "untick Enable7"} << "Cm"
        << "C   Eb   G   " << true << false << "Kind2";
    QTest::newRow("sus4 in second inversion")
        << c + QStringList{"kind 10", "inversion SecondInversion"} << "Csus4/G"
        << "G   C   F   " << false << false << "Kind10";
    QTest::newRow("kind before the root") << QStringList{"kind 12", "root A"} << "Adim7"
                                          << "A   C   Eb   F#" << false << false << "Kind12";
    // On a black key, the leading-tone chord of E minor, not Ebm7b5/Db.
    QTest::newRow("half-diminished on D#/Eb spelled as in theory")
        << QStringList{"root DEb", "kind 11", "inversion ThirdInversion", "spell theory"}
        << "D#m7b5/C#"
        << "C#   D#   F#   A" << false << false << "Kind11";
}

void KindMenusTest::boxesAndMenusAgree() {
    QFETCH(QStringList, steps);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(bool, minor);
    QFETCH(bool, sevenths);
    QFETCH(QString, kindItem);
    for (const QString& action : steps) {
        step(action);
    }
    QCOMPARE(ui.text("Label2"), name);
    QCOMPARE(ui.text("Label1"), notes);
    QCOMPARE(ui.find<QCheckBox>("Minor")->isChecked(), minor);
    QCOMPARE(ui.find<QCheckBox>("Enable7")->isChecked(), sevenths);
    QCOMPARE(ui.find<QGroupBox>("Frame2")->isVisible(), sevenths);
    QVERIFY(item(kindItem.toLatin1().constData())->isChecked());
}

void KindMenusTest::anInvertedChordIsHeardFromItsBass() {
    QSignalSpy requests(window.get(), &MainWindow::playRequested);
    ui.click("C");
    item("Kind5")->trigger();
    item("ThirdInversion")->trigger();
    const auto performance = requests.last().at(0).value<sound::Performance>();
    QCOMPARE(int(performance.pitches.count), 4);
    // Bb below middle C, then C, Eb and G above it.
    QCOMPARE(performance.pitches.notes, (std::array<std::uint8_t, 4>{58, 60, 63, 67}));
}

// On a staff of the main window's kind and on one with its clef engraved, each head lies
// above the one before it or beside it (a second), no head covers another, no sign covers
// a head or another sign, and everything stays inside the staff. The heads stand clear of
// the lines' end by a ledger line's overhang at least, ledger lines run only under the
// heads that need them, and each sign keeps as far from the clef, picture or outline, as
// the columns of signs keep from one another.
void KindMenusTest::everyChordIsStackedFromItsBassWithNothingOverAnything() {
    QWidget holder;
    auto* plain = new StaffView(&holder);
    auto* engraved = new StaffView(&holder);
    engraved->engraveClef();
    engraved->move(plain->width() + 10, 0);
    holder.resize(2 * plain->width() + 10, plain->height());
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    const test::WindowDriver staves(&holder);
    const int clefGap = px(staff::stacked::kColumnGap);
    const int endGap = px(staff::stacked::kLedgerOverhang);
    int chords = 0;
    for (int root = 0; root < 12; ++root) {
        for (const ChordKind kind : kAllKinds) {
            for (const Inversion inversion : kAllInversions) {
                if (!hasInversion(kind, inversion)) {
                    continue;
                }
                const Chord chord{PitchClass(root), kind, inversion};
                ++chords;
                for (StaffView* staff : {plain, engraved}) {
                    staff->showSpelled(spellChord(chord));
                    QList<QRect> heads;
                    QList<QRect> signs;
                    for (const char* head : kHeads) {
                        const std::string sign = std::string(head) + "Sign";
                        if (const auto rect = staff->elementGeometry(head)) {
                            heads << *rect;
                        }
                        if (const auto rect = staff->elementGeometry(sign)) {
                            signs << *rect;
                        }
                    }
                    QCOMPARE(heads.size(), qsizetype(rowOf(kind).toneCount));
                    const QRect area = staff->geometry();
                    const int linesEnd = staff->elementGeometry("Line14")->right();
                    for (qsizetype i = 0; i < heads.size(); ++i) {
                        QVERIFY2(area.contains(heads.at(i)), qPrintable(place(chord)));
                        QVERIFY2(linesEnd - heads.at(i).right() >= endGap,
                                 qPrintable(place(chord) + " head at the lines' end"));
                        QVERIFY2(i == 0 || heads.at(i).center().y() < heads.at(i - 1).center().y(),
                                 qPrintable(place(chord)));
                        for (qsizetype j = 0; j < i; ++j) {
                            QVERIFY2(!heads.at(i).intersects(heads.at(j)),
                                     qPrintable(place(chord) + " heads"));
                        }
                    }
                    const QString ledgers = ledgerLinesMisplaced(*staff, heads);
                    QVERIFY2(ledgers.isEmpty(), qPrintable(place(chord) + " " + ledgers));
                    const int clefRight =
                        staff == plain
                            ? clefPictureRight(area)
                            : staff->elementGeometry(StaffView::kEngravedClefName)->right() + 1;
                    for (qsizetype i = 0; i < signs.size(); ++i) {
                        QVERIFY2(area.contains(signs.at(i)), qPrintable(place(chord)));
                        QVERIFY2(signs.at(i).left() - clefRight >= clefGap,
                                 qPrintable(place(chord) + " clef"));
                        for (const QRect& head : heads) {
                            QVERIFY2(!signs.at(i).intersects(head),
                                     qPrintable(place(chord) + " sign on head"));
                        }
                        for (qsizetype j = 0; j < i; ++j) {
                            QVERIFY2(!signs.at(i).intersects(signs.at(j)),
                                     qPrintable(place(chord) + " signs"));
                        }
                    }
                }
            }
        }
    }
    QCOMPARE(chords, 12 * (6 * 3 + 8 * 4));
}

QTEST_MAIN(KindMenusTest)
#include "tst_kindmenus.moc"
