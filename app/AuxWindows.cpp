/*
 * Makes the program's secondary windows: a frameless picture window that closes itself after a set
 * time, and the About window with its texts and links. Both are top-level widgets without a parent
 * that delete themselves on closing, so whoever opens one must not delete it or use its pointer
 * afterwards. The About window builds its labels through shared helpers, then fits the texts to
 * the fonts at hand; its links report a click by a signal, which opens the address on the desktop.
 */
#include "app/AuxWindows.h"

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Pictures.h"
#include "app/Twips.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace tonalith {

namespace {

// The window must have its final size first, since half of it is subtracted. A 400 by 300 window
// on a 1920 by 1040 area at the origin goes to (959 - 199, 519 - 149), that is (760, 370). Without
// a screen the window is not moved.
void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

// The picture goes on a label of its own size, so it is drawn unscaled and cropped by the
// window's edges where it is larger.
void showPicture(QWidget* window, const QString& name) {
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("Picture"));
    label->setPixmap(picture(name));
    label->adjustSize();
}

} // namespace

PictureWindow::PictureWindow(const char* name, const QSize& client, const QString& pictureName,
                             const QColor* background)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(objectName());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(client);
    // The colour is copied into the palette, so the pointer need only be valid during
    // construction. Null keeps the default background.
    if (background != nullptr) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, *background);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    showPicture(this, pictureName);
    centreOnScreen(this);

    // The timer starts when the window is made, fires once and dies with the window.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% early
    connect(timer, &QTimer::timeout, this, [this] {
        // With WA_DeleteOnClose, close() only schedules the deletion for the event loop, so the
        // object still exists when the signal is emitted on the next line.
        close();
        emit timedOut();
    });
    timer->start(kShowMilliseconds);
}

// The caller shows the window; the black background fills whatever part of it the picture leaves
// uncovered.
PictureWindow* PictureWindow::portrait() {
    static const QColor black(0, 0, 0);
    return new PictureWindow("Form1", twipsRect(0, 0, 6000, 5895).size(),
                             QStringLiteral("portrait"), &black);
}

// MainWindow waits for this window's timedOut signal to end the program.
PictureWindow* PictureWindow::farewell() {
    return new PictureWindow("Form2", twipsRect(0, 0, 5565, 5700).size(), QStringLiteral("logo"),
                             nullptr);
}

// A press with another button clears the flag. The event is not passed on to QLabel, so it stays
// accepted and does not travel up to the window.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click needs the left button both pressed and released on the label; dragging off it before
// letting go cancels the click.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

const QString AboutWindow::kWebSite = QStringLiteral("https://www.quillmere.example/");
const QString AboutWindow::kEmail = QStringLiteral("lessons@quillmere.example");
const QString AboutWindow::kDonationDomain = QStringLiteral("tipjar.example");
const QString AboutWindow::kDonationPage = QStringLiteral("https://www.tipjar.example/");

