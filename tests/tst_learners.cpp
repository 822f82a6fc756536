// The learners of the practice window, as a person manages them: added, renamed, chosen
// and forgotten through the learner menu, names refused with the reason and shown as typed,
// never as markup; and what became of the record on opening, told once in the window.
// Each test has a record of its own in a folder of its own.

#include "app/sound/ChordPlayer.h"
#include "app/windows/PracticeWindow.h"
#include "app/windows/RecordKeeper.h"
#include "record/Schema.h"
#include "tests/RecordSupport.h"
#include "tests/WidgetTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <memory>

using namespace tonalith;
namespace fs = std::filesystem;

namespace {

// Each practice window built here gets this same seed, so two runs cannot differ by it.
constexpr std::uint32_t kSeed = 20261220;

// Asks the accessibility interface, as a screen reader does, and not the widget's accessibleName
// property: the two may differ, as they do for the learner list. The object must have such an
// interface, as widgets do.
QString spokenName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

// A fixture used again by each test and data row: init() works out the path of the record, open()
// builds keeper and window on it, the test acts through the menu and its dialogs, and cleanup()
// takes the window down. What a person sees is read from the window, what was stored from record()
// and keeper_, so a test can hold one against the other. Files that must be in place beforehand
// are written before open().
class LearnersTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noRecordLeavesTheWindowAsItWas_data();
    void noRecordLeavesTheWindowAsItWas();
    void theFirstLearnerIsUnnamedAndEveryPartIsNamed();
    void theLearnersNeverWidenTheWindow();
    void learnersAreAddedRenamedAndChosen();
    void namesAreTakenOrRefusedWithTheReason_data();
    void namesAreTakenOrRefusedWithTheReason();
    void forgettingSaysWhatGoesAndCancelIsTheDefault();
    void forgettingTheLastLearnerLeavesAnUnnamedOne();
    void aRecordThatCannotBeChangedSaysSo();
    void theOpeningIsToldOnceInTheWindow_data();
    void theOpeningIsToldOnceInTheWindow();
    void aRecordThatCouldNotBeWrittenSaysWhenItIsWrittenAgain();

  private:
    // An empty optional gives a keeper without a file, the state of a record switched off.
    void open(std::optional<fs::path> file);
    void openOwnRecord() { open(file_); }
    // A record of a newer program's, which this one reads and never changes.
    void makeNewerRecord() const;
    // Needs an open() with a file before it, since it goes through keeper_, which is null between
    // tests.
    [[nodiscard]] record::Record& record() const { return *keeper_->record(); }
    void trigger(const char* action) const;
    // The dialog the last action opened.
    template <typename Dialog> [[nodiscard]] Dialog* dialog(const char* name) const {
        // findChildren() also returns hidden dialogs, among them any that is closed but not yet
        // deleted, so a dialog counts when it is visible. A null result therefore means "none
        // open", which the tests use to see that a dialog has closed.
        for (auto* shown : window_->findChildren<Dialog*>(QString::fromLatin1(name))) {
            if (shown->isVisible()) {
                return shown;
            }
        }
        return nullptr;
    }
    [[nodiscard]] QComboBox* choice() const { return ui_.find<QComboBox>("Learner"); }
    [[nodiscard]] QStringList shownLearners() const;
    void addThroughTheMenu(const QString& name) const;
    [[nodiscard]] QMessageBox* askToForget() const;

    // One folder for the whole run, deleted with the test object. The tests keep apart by the
    // subfolders that init() names.
    QTemporaryDir folder_;
    fs::path file_;
    ChordPlayer player_;
    // Not deleted by the tests: open() hands it to the window, and cleanup() drops the pointer
    // once the window is gone.
    RecordKeeper* keeper_ = nullptr;
    // Declared after player_, whose address it holds, so that it is destroyed before the player.
    std::unique_ptr<PracticeWindow> window_;
    test::WindowDriver ui_;
};

void LearnersTest::initTestCase() {
    test::quietOffscreenPlugin();
}

// Runs before each test and each data row. It sets the path and creates nothing, so that a test
// can first put a damaged file, or an obstacle, in the record's place.
void LearnersTest::init() {
    QVERIFY(folder_.isValid());
    // Test function and row name become folders: the row "unreadable" gets
    // theOpeningIsToldOnceInTheWindow/unreadable/record.sqlite. Two rows with the same name in one
    // test would share a record.
    file_ = fs::path(folder_.path().toStdString()) / QTest::currentTestFunction() /
            (QTest::currentDataTag() != nullptr ? QTest::currentDataTag() : "") / "record.sqlite";
}

