#pragma once

// What became of the practice record on opening, told once in a line under the choices
// rather than in a box that stops the learner: a file set aside, a newer program's file,
// or a folder or disk that refuses writing for now.

#include "record/RecordTypes.h"

#include <QString>

class QLabel;

namespace tonalith {

class RecordKeeper;

// Empty when the record opened as it should.
[[nodiscard]] QString recordNoticeText(const record::OpenReport& report);
[[nodiscard]] QString writingWorksAgainText();

// Shows the notice in `notice`, with the system's words as its tooltip and description,
// and says so when a record that could not be written writes again.
void showRecordNotice(QLabel* notice, RecordKeeper& keeper);

} // namespace tonalith
