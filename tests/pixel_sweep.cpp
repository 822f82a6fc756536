// The main window drawn for every chord, in both spellings, in every language and naming
// tradition, so that a change meant to leave the window as it is can be shown to do so.
//
//   pixel_sweep save DIR       writes one PNG a picture into DIR
//   pixel_sweep compare DIR    compares each picture with the one saved; prints every one
//                              that differs and the largest difference of any channel
//
// The scale is QT_SCALE_FACTOR's: run it once per scale, into a folder per scale. The
// transposition panel is open and moves each chord from C to E, so its captions are drawn
// too.

#include "app/controls/ChordWords.h"
#include "app/controls/KeyCombo.h"
#include "app/controls/Translation.h"
#include "app/windows/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QRadioButton>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cstdlib>

using namespace tonalith;

namespace {

// Major, minor, 7, Maj7, m7, mMaj7: Minor ticked, Enable Sevenths ticked, Major 7th chosen.
struct Kind {
    bool minor;
    bool sevenths;
    // Read only when sevenths is true; for a triad its value has no effect.
    bool majorSeventh;
};
// The index in this array is the last part of each picture's name, so a new order would compare
// pictures of different chords with each other. Index 3, {false, true, true}, is Maj7.
constexpr std::array<Kind, 6> kKinds = {{{false, false, false},
                                         {true, false, false},
                                         {false, true, false},
                                         {false, true, true},
                                         {true, true, false},
                                         {true, true, true}}};
constexpr std::array kLanguages = {"en", "de", "fr", "es"};
constexpr std::array kNamings = {"NamesEnglish", "NamesGerman", "NamesFixedDo"};
constexpr int kFromC = 3;
constexpr int kToE = 7;

// qFatal ends the program when the name is unknown, so callers use the result without checking it.
template <typename T> T* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

// Uses click() because setChecked() would not emit clicked(). A click flips the box, hence the
// check of its state first.
void setTicked(QAbstractButton* box, bool ticked) {
    if (box->isChecked() != ticked) {
        box->click();
    }
}

// setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice made by the user,
// so the signal is emitted by hand after the index is set.
void chooseKey(KeyCombo* keys, int position) {
    keys->showPopup();
    keys->hidePopup();
    keys->setCurrentIndex(position);
    emit keys->activated(position);
}

void showChord(const QWidget& window, int root, const Kind& kind) {
    control<QAbstractButton>(window, qPrintable(rootButtonObjectName(keyAt(root))))->click();
    setTicked(control<QCheckBox>(window, "Minor"), kind.minor);
    setTicked(control<QCheckBox>(window, "Enable7"), kind.sevenths);
    // For a triad neither radio button is clicked, so an earlier choice can carry over: the mMaj7
    // that ends one root clicks Maj7 just before the next root's major triad. The order of the
    // sweep is therefore part of what the pictures show.
    if (kind.sevenths) {
        control<QRadioButton>(window, kind.majorSeventh ? "Maj7" : "Seventh")->click();
    }
    QApplication::processEvents();
}

// One object serves the whole run, so the counts cover all languages together. They change only
// when comparing.
class Sweep {
  public:
    Sweep(QString folder, bool saving) : folder_(std::move(folder)), saving_(saving) {}

    void picture(QWidget& window, const QString& name) {
        const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
        if (saving_) {
            shot.save(path);
            return;
        }
        // A file that cannot be read gives a null image, whose size differs from the shot's, so a
        // missing picture is reported as a difference of 256. Both images are brought to the same
        // format before their pixels are compared.
        const QImage before = QImage(path).convertToFormat(QImage::Format_RGB32);
        ++compared_;
        const int difference = differenceOf(before, shot);
        if (difference != 0) {
            ++differing_;
            largest_ = std::max(largest_, difference);
            QTextStream(stdout) << "differs: " << name << " by " << difference << '\n';
        }
    }

    [[nodiscard]] int report() const {
        if (!saving_) {
            QTextStream(stdout) << compared_ << " compared, " << differing_
                                << " differ, largest difference " << largest_ << '\n';
        }
        return differing_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

  private:
    // The largest gap in any one channel of any pixel: (10, 20, 30) against (12, 20, 25) gives 5.
    // Channels differ by at most 255, so 256 can only mean that the sizes differ.
    static int differenceOf(const QImage& before, const QImage& after) {
        if (before.size() != after.size()) {
            return 256;
        }
        int largest = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = before.pixel(x, y);
                const QRgb b = after.pixel(x, y);
                largest =
                    std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
            }
        }
        return largest;
    }

    QString folder_;
    bool saving_;
    int compared_ = 0;
    int differing_ = 0;
    int largest_ = 0;
};

// Builds a new window for each language, after the translator is installed. Each root gives 3
// namings x 2 spellings x 6 kinds = 36 pictures.
void sweepWindow(Sweep& sweep, const QString& prefix) {
    MainWindow window;
    window.show();
    control<QAbstractButton>(window, "Command1")->click();
    chooseKey(control<KeyCombo>(window, "Combo1"), kFromC);
    chooseKey(control<KeyCombo>(window, "Combo2"), kToE);
    for (const char* naming : kNamings) {
        control<QAction>(window, naming)->trigger();
        for (const bool theory : {false, true}) {
            auto* spelling = control<QAction>(window, "TheorySpelling");
            // trigger() flips a checkable action, and the spelling left by one naming is still set
            // when the next begins, so it is triggered only when the state is not the one wanted.
            if (spelling->isChecked() != theory) {
                spelling->trigger();
            }
            for (int root = 0; root < kKeyCount; ++root) {
                for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
                    showChord(window, root, kKinds.at(kind));
                    // The name is the only link between a saved picture and its later counterpart,
                    // such as "en-NamesGerman-theory-4-3".
                    sweep.picture(window, QStringLiteral("%1-%2-%3-%4-%5")
                                              .arg(prefix, QLatin1String(naming))
                                              .arg(theory ? "theory" : "fixed")
                                              .arg(root)
                                              .arg(kind));
                }
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 || (args.at(1) != "save" && args.at(1) != "compare")) {
        QTextStream(stderr) << "usage: pixel_sweep save|compare DIR\n";
        return EXIT_FAILURE;
    }
    const bool saving = args.at(1) == "save";
    QDir().mkpath(args.at(2));
    Sweep sweep(args.at(2), saving);
    for (const char* language : kLanguages) {
        QTranslator* translator = installTranslation(QLocale(QString::fromLatin1(language)));
        sweepWindow(sweep, QString::fromLatin1(language));
        // The window of this language is already destroyed here, so removing the translator cannot
        // retranslate it. Without the removal, translations would pile up from one language to the
        // next.
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    return sweep.report();
}