void LearnersTest::cleanup() {
    // The window goes first, so that the check below is about what a test has left behind and not
    // about the window itself. It runs after a failed test too.
    window_.reset();
    keeper_ = nullptr;
    QVERIFY(test::windowsLeftOver().isEmpty());
}

// A failing QVERIFY in a helper returns from the helper alone; the failure still counts against
// the running test.
void LearnersTest::open(std::optional<fs::path> file) {
    keeper_ = new RecordKeeper(std::move(file));
    window_ = std::make_unique<PracticeWindow>(
        &player_, [] { return NoteNaming::English; }, kSeed, nullptr, keeper_);
    // The driver has to be pointed at each new window before ui_ is used, as it outlives the
    // windows of the separate tests.
    ui_.drive(window_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void LearnersTest::trigger(const char* action) const {
    auto* item = ui_.find<QMenu>("LearnerActions")->findChild<QAction*>(action);
    QVERIFY(item != nullptr);
    // Triggering a disabled action does nothing, so without this check a greyed entry would show
    // up later as a missing dialog.
    QVERIFY(item->isEnabled());
    // Returns while the dialog is still open, which is what lets the tests look it up with
    // dialog() and fill it in.
    item->trigger();
}

// Keeps the order of the list, so comparisons check the order of the learners as well as their
// names.
QStringList LearnersTest::shownLearners() const {
    QStringList names;
    for (int i = 0; i < choice()->count(); ++i) {
        names << choice()->itemText(i);
    }
    return names;
}

// For names that will be accepted: a refused one keeps the dialog open, and the wait at the end
// then fails. Refusals are tested by filling in the dialog directly.
void LearnersTest::addThroughTheMenu(const QString& name) const {
    trigger("NewLearner");
    auto* asking = dialog<QInputDialog>("LearnerNameDialog");
    QVERIFY(asking != nullptr);
    asking->findChild<QLineEdit*>("LearnerName")->setText(name);
    QTest::keyClick(asking->findChild<QLineEdit*>("LearnerName"), Qt::Key_Return);
    QTRY_VERIFY(dialog<QInputDialog>("LearnerNameDialog") == nullptr);
}

// Null when no confirmation is showing, so callers check the result before using it.
QMessageBox* LearnersTest::askToForget() const {
    trigger("ForgetLearner");
    return dialog<QMessageBox>("ForgetLearnerConfirmation");
}

// No keeper, a keeper switched off, as the main window hands one in with TONALITH_RECORD=off.
void LearnersTest::noRecordLeavesTheWindowAsItWas_data() {
    QTest::addColumn<bool>("withKeeper");
    QTest::newRow("no keeper") << false;
    QTest::newRow("TONALITH_RECORD=off") << true;
}

void LearnersTest::noRecordLeavesTheWindowAsItWas() {
    QFETCH(bool, withKeeper);
    // The variable is set just for this one call and removed at once, so that neither the window
    // below nor later tests see it.
    qputenv("TONALITH_RECORD", "off");
    const auto none = RecordKeeper::usersRecordFile();
    qunsetenv("TONALITH_RECORD");
    QVERIFY(!none);
    if (withKeeper) {
        open(none);
    } else {
        // Built by hand because open() makes a keeper in every case, and this row is about a
        // window that is given none.
        window_ = std::make_unique<PracticeWindow>(
            &player_, [] { return NoteNaming::English; }, kSeed);
        ui_.drive(window_.get());
        window_->show();
    }
    for (const char* part : {"Learner", "LearnerLabel", "LearnerMenu", "RecordNotice"}) {
        // isVisibleTo() asks whether the part would show once the window does, so the check does
        // not depend on the window being exposed yet.
        QVERIFY2(!ui_.find(part)->isVisibleTo(window_.get()), part);
    }
    // Looks at the folder common to all tests. Qt Test runs the slots in the order they are
    // declared, and this one comes first; a test that writes a record, declared ahead of it, would
    // make this fail.
    QVERIFY(fs::is_empty(folder_.path().toStdString()));
}

void LearnersTest::theFirstLearnerIsUnnamedAndEveryPartIsNamed() {
    openOwnRecord();
    // Opening alone creates the file, and the folders on the way to it, before any answer is
    // given.
    QVERIFY(fs::exists(file_));
    QCOMPARE(shownLearners(), QStringList{"Unnamed Learner"});
    QVERIFY(choice()->isVisible());
    QVERIFY(ui_.find("LearnerLabel")->isVisible());
    QCOMPARE(ui_.find<QLabel>("LearnerLabel")->buddy(), choice());
    QVERIFY(!ui_.find("RecordNotice")->isVisibleTo(window_.get()));
    // A screen reader names a list by its label, and hears the learner chosen.
    QCOMPARE(choice()->accessibleName(), QStringLiteral("Learner"));
    QCOMPARE(spokenName(choice()), QStringLiteral("Unnamed Learner"));
    QCOMPARE(spokenName(ui_.find("LearnerMenu")), QStringLiteral("Learners"));
    auto* menu = ui_.find<QMenu>("LearnerActions");
    QCOMPARE(ui_.find<QPushButton>("LearnerMenu")->menu(), menu);
    QStringList items;
    for (const QAction* item : menu->actions()) {
        // Joins object name and caption, ampersand included, so one comparison covers the entries,
        // their order and their access keys N, R and F.
        items << item->objectName() + '=' + item->text();
    }
    QCOMPARE(items, (QStringList{"NewLearner=&New Learner…", "RenameLearner=&Rename…",
                                 "ForgetLearner=&Forget This Learner…"}));
    // First in the reading order.
    choice()->setFocus();
    // Tab is sent to the widget that should hold the focus, then the new focus is compared: list,
    // menu button, exercise.
    QTest::keyClick(choice(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_.find("LearnerMenu"));
    QTest::keyClick(ui_.find("LearnerMenu"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_.find("Exercise"));
}

// They have a row of their own, above the choices, which take the window's width; a long
// name is shortened in the choice.
void LearnersTest::theLearnersNeverWidenTheWindow() {
    int widthWithout = 0;
    {
        // The measure is a window without a keeper, whose learner row is hidden. It is gone before
        // the second window is opened.
        PracticeWindow without(
            &player_, [] { return NoteNaming::English; }, kSeed);
        widthWithout = without.minimumSizeHint().width();
        QCOMPARE(without.width(), widthWithout);
    }
    openOwnRecord();
    QCOMPARE(window_->minimumSizeHint().width(), widthWithout);
    QCOMPARE(window_->width(), widthWithout);
    // Sixty characters is the longest name accepted, and W is a wide letter, so this is close to
    // the widest name possible. The list still returns it whole: what is shortened is the drawing,
    // not the text.
    addThroughTheMenu(QString(60, 'W'));
    QCOMPARE(choice()->currentText(), QString(60, 'W'));
    QCOMPARE(window_->minimumSizeHint().width(), widthWithout);
    QVERIFY(ui_.find("Learner")->geometry().top() < ui_.find("Exercise")->geometry().top());
}

void LearnersTest::learnersAreAddedRenamedAndChosen() {
    openOwnRecord();
    // Counts changes of the chosen learner: adding Ana makes 1, renaming her none, going back to
    // the first learner makes 2, and the cancelled dialog leaves it at 2.
    QSignalSpy changed(keeper_, &RecordKeeper::learnerChanged);
    // The blanks around the name are typed on purpose: list and record must hold "Ana" without
    // them.
    addThroughTheMenu(QStringLiteral("  Ana  "));
    QCOMPARE(shownLearners(), (QStringList{"Unnamed Learner", "Ana"}));
    QCOMPARE(choice()->currentText(), QStringLiteral("Ana"));
    // Index 1, because the unnamed learner made on opening stands at 0. The id is kept to show
    // that renaming changes the name and not the learner.
    const record::LearnerId ana = record().learners().at(1).id;
    QCOMPARE(keeper_->learner(), ana);
    QCOMPARE(changed.count(), 1);

    trigger("RenameLearner");
    auto* renaming = dialog<QInputDialog>("LearnerNameDialog");
    QVERIFY(renaming != nullptr);
    QCOMPARE(renaming->textValue(), QStringLiteral("Ana"));
    renaming->setTextValue(QStringLiteral("Ana María"));
    renaming->accept();
    QCOMPARE(shownLearners(), (QStringList{"Unnamed Learner", "Ana María"}));
    QCOMPARE(record().learners().at(1).name, "Ana María");
    QCOMPARE(keeper_->learner(), ana);

    // Chosen from the keyboard, as from the list.
    choice()->setFocus();
    // Ana María is the second entry, so one step up chooses the first.
    QTest::keyClick(choice(), Qt::Key_Up);
    QCOMPARE(keeper_->learner(), record().learners().at(0).id);
    QCOMPARE(changed.count(), 2);
    // A cancelled dialog changes nothing.
    trigger("NewLearner");
    dialog<QInputDialog>("LearnerNameDialog")->setTextValue(QStringLiteral("Ben"));
    dialog<QInputDialog>("LearnerNameDialog")->reject();
    QCOMPARE(record().learners().size(), 2U);
    QCOMPARE(changed.count(), 2);
}

void LearnersTest::namesAreTakenOrRefusedWithTheReason_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason"); // empty: taken
    const QString taken = QStringLiteral("Another learner is called “%1”.");
    const QString tooLong = QStringLiteral("A learner's name has at most 60 characters.");
    QTest::newRow("empty") << QString()
                           << "A learner's name needs at least one letter or sign "
                              "besides blanks.";
    QTest::newRow("blanks only") << " \t  "
                                 << "A learner's name needs at least one letter or sign "
                                    "besides blanks.";
    QTest::newRow("61 characters") << QString(61, 'a') << tooLong;
    // Sixty times é is 120 bytes in UTF-8, so a limit counted in bytes would refuse this name.
    // With the row above it pins the limit: 60 taken, 61 refused.
    QTest::newRow("60 characters, not bytes") << QString(60, QChar(0x00e9)) << QString();
    // Equal to the existing "Ben" after trimming, which shows that names are compared without
    // their outer blanks.
    QTest::newRow("taken") << "  Ben " << taken.arg("Ben");
    QTest::newRow("markup taken") << "<b>x</b>" << taken.arg("<b>x</b>");
    QTest::newRow("markup") << "<i>Zoë</i> & co" << QString();
}

void LearnersTest::namesAreTakenOrRefusedWithTheReason() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    openOwnRecord();
    // These two give the "taken" rows something to collide with. With the unnamed learner,
    // `before` holds three.
    addThroughTheMenu(QStringLiteral("Ben"));
    addThroughTheMenu(QStringLiteral("<b>x</b>"));
    const auto before = record().learners();

    trigger("NewLearner");
    auto* asking = dialog<QInputDialog>("LearnerNameDialog");
    QVERIFY(asking != nullptr);
    asking->setTextValue(typed);
    asking->accept();
    // An accepted name closes the dialog, becomes the chosen learner in its trimmed form and adds
    // exactly one to the record.
    if (reason.isEmpty()) {
        QVERIFY(dialog<QInputDialog>("LearnerNameDialog") == nullptr);
        QCOMPARE(choice()->currentText(), typed.trimmed());
        QCOMPARE(record().learners().size(), before.size() + 1);
        return;
    }
    QVERIFY(asking->isVisible()); // for correcting
    QCOMPARE(asking->textValue(), typed);
    QCOMPARE(record().learners(), before);
    bool told = false;
    for (const QLabel* label : asking->findChildren<QLabel*>()) {
        // With automatic text format a reason quoting <b>x</b> would show a bold x and hide the
        // signs that were typed.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The reason is put in front of the dialog's own prompt and ends with a line break, hence
        // the search for a label that starts with it.
        told = told || label->text().startsWith(reason + '\n');
    }
    QVERIFY2(told, qPrintable(reason));
    QCOMPARE(asking->findChild<QLineEdit*>("LearnerName")->accessibleDescription(), reason);
    // The combo shows a name as typed, markup and all.
    QVERIFY(shownLearners().contains("<b>x</b>"));
    // The refused dialog is still open and has to be closed before cleanup() looks for windows
    // left over.
    asking->reject();
}

void LearnersTest::forgettingSaysWhatGoesAndCancelIsTheDefault() {
    openOwnRecord();
    addThroughTheMenu(QStringLiteral("<b>Ana</b>"));
    const record::LearnerId ana = keeper_->learner();
    // Three answers go to Ana, who was chosen when she was added. The fourth, below, keeps the
    // learner that answerOf() gives it, so the question must say 3 and not 4.
    for (const char* given : {"major", "minor", "major"}) {
        record::Answer answer = test::answerOf(given);
        answer.learner = ana;
        QCOMPARE(record().recordAnswer(answer), record::Recorded::Written);
    }
    QCOMPARE(record().recordAnswer(test::answerOf("minor")), record::Recorded::Written);

    QMessageBox* asking = askToForget();
    QVERIFY(asking != nullptr);
    QCOMPARE(asking->text(), QStringLiteral("Forget the learner “<b>Ana</b>”?"));
    QCOMPARE(asking->informativeText(),
             QStringLiteral("This deletes the judged answers of “<b>Ana</b>” (3 in all) and their "
                            "review schedule from the practice record. This cannot be undone."));
    for (const QLabel* label : asking->findChildren<QLabel*>()) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(asking->defaultButton(), asking->button(QMessageBox::Cancel));
    // Return presses the default button, so a hasty keystroke keeps the learner; the two checks
    // after the wait show that nothing was deleted.
    QTest::keyClick(asking, Qt::Key_Return);
    QTRY_VERIFY(dialog<QMessageBox>("ForgetLearnerConfirmation") == nullptr);
    QCOMPARE(record().learners().size(), 2U);
    QCOMPARE(record().answers(ana, {0, 10'000}).size(), 3U);

    asking = askToForget();
    QVERIFY(asking != nullptr);
    QTest::mouseClick(asking->findChild<QPushButton*>("Forget"), Qt::LeftButton);
    QTRY_VERIFY(dialog<QMessageBox>("ForgetLearnerConfirmation") == nullptr);
    QCOMPARE(shownLearners(), QStringList{"Unnamed Learner"});
    // The keeper must not go on pointing at the forgotten learner: the one that remains is chosen
    // instead.
    QCOMPARE(keeper_->learner(), record().learners().front().id);
    QVERIFY(record().answers(ana, {0, 10'000}).empty());
    // The fourth answer is still there, so forgetting removed Ana's answers and no one else's.
    QCOMPARE(record().answers(keeper_->learner(), {0, 10'000}).size(), 1U);
}

void LearnersTest::forgettingTheLastLearnerLeavesAnUnnamedOne() {
    openOwnRecord();
    // Renamed first, so that an "Unnamed Learner" at the end can only be a new one and not the old
    // one left in place.
    trigger("RenameLearner");
    dialog<QInputDialog>("LearnerNameDialog")->setTextValue(QStringLiteral("Cleo"));
    dialog<QInputDialog>("LearnerNameDialog")->accept();
    QCOMPARE(shownLearners(), QStringList{"Cleo"});
    QMessageBox* asking = askToForget();
    QVERIFY(asking != nullptr);
    QVERIFY(asking->informativeText().contains("the judged answers of “Cleo” (0 in all)"));
    QTest::mouseClick(asking->findChild<QPushButton*>("Forget"), Qt::LeftButton);
    QCOMPARE(shownLearners(), QStringList{"Unnamed Learner"});
    QCOMPARE(record().learners().size(), 1U);
    QCOMPARE(keeper_->learner(), record().learners().front().id);
}

void LearnersTest::makeNewerRecord() const {
    {
        // The inner block closes the record before the file is opened again below. Opening makes
        // the unnamed learner, so Ana becomes the second.
        record::Record made(file_);
        QCOMPARE(made.addLearner("Ana").problem, record::NameProblem::None);
    }
    // One above the schema version this program knows is enough for the file to count as a newer
    // program's.
    SQLite::Database(file_, SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(record::schemaVersion() + 1));
}

void LearnersTest::aRecordThatCannotBeChangedSaysSo() {
    makeNewerRecord();
    openOwnRecord();
    const auto before = record().learners();
    trigger("NewLearner");
    auto* asking = dialog<QInputDialog>("LearnerNameDialog");
    QVERIFY(asking != nullptr);
    asking->setTextValue(QStringLiteral("Ben"));
    asking->accept();
    // The dialog stays open as it does for a refused name, with the reason in front of the prompt.
    QVERIFY(asking->isVisible());
    QVERIFY(asking->labelText().startsWith("The practice record cannot be changed now.\n"));
    asking->reject();

    QMessageBox* confirming = askToForget();
    QVERIFY(confirming != nullptr);
    QTest::mouseClick(confirming->findChild<QPushButton*>("Forget"), Qt::LeftButton);
    // The confirmation appears even for a record that cannot be changed; the refusal comes after
    // Forget is pressed, in a box of its own.
    auto* told = dialog<QMessageBox>("LearnerNotForgotten");
    QVERIFY(told != nullptr);
    QCOMPARE(told->text(), QStringLiteral("“Unnamed Learner” is not forgotten: the practice "
                                          "record cannot be changed now."));
    QCOMPARE(record().learners(), before);
    QCOMPARE(shownLearners(), (QStringList{"Unnamed Learner", "Ana"}));
    told->accept();
}

void LearnersTest::theOpeningIsToldOnceInTheWindow_data() {
    QTest::addColumn<QString>("made"); // what the file is before the window opens
    QTest::addColumn<QString>("told"); // how the notice begins; empty: none
    QTest::newRow("new") << ""
                         << "";
    QTest::newRow("unreadable") << "garbage"
                                << "The practice record could not be read. It was put aside "
                                   "as ";
    QTest::newRow("newer") << "newer"
                           << "The practice record was written by a newer version of Tonalith.";
    QTest::newRow("not writable") << "folder is a file"
                                  << "The practice record cannot be written now.";
}

void LearnersTest::theOpeningIsToldOnceInTheWindow() {
    QFETCH(QString, made);
    QFETCH(QString, told);
    // Goes up two levels, to the test's folder, and leaves the row's folder unmade: the "not
    // writable" row needs that very name for a plain file.
    fs::create_directories(file_.parent_path().parent_path());
    if (made == "garbage") {
        fs::create_directories(file_.parent_path());
        // An SQLite file starts with a fixed header text, which a run of x does not have, so the
        // file cannot be read as a database.
        test::writeFile(file_, std::string(8192, 'x'));
    } else if (made == "newer") {
        makeNewerRecord();
    } else if (made == "folder is a file") {
        // With a file standing where the folder should be, record.sqlite cannot be created inside
        // it.
        test::writeFile(file_.parent_path(), "in the way");
    }
    openOwnRecord();
    auto* notice = ui_.find<QLabel>("RecordNotice");
    if (told.isEmpty()) {
        QVERIFY(!notice->isVisibleTo(window_.get()));
        return;
    }
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().startsWith(told), qPrintable(notice->text()));
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    QVERIFY(!notice->accessibleDescription().isEmpty());
    // The tool tip holds the description in escaped form, so signs such as < in a system message
    // or path appear as they are.
    QVERIFY(notice->toolTip().contains(notice->accessibleDescription().toHtmlEscaped()));
    // A screen reader hears the notice's words, and the system's as its description.
    QCOMPARE(spokenName(notice), notice->text());
    if (made == "garbage") {
        // The notice must give the name the old file now has, and that file must exist: unreadable
        // data is moved aside, not deleted.
        const auto aside = QString::fromStdString(record().openReport().setAsideAs.string());
        QVERIFY(notice->text().contains(aside));
        QVERIFY(fs::exists(aside.toStdString()));
    }
    if (made == "newer") {
        QCOMPARE(shownLearners(), (QStringList{"Unnamed Learner", "Ana"}));
    }
    // Told in the window, not in a box that waits for an answer.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void LearnersTest::aRecordThatCouldNotBeWrittenSaysWhenItIsWrittenAgain() {
    fs::create_directories(file_.parent_path().parent_path());
    // A plain file takes the place of the record's folder until the test removes it, so the record
    // cannot be written at first but can be later.
    test::writeFile(file_.parent_path(), "in the way");
    openOwnRecord();
    auto* notice = ui_.find<QLabel>("RecordNotice");
    const QString kept = notice->text();
    QVERIFY(kept.startsWith("The practice record cannot be written now."));
    QCOMPARE(record().recordAnswer(test::answerOf("major")), record::Recorded::KeptInMemory);
    keeper_->tryWritingKept();
    // A retry while the obstacle is still there fails quietly: the notice keeps its words and does
    // not claim success.
    QCOMPARE(notice->text(), kept);

    fs::remove(file_.parent_path());
    // The same call now succeeds without the window being opened again, making the folder and
    // writing what was kept.
    keeper_->tryWritingKept();
    QCOMPARE(notice->text(), QStringLiteral("The practice record can be written again: the "
                                            "answers kept in memory have been written."));
    QVERIFY(notice->accessibleDescription().isEmpty());
    QCOMPARE(record().answersKept(), 0U);
    // One answer was given and one is read back: none lost, and none written twice by the two
    // attempts.
    QCOMPARE(record().answers(1, {0, 10'000}).size(), 1U);
}

// Supplies main(), which runs the private slots. The .moc file is included below because the
// Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(LearnersTest)
#include "tst_learners.moc"
