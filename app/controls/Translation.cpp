/*
 * Loads the learner's translation and passes texts through it. installTranslation() has to come
 * first: the other functions ask whatever translator is installed when they run, and a
 * SpokenLanguage keeps the words it got at its construction. Where no translation is found, Qt
 * hands back the source text.
 */
#include "app/controls/Translation.h"

#include "notation/Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tonalith {

namespace {

std::string spoken(std::string_view english) {
    return translated(english, text_context::kSpokenWords).toStdString();
}

} // namespace

QTranslator* installTranslation(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("tonalith"), QStringLiteral("_"),
                          QStringLiteral(":/i18n"))) {
        // The unique_ptr deletes the unused translator here; once installed, it is left to its
        // parent, the application.
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

NoteNaming namingOfLanguage() {
    // The translators name their language; with none installed this is English.
    const QString language =
        QCoreApplication::translate("Tonalith", "en", "the language code of this translation");
    if (language == QLatin1String("de")) {
        return NoteNaming::German;
    }
    if (language == QLatin1String("fr") || language == QLatin1String("es")) {
        return NoteNaming::FixedDo;
    }
    // A further language gets English names until it is added above.
    return NoteNaming::English;
}

QString translated(std::string_view text, const char* context) {
    if (text.empty()) {
        return {};
    }
    // translate() reads up to a terminating zero, which a string_view does not promise.
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}

SpokenLanguage::SpokenLanguage(NoteNaming naming)
    : marked_(spoken(SpokenWords{}.marked)), noKeysMarked_(spoken(SpokenWords{}.noKeysMarked)),
      noNotes_(spoken(SpokenWords{}.noNotes)) {
    const SpokenWords english;
    words_.naming = naming;
    for (std::size_t i = 0; i < alterations_.size(); ++i) {
        alterations_.at(i) = spoken(english.alterations.at(i));
        words_.alterations.at(i) = alterations_.at(i);
    }
    // words_ borrows from the strings beside it, so they are filled first and must live as long; a
    // copied object would borrow from its source.
    words_.marked = marked_;
    words_.noKeysMarked = noKeysMarked_;
    words_.noNotes = noNotes_;
}

} // namespace tonalith