namespace {

// Used twice: as the heading in the display face and as the text of the website link.
const QString kMaker = QStringLiteral("Quillmere");

const QString kAuthorNote = QStringLiteral(
    "Hello, and thank you for trying this program. It is free of charge: I wrote it for music "
    "teachers and their students, because I believe that learning music should be free for "
    "everyone who wants to learn. One day I may enable the transposition commands that are "
    "hidden in the program, and add sound, a second staff and a second keyboard. If the "
    "program helps you, please consider a donation of any amount through the links below, or "
    "simply send me an e-mail to say thanks; either one keeps me writing programs like this.");

const QString kLesson = QStringLiteral(
    "(Remember: All major chords start at the root note, count 4 for the 2nd note of the "
    "chord, then count 3 from there for the 3rd note of the chord. Minor chords are the "
    "opposite; start at the root note, count 3 for the 2nd note of the chord, then count 4 "
    "from there for the 3rd note. There, I just taught you how to teach yourself every major "
    "and minor chord in the world).");

// Fixed keeps the given box, ToText replaces its size with that of the text, and WordWrap breaks
// the text into lines within it. The closing fitTexts may still widen the first two, while for
// WordWrap it shrinks the font instead.
enum class Sizing { Fixed, ToText, WordWrap };

// Takes a label already made, so that plain labels and LinkLabels share one setup. The parent
// comes first because the label inherits the window's font from it, and adjustSize() has to
// measure the text in that font. With ToText only the top-left corner of the geometry lasts.
QLabel* aboutLabel(QWidget* parent, QLabel* label, const char* name, const QString& text,
                   const QRect& geometry, Sizing sizing) {
    label->setParent(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    label->setGeometry(geometry);
    label->setWordWrap(sizing == Sizing::WordWrap);
    if (sizing == Sizing::ToText) {
        label->adjustSize();
    }
    return label;
}

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   Sizing sizing) {
    return aboutLabel(parent, new QLabel, name, text, geometry, sizing);
}

// Plain blue text, not underlined, with the ordinary pointer: a click opens the address.
void linkLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
               const QUrl& address) {
    auto* link = new LinkLabel;
    // A colour set explicitly stays when aboutLabel gives the link its parent, while the rest of
    // the palette is inherited.
    setTextColor(link, QColor(0, 0, 255));
    aboutLabel(parent, link, name, text, geometry, Sizing::ToText);
    // The address is captured by value because the parameter is gone by the time of a click. With
    // the link as context, the connection ends when the label does.
    QObject::connect(link, &LinkLabel::clicked, link,
                     [address] { QDesktopServices::openUrl(address); });
}

} // namespace

AboutWindow::AboutWindow(const QIcon& icon)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(icon);
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before any label is made, as the ToText labels are measured in the inherited font.
    setFont(defaultFont());
    setFixedSize(twipsRect(0, 0, 7560, 4455).size());

    plainLabel(this, "Label1", kAuthorNote, twipsRect(120, 180, 7335, 1515), Sizing::WordWrap);
    plainLabel(this, "Label2", kLesson, twipsRect(120, 1500, 7335, 915), Sizing::WordWrap);
    QLabel* maker =
        plainLabel(this, "Label5", kMaker, twipsRect(120, 2400, 2550, 420), Sizing::Fixed);
    maker->setFont(faceFont({Face::Exotic350DemiBold, 18, true}));
    maker->adjustSize(); // to its text in its own face
    plainLabel(this, "Label3", QStringLiteral("Copyright \u00a9 2026"),
               twipsRect(120, 2760, 1065, 195), Sizing::ToText);
    plainLabel(this, "Label4", QStringLiteral("All Rights Reserved"),
               twipsRect(1440, 2760, 1275, 255), Sizing::Fixed);

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setPixmap(picture(QStringLiteral("banner")));
    // Stretches the banner to its box, unlike showPicture, which keeps a picture's own size.
    banner->setScaledContents(true);
    banner->setGeometry(twipsRect(120, 3060, 3900, 1365));

    plainLabel(this, "Label8", QStringLiteral("Email me here:"), twipsRect(4080, 2700, 1035, 195),
               Sizing::ToText);
    linkLabel(this, "Label6", kEmail, twipsRect(4080, 2880, 1530, 195),
              QUrl(QStringLiteral("mailto:") + kEmail));
    plainLabel(this, "Label9", QStringLiteral("Make donations to the above email address, here:"),
               twipsRect(4080, 3240, 2055, 435), Sizing::WordWrap);
    linkLabel(this, "Label7", kDonationDomain, twipsRect(4080, 3660, 825, 195),
              QUrl(kDonationPage));
    plainLabel(this, "Label10", QStringLiteral("Website:"), twipsRect(4080, 4020, 630, 195),
               Sizing::ToText);
    linkLabel(this, "Label11", kMaker, twipsRect(4080, 4200, 1305, 195), QUrl(kWebSite));

    auto* done = new QPushButton(QStringLiteral("&Done"), this);
    done->setObjectName(QStringLiteral("cmdDone"));
    done->setGeometry(twipsRect(6540, 4020, 915, 375));
    done->setAutoDefault(false);
    // The window is not shown yet; Qt remembers the choice and gives Done the focus once the
    // window becomes active.
    done->setFocus();
    connect(done, &QPushButton::clicked, this, &QWidget::close);

    // Comes after all texts, fonts and boxes are set, since it measures them as they stand.
    fitTexts(this);
    centreOnScreen(this);
}

} // namespace tonalith
