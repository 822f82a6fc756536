// The windows in German, French and Spanish: their texts translated and fitted (nothing cut
// off, nothing run into its neighbour), no access key given twice, notes named as the
// language's classrooms name them; and the "Note Names" submenu renaming every note and
// chord at once, and back.

#include "app/controls/Translation.h"
#include "app/sound/ChordPlayer.h"
#include "app/windows/AboutWindow.h"
#include "app/windows/KeyPracticePage.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PictureWindow.h"
#include "app/windows/PracticeWindow.h"
#include "tests/WidgetTestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <set>
#include <utility>

using namespace tonalith;

namespace {

using Overlaps = std::set<std::pair<QString, QString>>;

// The texts of a window: shown labels, buttons and frames.
QList<QWidget*> textControls(const QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool text = qobject_cast<QLabel*>(control) != nullptr ||
                          qobject_cast<QAbstractButton*>(control) != nullptr ||
                          qobject_cast<QGroupBox*>(control) != nullptr;
        if (text && control->isVisible()) {
            found << control;
        }
    }
    return found;
}

// Controls that stick out of their parent, or whose frame title is wider than the frame.
QStringList outsideTheirPlace(const QWidget* window) {
    QStringList outside;
    for (const QWidget* control : textControls(window)) {
        if (!control->parentWidget()->rect().contains(control->geometry())) {
            outside << control->objectName();
        }
        if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            const int title = frame->fontMetrics().horizontalAdvance(frame->title());
            if (title > frame->width()) {
                outside << frame->objectName() + " (title)";
            }
        }
    }
    return outside;
}

// Where a control's text stands: a wrapped text from the top of its box down as far as its
// lines reach, any other the whole box.
QRect textRect(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr || !label->wordWrap()) {
        return control->geometry();
    }
    const QRect room = label->contentsRect().translated(label->pos());
    return {room.topLeft(), QSize(room.width(), label->heightForWidth(room.width()))};
}

// Pairs of shown sibling controls whose texts overlap.
Overlaps overlaps(const QWidget* window) {
    Overlaps found;
    const QList<QWidget*> controls = textControls(window);
    for (const QWidget* one : controls) {
        for (const QWidget* other : controls) {
            if (one->objectName() < other->objectName() &&
                one->parentWidget() == other->parentWidget() &&
                textRect(one).intersects(textRect(other))) {
                found.insert({one->objectName(), other->objectName()});
            }
        }
    }
    return found;
}

// The window's own one-line texts beside the panel's, which lies beyond the start-up width:
// each has room to widen and keeps the window's font.
QStringList shrunk(const QWidget* window) {
    QStringList found;
    for (const char* name : {"Minor", "Enable7", "Label3", "Label4"}) {
        const auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        if (control->font().pointSizeF() != window->font().pointSizeF()) {
            found << control->objectName();
        }
    }
    return found;
}

// Access keys (the letter after "&") that two controls of the window share, shown or not.
// Parts of a window shown one instead of the other (`apart`: its controls are left out) may
// give a key to two controls each.
QStringList sharedAccessKeys(const QWidget* window, const QStringList& moreTexts = {},
                             const QWidget* apart = nullptr) {
    QStringList texts = moreTexts;
    const auto counted = [apart](const QWidget* control) {
        return apart == nullptr || !apart->isAncestorOf(control);
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (counted(button)) {
            texts << button->text();
        }
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && counted(label)) {
            texts << label->text();
        }
    }
    QStringList keys;
    QStringList shared;
    for (const QString& text : texts) {
        const qsizetype at = QString(text).replace("&&", "__").indexOf('&');
        if (at >= 0 && at + 1 < text.size()) {
            const QString key = text.mid(at + 1, 1).toLower();
            if (keys.contains(key)) {
                shared << key + " (" + text + ")";
            }
            keys << key;
        }
    }
    return shared;
}

// Picks A in the first key list and the key this many semitones above it in the second,
// from the keyboard.
void transposeFromATo(const test::WindowDriver& ui, int semitones) {
    for (const auto& [list, downs] : {std::pair{"Combo1", 0}, std::pair{"Combo2", semitones}}) {
        auto* keys = ui.find<QComboBox>(list);
        QTest::keyClick(keys, Qt::Key_F4);
        for (int i = 0; i < downs; ++i) {
            QTest::keyClick(keys->view(), Qt::Key_Down);
        }
        QTest::keyClick(keys->view(), Qt::Key_Return);
    }
}

