#pragma once

// Who practises: the learners of the practice record in a choice, oldest first, and a menu
// that adds, renames and forgets them. Names come from a file anyone can edit, so they are
// shown as plain text everywhere.

#include "record/RecordTypes.h"

#include <QInputDialog>
#include <QObject>
#include <functional>
#include <string>

class QComboBox;
class QPushButton;

namespace tonalith {

class RecordKeeper;

// Asks for a learner's name; a name the record refuses leaves it open, with the reason
// above the name typed, for correcting.
class LearnerNameDialog : public QInputDialog {
    Q_OBJECT

  public:
    struct Asked {
        QString title;
        QString prompt;
        QString name; // the name the field begins with
    };
    // `tryName` gives the name typed to the record, which takes it or says why not.
    LearnerNameDialog(QWidget* parent, const Asked& asked,
                      std::function<record::NameProblem(const std::string&)> tryName);

    void done(int result) override;

  private:
    void refuse(record::NameProblem problem);

    QString prompt_;
    std::function<record::NameProblem(const std::string&)> tryName_;
};

class LearnerChoice : public QObject {
    Q_OBJECT

  public:
    // Fills `choice` and gives `menuButton` its menu; both are shown from now on.
    LearnerChoice(QComboBox* choice, QPushButton* menuButton, RecordKeeper& keeper);

    // The learner the record begins with has no name until given one.
    [[nodiscard]] static QString shownName(const record::Learner& learner);
    // Why a name typed (`name`, trimmed) was refused.
    [[nodiscard]] static QString refusal(record::NameProblem problem, const QString& name);

  private:
    void fill();
    void buildMenu();
    void askNewLearner();
    void askNewName();
    void askToForget();
    void forget(record::LearnerId learner, const QString& name);
    [[nodiscard]] record::Learner chosen() const;
    [[nodiscard]] QWidget* window() const;

    QComboBox* choice_;
    QPushButton* menuButton_;
    RecordKeeper& keeper_;
};

} // namespace tonalith
