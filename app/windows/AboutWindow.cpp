/*
 * Builds the whole About window in its constructor. The frame and fixed size come first, then the
 * controls from the layout's table, and last the behaviour of the controls looked up by role. Each
 * link hands a fixed address to the desktop, and Done closes the window, which also deletes it.
 */
#include "app/windows/AboutWindow.h"

#include "app/controls/ControlTable.h"
#include "app/controls/Controls.h"
#include "app/controls/Fonts.h"
#include "app/controls/LinkLabel.h"
#include "app/controls/QtString.h"
#include "app/controls/Twips.h"
#include "app/windows/AboutWindowLayout.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

namespace tonalith {

const QString AboutWindow::kWebSite = QStringLiteral("https://www.quillmere.example/");
const QString AboutWindow::kEmail = qs(about_window::kEmail);
const QString AboutWindow::kDonationDomain = qs(about_window::kDonationDomain);
const QString AboutWindow::kDonationPage = QStringLiteral("https://www.tipjar.example/");

namespace {

// The address is captured by value because the click comes long after this call has returned; the
// link is also the context, so the connection ends with it.
void openOnClick(LinkLabel* link, const QUrl& address) {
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
    // Closing deletes the window, so it must be made with new, and a plain pointer to it dangles
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(defaultFont());
    setFixedSize(twipsRect(about_window::kClientArea).size());

    const ControlSet controls(this, about_window::kControls);
    auto* maker = controls.get(about_window::AboutRole::Maker);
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
