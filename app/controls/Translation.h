#pragma once

// The program's texts in the learner's language, and the note names their classrooms use.

#include "notation/Descriptions.h"
#include "notation/NoteNamer.h"

#include <QString>
#include <array>
#include <string>
#include <string_view>

class QLocale;
class QTranslator;

namespace tonalith {

// The context of every text marked in the windows' tables and in the core, which have no
// class of their own to name one.
inline constexpr const char* kTextContext = "Tonalith";

// Installs the translation of the first of the locale's languages that the program speaks
// and returns it (the application owns it). The system's locale lists them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG. English has no translation: nothing is installed.
QTranslator* installTranslation(const QLocale& locale);

// The note names taught where the installed translation is spoken: German names for
// German, fixed do for French and Spanish, English otherwise.
[[nodiscard]] NoteNaming namingOfLanguage();

// A text from a table or the core, in the learner's language: translated in its context,
// the windows' own when none is given (see notation/Texts.h).
[[nodiscard]] QString translated(std::string_view text, const char* context = kTextContext);

// The words of the spoken descriptions in the learner's language, kept for the core to
// borrow.
class SpokenLanguage {
  public:
    explicit SpokenLanguage(NoteNaming naming = NoteNaming::English);
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
    SpokenLanguage(SpokenLanguage&&) = delete;
    SpokenLanguage& operator=(SpokenLanguage&&) = delete;
    ~SpokenLanguage() = default;

    [[nodiscard]] const SpokenWords& words() const { return words_; }

  private:
    std::array<std::string, 2 * kMaxAlteration + 1> alterations_;
    std::string marked_;
    std::string noKeysMarked_;
    std::string noNotes_;
    SpokenWords words_;
};

} // namespace tonalith
