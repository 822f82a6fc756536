/*
 * Turns the report left by opening the practice record into a line of text on a label. An empty
 * text means there is nothing to tell, and the label is then left untouched. Only the not-writable
 * notice changes later, when the keeper signals that writing works again.
 */
#include "app/windows/RecordNotice.h"

#include "app/windows/RecordKeeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

namespace tonalith {

namespace {

// Tooltips guess at markup; the system's words may hold a path with any character.
QString plainTip(const QString& text) {
    // The paragraph tag settles the guess as rich text, and escaping keeps the words literal:
    // "a<b" becomes "a&lt;b" and is shown as "a<b".
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

QString recordNoticeText(const record::OpenReport& report) {
    using record::OpenProblem;
    switch (report.problem) {
    case OpenProblem::None:
        break;
    case OpenProblem::SetAside:
        return QCoreApplication::translate(
                   "RecordNotice", "The practice record could not be read. It was put aside as %1, "
                                   "and a new one was begun.")
            .arg(QDir::toNativeSeparators(QString::fromStdString(report.setAsideAs.string())));
    case OpenProblem::NewerVersion:
        return QCoreApplication::translate(
            "RecordNotice", "The practice record was written by a newer version of Tonalith. "
                            "It is shown as it is, but the answers of this sitting are not kept.");
    case OpenProblem::NotWritable:
        return QCoreApplication::translate(
            "RecordNotice", "The practice record cannot be written now. Your answers are kept in "
                            "memory and written as soon as it can be.");
    }
    return {};
}

QString writingWorksAgainText() {
    return QCoreApplication::translate(
        "RecordNotice", "The practice record can be written again: the answers kept in memory "
                        "have been written.");
}

void showRecordNotice(QLabel* notice, RecordKeeper& keeper) {
    // The keeper must hold an opened record here: record() is null before open() or without a
    // file.
    const record::OpenReport& report = keeper.record()->openReport();
    const QString text = recordNoticeText(report);
    if (text.isEmpty()) {
        return;
    }
    const QString details = QString::fromStdString(report.details);
    notice->setText(text);
    notice->setToolTip(plainTip(details));
    notice->setAccessibleDescription(details);
    notice->show();
    // The keeper can also signal after a later write failure; without this return, that would
    // replace the name of a file set aside.
    if (report.problem != record::OpenProblem::NotWritable) {
        return;
    }
    // With the label as context, the connection ends when it is destroyed, so the captured pointer
    // never outlives it.
    QObject::connect(&keeper, &RecordKeeper::writingWorksAgain, notice, [notice] {
        notice->setText(writingWorksAgainText());
        notice->setToolTip({});
        notice->setAccessibleDescription({});
    });
}

} // namespace tonalith
