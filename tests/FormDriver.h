#pragma once

// Drives the core the way the window does: set a control as the user would, then raise
// its handler.

#include "MainForm.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <string_view>

namespace tonalith::test {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline MainForm loadedForm() {
    MainForm form;
    form.Form_Load();
    return form;
}

inline void setMinor(MainForm& form, bool ticked) {
    form.controls.Minor = ticked;
    form.Minor_Click();
}

inline void setSevenths(MainForm& form, bool ticked) {
    form.controls.Enable7 = ticked;
    form.Enable7_Click();
}

inline void selectSeventh(MainForm& form, SeventhOption option) {
    form.controls.sevenths = option;
    if (option == SeventhOption::Seventh) {
        form.Seventh_Click();
    } else {
        form.Maj7_Click();
    }
}

// Opens a key list and picks an entry, as a user does.
inline void chooseFromKey(MainForm& form, std::int16_t position) {
    form.Combo1_DropDown();
    form.controls.Combo1.select(position);
    form.Combo1_Click();
}

inline void chooseToKey(MainForm& form, std::int16_t position) {
    form.Combo2_DropDown();
    form.controls.Combo2.select(position);
    form.Combo2_Click();
}

inline QStringList visibleMarks(const MainForm& form) {
    QStringList names;
    for (int i = 0; i < kMarkCount; ++i) {
        const auto mark = static_cast<Mark>(i);
        if (form.controls.marks.isVisible(mark)) {
            names << qs(markName(mark));
        }
    }
    names.sort();
    return names;
}

// Where each name is drawn: keyboard marker, staff head and accidental sign.
inline const QMap<QString, QStringList> kDrawnAs = {
    {"A", {"ANote", "AStaff"}},
    {"Bb", {"AsharpNote", "BStaff", "BF"}},
    {"B", {"BNote", "BStaff"}},
    {"C", {"Cnote", "CStaff"}},
    {"C#", {"CsharpNote", "CStaff", "CS"}},
    {"D", {"Dnote", "Dstaff"}},
    {"Eb", {"DsharpNote", "Dstaff", "DS"}},
    {"E", {"Enote", "EStaff"}},
    {"F", {"FNote", "FStaff"}},
    {"F#", {"FsharpNote", "FStaff", "FS"}},
    {"G", {"GNote", "GStaff"}},
    {"G#", {"Gsharpnote", "GStaff", "GS"}},
};

// The sorted names of the elements that draw these notes.
inline QStringList drawn(const QStringList& notes) {
    QStringList marks;
    for (const QString& note : notes) {
        for (const QString& mark : kDrawnAs.value(note)) {
            if (!marks.contains(mark)) {
                marks << mark;
            }
        }
    }
    marks.sort();
    return marks;
}

// Note captions are written here with single blanks; the window uses three.
inline QString spaced(const QString& notes) {
    return notes.split(' ', Qt::KeepEmptyParts).join(QStringLiteral("   "));
}

} // namespace tonalith::test
