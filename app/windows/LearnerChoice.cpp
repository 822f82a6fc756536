/*
 * Lists the practice record's learners in a combo box, asks for names in a dialog, and adds,
 * renames or forgets learners through a menu. Changes go straight to the record; on success the
 * list is rebuilt from it, and the row selected is the one whose id the keeper reports. The name
 * dialog does no checking of its own: it calls a function that tries the change and stays open
 * while that returns a problem. Dialogs and message boxes are opened without waiting, so the work
 * after an answer sits in callbacks.
 */
#include "app/windows/LearnerChoice.h"

#include "app/windows/RecordKeeper.h"
#include "record/LearnerName.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <limits>

namespace tonalith {

namespace {

// Multiplied by the font's average character width, so it is a width on screen and not a limit on
// what can be typed.
constexpr int kNameWidth = 45;       // characters
constexpr int kShownNameLength = 24; // characters
constexpr record::Period kAllTime{0, std::numeric_limits<record::Millis>::max()};

// Qt guesses at markup in a label's text; a learner's name is never markup.
void showPlainText(QWidget* dialog) {
    // Only labels that already exist are reached, so this must run after the texts are set: a
    // message box makes the label for its informative text only when it gets one.
    for (auto* label : dialog->findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

LearnerNameDialog::LearnerNameDialog(QWidget* parent, const Asked& asked,
                                     std::function<record::NameProblem(const std::string&)> tryName)
    : QInputDialog(parent), prompt_(asked.prompt), tryName_(std::move(tryName)) {
    setObjectName(QStringLiteral("LearnerNameDialog"));
    // The code that opens the dialog keeps no pointer to it; closing frees it. A refused name does
    // not get that far, so the dialog lives on for the next try.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(asked.title);
    setAccessibleName(asked.title);
    setInputMode(QInputDialog::TextInput);
    setLabelText(asked.prompt);
    setTextValue(asked.name);
    showPlainText(this);
    if (auto* edit = findChild<QLineEdit*>()) {
        edit->setObjectName(QStringLiteral("LearnerName"));
        edit->setAccessibleName(tr("Learner's name"));
        // Room for a long name and for the longest reason a name is refused.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kNameWidth);
    }
}

// OK and Enter end here with Accepted, and the name is tried before the dialog closes. By the time
// the base class is called, the change is already made; cancelling skips the attempt.
void LearnerNameDialog::done(int result) {
    if (result == QDialog::Accepted) {
        const record::NameProblem problem = tryName_(textValue().toStdString());
        if (problem != record::NameProblem::None) {
            refuse(problem);
            return;
        }
    }
    QInputDialog::done(result);
}

// The reason goes above the name, and to a screen reader, which reads it with the name.
void LearnerNameDialog::refuse(record::NameProblem problem) {
    const QString trimmed = fromUtf8(record::trimmedName(textValue().toStdString()));
    const QString reason = LearnerChoice::refusal(problem, trimmed);
    // Built from the prompt kept at the start, not from the label's present text, so a second
    // refusal replaces the first reason instead of piling up above it.
    setLabelText(reason + QLatin1Char('\n') + prompt_);
    showPlainText(this);
    if (auto* edit = findChild<QLineEdit*>()) {
        edit->setAccessibleDescription(reason);
        edit->setFocus();
        edit->selectAll();
        QAccessibleEvent changed(edit, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Owned by the combo box and deleted with it. The keeper is held by reference and must outlive
// this object.
LearnerChoice::LearnerChoice(QComboBox* choice, QPushButton* menuButton, RecordKeeper& keeper)
    : QObject(choice), choice_(choice), menuButton_(menuButton), keeper_(keeper) {
    // A long name is shortened in the choice rather than widen the window.
    choice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice_->setMinimumContentsLength(kShownNameLength);
    buildMenu();
    fill();
    // Qt emits activated only when the user picks a row, so selecting one from code in fill never
    // chooses a learner here.
    connect(choice_, &QComboBox::activated, this, [this](int index) {
        keeper_.chooseLearner(choice_->itemData(index).value<record::LearnerId>());
    });
    connect(&keeper_, &RecordKeeper::learnerChanged, this, &LearnerChoice::fill);
    choice_->show();
    menuButton_->show();
}

// For display only: the rename dialog starts its field with the stored name, so a learner without
// one gets an empty field and not these words.
QString LearnerChoice::shownName(const record::Learner& learner) {
    return learner.name.empty() ? tr("Unnamed Learner") : fromUtf8(learner.name);
}

// Only Taken uses the name. None, which has nothing to explain, gives an empty string.
QString LearnerChoice::refusal(record::NameProblem problem, const QString& name) {
    using record::NameProblem;
    switch (problem) {
    case NameProblem::None:
        break;
    case NameProblem::Empty:
        return tr("A learner's name needs at least one letter or sign besides blanks.");
    case NameProblem::TooLong:
        return tr("A learner's name has at most %1 characters.")
            .arg(static_cast<int>(record::kLongestName));
    case NameProblem::Taken:
        return tr("Another learner is called “%1”.").arg(name);
    case NameProblem::UnknownLearner:
        return tr("This learner is no longer in the practice record.");
    case NameProblem::NotWritable:
        return tr("The practice record cannot be changed now.");
    }
    return {};
}

// The learner forgotten is gone from the choice, which then shows the first one left.
void LearnerChoice::fill() {
    const auto learners = keeper_.record()->learners();
    // Silences the combo box alone while its rows are replaced; the keeper's signals still get
    // through.
    const QSignalBlocker quiet(choice_);
    choice_->clear();
    for (const record::Learner& learner : learners) {
        choice_->addItem(shownName(learner), QVariant::fromValue(learner.id));
    }
    // The id is looked up, not the text, as names may look alike. An id not listed gives -1; with
    // no learners at all, that -1 leaves nothing selected.
    const int chosen = choice_->findData(QVariant::fromValue(keeper_.learner()));
    if (chosen < 0 && !learners.empty()) {
        keeper_.chooseLearner(learners.front().id); // fills again
        return;
    }
    choice_->setCurrentIndex(chosen);
}

void LearnerChoice::buildMenu() {
    auto* menu = new QMenu(menuButton_);
    menu->setObjectName(QStringLiteral("LearnerActions"));
    // Copied once, so the button needs its accessible name before this object is made.
    menu->setAccessibleName(menuButton_->accessibleName());
    const auto add = [&](const char* name, const QString& text, auto action) {
        QAction* item = menu->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, action);
    };
    add("NewLearner", tr("&New Learner…"), &LearnerChoice::askNewLearner);
    add("RenameLearner", tr("&Rename…"), &LearnerChoice::askNewName);
    add("ForgetLearner", tr("&Forget This Learner…"), &LearnerChoice::askToForget);
    menuButton_->setMenu(menu);
}

void LearnerChoice::askNewLearner() {
    const auto add = [this](const std::string& name) {
        const record::AddedLearner added = keeper_.record()->addLearner(name);
        // The new learner is chosen before the list is filled, because fill selects whichever
        // learner the keeper has by then.
        if (added.problem == record::NameProblem::None) {
            keeper_.chooseLearner(added.id);
            fill();
        }
        return added.problem;
    };
    auto* dialog = new LearnerNameDialog(
        window(), {.title = tr("New Learner"), .prompt = tr("The new learner's name:"), .name = {}},
        add);
    dialog->open();
}

void LearnerChoice::askNewName() {
    const record::Learner learner = chosen();
    // The id is fixed when the dialog opens, so the name goes to the learner the prompt mentions
    // even if another is chosen meanwhile. The keeper's choice stays as it is, so the list is
    // refilled here to show the new name.
    const auto rename = [this, renamed = learner.id](const std::string& name) {
        const record::NameProblem problem = keeper_.record()->renameLearner(renamed, name);
        if (problem == record::NameProblem::None) {
            fill();
        }
        return problem;
    };
    auto* dialog =
        new LearnerNameDialog(window(),
                              {.title = tr("Rename Learner"),
                               .prompt = tr("The new name of “%1”:").arg(shownName(learner)),
                               .name = fromUtf8(learner.name)},
                              rename);
    dialog->open();
}

// Says what goes, and that it cannot come back; Cancel is what Enter presses.
void LearnerChoice::askToForget() {
    // Learner, name and count are taken once, so a confirmation applies to the learner described
    // in the box.
    const record::LearnerId learner = keeper_.learner();
    const QString name = shownName(chosen());
    const auto answers = static_cast<int>(keeper_.record()->answers(learner, kAllTime).size());
    auto* box =
        new QMessageBox(QMessageBox::Warning, tr("Forget Learner"),
                        tr("Forget the learner “%1”?").arg(name), QMessageBox::NoButton, window());
    box->setObjectName(QStringLiteral("ForgetLearnerConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(box->windowTitle());
    // Both values go in with one call, which leaves a name's own percent signs alone. A learner
    // called “%2” with 12 answers reads “%2” (12 in all); two chained calls would put 12 in place
    // of the name as well.
    box->setInformativeText(tr("This deletes the judged answers of “%1” (%2 in all) and their "
                               "review schedule from the practice record. This cannot be undone.")
                                .arg(name, QString::number(answers)));
    QPushButton* forgetting = box->addButton(tr("&Forget"), QMessageBox::DestructiveRole);
    forgetting->setObjectName(QStringLiteral("Forget"));
    QPushButton* keeping = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(keeping);
    // Escape and closing the box count as Cancel, which has no handler and so deletes nothing.
    box->setEscapeButton(keeping);
    showPlainText(box);
    connect(forgetting, &QPushButton::clicked, this,
            [this, learner, name] { forget(learner, name); });
    box->open();
}

// No successor is chosen here: fill does that when the keeper's learner is no longer listed. If
// the record refuses, the list stays as it was and a message says so.
void LearnerChoice::forget(record::LearnerId learner, const QString& name) {
    if (keeper_.record()->forgetLearner(learner)) {
        fill();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, tr("Forget Learner"),
                                tr("“%1” is not forgotten: the practice record cannot be "
                                   "changed now.")
                                    .arg(name),
                                QMessageBox::Ok, window());
    box->setObjectName(QStringLiteral("LearnerNotForgotten"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(box->windowTitle());
    showPlainText(box);
    box->open();
}

record::Learner LearnerChoice::chosen() const {
    for (const record::Learner& learner : keeper_.record()->learners()) {
        if (learner.id == keeper_.learner()) {
            return learner;
        }
    }
    // When the keeper's id is not in the record, callers still get that id, with no name, and show
    // it as an unnamed learner.
    return {.id = keeper_.learner(), .name = {}, .created = 0};
}

QWidget* LearnerChoice::window() const {
    return choice_->window();
}

} // namespace tonalith