QStringList comboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void textsTranslatedAndFitted_data();
    void textsTranslatedAndFitted();
    void noteNamesRenameEverythingAndBack();

  private:
    static void practiceFitsAtEveryLevel(PracticeWindow& practice);
    // The main window with the widest chord shown and its panel open, transposed.
    void showWidestChord(const test::WindowDriver& ui);

    QTranslator* translator = nullptr;
};

void LanguagesTest::initTestCase() {
    test::quietOffscreenPlugin();
}

void LanguagesTest::cleanup() {
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
}

void LanguagesTest::showWidestChord(const test::WindowDriver& ui) {
    ui.click("GAb");
    ui.click("Minor");
    ui.click("Enable7");
    ui.click("Maj7");
    ui.find<QPushButton>("Command1")->click();
    transposeFromATo(ui, 1);
}

// language; then Minor, the B root button, the German-or-fixed-do third of A major.
void LanguagesTest::textsTranslatedAndFitted_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<QString>("bButton");
    QTest::addColumn<QString>("aMajorNotes");
    QTest::newRow("German") << "de_DE"
                            << "Moll"
                            << "H"
                            << "A   Cis   E   ";
    QTest::newRow("French") << "fr_FR"
                            << "Mineur"
                            << "Si"
                            << "La   Do#   Mi   ";
    QTest::newRow("Spanish") << "es_ES"
                             << "Menor"
                             << "Si"
                             << "La   Do#   Mi   ";
}

void LanguagesTest::textsTranslatedAndFitted() {
    QFETCH(QString, language);
    QFETCH(QString, minor);
    QFETCH(QString, bButton);
    QFETCH(QString, aMajorNotes);
    // The widened window of the specified size leaves part of the panel beyond its edge,
    // and some controls touch: the translated window may do no more than that.
    test::WindowDriver ui;
    Overlaps english;
    Overlaps englishAbout;
    QStringList englishOutside;
    {
        MainWindow window;
        ui.drive(&window);
        window.show();
        showWidestChord(ui);
        english = overlaps(&window);
        englishOutside = outsideTheirPlace(&window);
        QCOMPARE(shrunk(&window), QStringList());
        AboutWindow about(window.windowIcon());
        about.show();
        englishAbout = overlaps(&about);
    }

    translator = installTranslation(QLocale(language));
    QVERIFY(translator != nullptr);
    MainWindow window;
    ui.drive(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ui.find<QAbstractButton>("Minor")->text(), minor);
    QCOMPARE(ui.find<QAbstractButton>("B")->text(), bButton);
    ui.click("A");
    QCOMPARE(ui.text("Label1"), aMajorNotes);
    showWidestChord(ui);
    QVERIFY2(test::clippedTexts(&window).isEmpty(),
             qPrintable("clipped: " + test::clippedTexts(&window).join(", ")));
    QCOMPARE(outsideTheirPlace(&window), englishOutside);
    QCOMPARE(shrunk(&window), QStringList());
    // The panel's button shows one caption at a time: the other is the closed panel's.
    QCOMPARE(sharedAccessKeys(&window, {translated(main_window::kEnableTransposeCaption)}),
             QStringList());
    ChordPlayer silent;
    PracticeWindow practice(
        &silent, [] { return NoteNaming::English; }, 1);
    // The exercises in a key have a page of their own under the choice of exercise.
    const QWidget* keyPage = practice.keyPractice();
    QCOMPARE(sharedAccessKeys(&practice, {}, keyPage), QStringList());
    const QList<QLabel*> labels = practice.findChildren<QLabel*>();
    const auto exerciseLabel = std::ranges::find_if(labels, [](const QLabel* label) {
        return label->buddy() != nullptr && label->buddy()->objectName() == "Exercise";
    });
    QVERIFY(exerciseLabel != labels.end());
    QCOMPARE(sharedAccessKeys(keyPage, {(*exerciseLabel)->text()}), QStringList());
    practiceFitsAtEveryLevel(practice);
    // The statistics at their largest, every kind built, at the window's opening size.
    practice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice));
    for (const auto& [combo, index] : {std::pair{"Level", 8}, std::pair{"Exercise", 2}}) {
        auto* choice = practice.findChild<QComboBox*>(combo);
        choice->setCurrentIndex(index);
        emit choice->activated(index);
    }
    QVERIFY2(test::cutStatistics(&practice).isEmpty(),
             qPrintable("cut: " + test::cutStatistics(&practice).join(", ")));
    QVERIFY2(test::clippedTexts(&practice).isEmpty(),
             qPrintable("clipped: " + test::clippedTexts(&practice).join(", ")));
    for (const auto& [one, other] : overlaps(&window)) {
        QVERIFY2(english.contains({one, other}), qPrintable(one + " runs into " + other));
    }

    AboutWindow about(window.windowIcon());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY2(test::clippedTexts(&about).isEmpty(),
             qPrintable("clipped: " + test::clippedTexts(&about).join(", ")));
    QVERIFY2(outsideTheirPlace(&about).isEmpty(),
             qPrintable("outside: " + outsideTheirPlace(&about).join(", ")));
    for (const auto& [one, other] : overlaps(&about)) {
        QVERIFY2(englishAbout.contains({one, other}), qPrintable(one + " runs into " + other));
    }
}

