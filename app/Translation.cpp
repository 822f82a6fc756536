/*
 * Finds the program's texts in the user's language through Qt's translators. A translation has to
 * be installed first, since the naming of notes and the spoken words are looked up at the moment
 * of the call and are not refreshed here later.
 */
#include "app/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tonalith {

namespace {

std::string local(const char* english) {
    return QCoreApplication::translate(kTextContext, english).toStdString();
}

} // namespace

QTranslator* installTranslation(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    // Qt tries names from the specific to the general, such as tonalith_de_AT before tonalith_de.
    // On failure the unique_ptr deletes the translator.
    if (!translator->load(locale, QStringLiteral("tonalith"), QStringLiteral("_"),
                          QStringLiteral(":/i18n"))) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    // From here the application, its parent, owns the translator.
    return translator.release();
}

NoteNaming namingOfLanguage() {
    // The translators name their language; with none installed this is English.
    const QString language =
        QCoreApplication::translate("Tonalith", "en", "the language code of this translation");
    // The match is exact; any other code falls through to English naming.
    if (language == QLatin1String("de")) {
        return NoteNaming::German;
    }
    if (language == QLatin1String("fr") || language == QLatin1String("es")) {
        return NoteNaming::FixedDo;
    }
    return NoteNaming::English;
}

QString translated(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // translate() needs a terminated string, which a view doesn't promise, hence the copy.
    const std::string source(text);
    return QCoreApplication::translate(kTextContext, source.c_str());
}

// QT_TRANSLATE_NOOP only marks a text for extraction; local() looks it up. The alterations run
// from double flat to double sharp, with a natural's empty word in the middle.
SpokenLanguage::SpokenLanguage(NoteNaming naming)
    : alterations_{local(QT_TRANSLATE_NOOP("Tonalith", " double flat")),
                   local(QT_TRANSLATE_NOOP("Tonalith", " flat")), std::string{},
                   local(QT_TRANSLATE_NOOP("Tonalith", " sharp")),
                   local(QT_TRANSLATE_NOOP("Tonalith", " double sharp"))},
      marked_(local(QT_TRANSLATE_NOOP("Tonalith", " marked"))),
      noKeysMarked_(local(QT_TRANSLATE_NOOP("Tonalith", "no keys marked"))),
      noNotes_(local(QT_TRANSLATE_NOOP("Tonalith", "no notes"))) {
    words_.naming = naming;
    for (std::size_t i = 0; i < alterations_.size(); ++i) {
        words_.alterations.at(i) = alterations_.at(i);
    }
    words_.marked = marked_;
    words_.noKeysMarked = noKeysMarked_;
    words_.noNotes = noNotes_;
}

} // namespace tonalith
