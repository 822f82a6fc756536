/*
 * Builds the parentless picture and about windows from tables of controls, and the link labels the
 * about window uses. Each window deletes itself on closing, so a caller must not keep a plain
 * pointer past that. A picture window runs a single timer that closes it and then reports
 * timedOut. In the about window a mouse click or a key on a link ends in the same clicked signal,
 * which opens the link's address on the desktop.
 */
#include "app/windows/AuxWindows.h"

#include "app/controls/ControlTable.h"
#include "app/controls/Controls.h"
#include "app/controls/Fonts.h"
#include "app/controls/Twips.h"
#include "app/windows/AuxWindowsLayout.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QUrl>

namespace tonalith {

namespace {

// Subtracts the window's own centre from that of the free screen area, so the window must have its
// final size first. A 300 by 200 window on a free area of 1920 by 1040 at the origin goes to 959 -
// 149 = 810 and 519 - 99 = 420. Without a primary screen it stays where it is.
void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

} // namespace

PictureWindow::PictureWindow(const char* name, const TwipsRect& client,
                             std::span<const ControlRow> controls, const QColor* background)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(objectName());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsRect(client).size());
    // A null background keeps the inherited palette; a colour also needs the automatic fill
    // switched on to be painted.
    if (background != nullptr) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, *background);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    const ControlSet made(this, controls);
    centreOnScreen(this);

    // The timer starts when the window is made, fires once and dies with the window.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% early
    // Closing only schedules the deletion, so the window is still alive to emit timedOut. Closing
    // it in another way does not emit the signal.
    connect(timer, &QTimer::timeout, this, [this] {
        close();
        emit timedOut();
    });
    timer->start(kShowMilliseconds);
}

PictureWindow* PictureWindow::portrait() {
    static const QColor black(0, 0, 0);
    return new PictureWindow("Form1", picture_windows::kPortraitClientArea,
                             picture_windows::kPortraitControls, &black);
}

PictureWindow* PictureWindow::farewell() {
    return new PictureWindow("Form2", picture_windows::kFarewellClientArea,
                             picture_windows::kFarewellControls, nullptr);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextColor(this, Qt::blue);
    // Tab reaches the label but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    // The text is painted first so that the focus frame lies over it.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// A press of another button clears the flag, so a left click under way is given up.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click needs both press and release of the left button, with the release inside the label: on a
// label 100 wide, x = 99 counts and x = 100 does not. The flag is cleared before the signal goes
// out, so each press gives one click at most.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

const QString AboutWindow::kWebSite = QStringLiteral("https://www.quillmere.example/");
const QString AboutWindow::kEmail = qs(about_window::kEmail);
const QString AboutWindow::kDonationDomain = qs(about_window::kDonationDomain);
const QString AboutWindow::kDonationPage = QStringLiteral("https://www.tipjar.example/");

namespace {

void openOnClick(LinkLabel* link, const QUrl& address) {
    // The address is captured by value because the caller's QUrl is a temporary that is gone
    // before any click.
    QObject::connect(link, &LinkLabel::clicked, link,
                     [address] { QDesktopServices::openUrl(address); });
}

} // namespace

AboutWindow::AboutWindow(const QIcon& icon)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("About"));
    setWindowIcon(icon);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(defaultFont());
    setFixedSize(twipsRect(about_window::kClientArea).size());

    const ControlSet controls(this, about_window::kControls);
    auto* maker = controls.get(about_window::AboutRole::Maker);
    // The height passed is the gap between the tops of the two labels: with tops at 40 and 100 it
    // is 60.
    sizeToText(maker, controls.get(about_window::AboutRole::Copyright)->y() - maker->y());
    openOnClick(controls.get<LinkLabel>(about_window::AboutRole::Mail),
                QUrl(QStringLiteral("mailto:") + kEmail));
    openOnClick(controls.get<LinkLabel>(about_window::AboutRole::Donation), QUrl(kDonationPage));
    openOnClick(controls.get<LinkLabel>(about_window::AboutRole::WebSite), QUrl(kWebSite));

    auto* done = controls.get<QPushButton>(about_window::AboutRole::Done);
    done->setAutoDefault(false);
    done->setFocus();
    connect(done, &QPushButton::clicked, this, &QWidget::close);

    fitTexts(this);
    centreOnScreen(this);
}

} // namespace tonalith