// The practice window in every exercise at every level: no text clipped, the answer pad's
// keys and names included.
void LanguagesTest::practiceFitsAtEveryLevel(PracticeWindow& practice) {
    practice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&practice));
    const auto choose = [&practice](const char* name, int index) {
        auto* combo = practice.findChild<QComboBox*>(name);
        QVERIFY(combo != nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    for (int exercise = 0; exercise < static_cast<int>(practice::kAllExercises.size());
         ++exercise) {
        choose("Exercise", exercise);
        for (int level = 0; level < static_cast<int>(practice::kAllLevels.size()); ++level) {
            choose("Level", level);
            QApplication::processEvents();
            QVERIFY2(test::clippedTexts(&practice).isEmpty(),
                     qPrintable(QStringLiteral("exercise %1, level %2 clipped: %3")
                                    .arg(exercise)
                                    .arg(level)
                                    .arg(test::clippedTexts(&practice).join(", "))));
        }
    }
}

// Every place that names a note or chord, in English, then German, fixed do and English
// again, which is the first exactly.
void LanguagesTest::noteNamesRenameEverythingAndBack() {
    MainWindow window;
    test::WindowDriver ui(&window);
    window.show();
    ui.click("ABb");
    ui.click("Enable7");
    ui.find<QPushButton>("Command1")->click();
    transposeFromATo(ui, 2);
    const auto shown = [&] {
        return QStringList{ui.text("Label2"),
                           ui.text("Label1"),
                           ui.text("Label5"),
                           ui.text("Label6"),
                           ui.find<QAbstractButton>("ABb")->text(),
                           ui.find<QAbstractButton>("B")->text(),
                           ui.text("Label12"),
                           ui.text("Label18"),
                           ui.text("Label7").simplified(),
                           comboItems(ui.find<QComboBox>("Combo1")).join(","),
                           ui.find("Keyboard")->accessibleDescription()};
    };
    const QStringList english = shown();
    QCOMPARE(english.mid(0, 4), (QStringList{"Bb7", "Bb   D   F   G#", "C7", "C   E   G   Bb"}));
    auto* names = window.findChild<QMenu*>("NoteNames");
    QVERIFY(names != nullptr);
    const auto choose = [&](const char* choice) {
        window.findChild<QAction*>(choice)->trigger();
        return shown();
    };
    QCOMPARE(choose("NamesGerman"),
             (QStringList{"B7", "B   D   F   Gis", "C7", "C   E   G   B", "Ais/B", "H", "Ais/B",
                          "H", "C D E F G A H", "A,Ais/B,H,C,Cis/Des,D,Dis/Es,E,F,Fis/Ges,G,Gis/As",
                          "D, F, Gis, B marked"}));
    QVERIFY(window.findChild<QAction*>("NamesGerman")->isChecked());
    QCOMPARE(choose("NamesFixedDo"),
             (QStringList{"Sib7", "Sib   Re   Fa   Sol#", "Do7", "Do   Mi   Sol   Sib", "La#/Sib",
                          "Si", "La#/Sib", "Si", "Do Re Mi Fa Sol La Si",
                          "La,La#/Sib,Si,Do,Do#/Reb,Re,Re#/Mib,Mi,Fa,Fa#/Solb,Sol,Sol#/Lab",
                          "Re, Fa, Sol sharp, Si flat marked"}));
    QCOMPARE(choose("NamesEnglish"), english);
    QCOMPARE(ui.find<QComboBox>("Combo2")->currentIndex(), 2);
}

QTEST_MAIN(LanguagesTest)

#include "tst_languages.moc"
