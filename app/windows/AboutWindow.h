#pragma once

#include <QWidget>

namespace tonalith {

// Form3: the author's note, the chord lesson, the banner and three links.
class AboutWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AboutWindow(const QIcon& icon);

    // The only addresses the window ever hands to the desktop.
    static const QString kWebSite;
    static const QString kEmail;
    static const QString kDonationDomain;
    static const QString kDonationPage;
};

} // namespace tonalith
