#pragma once

#include "app/controls/ControlTable.h"

#include <QLabel>
#include <QWidget>

namespace tonalith {

// A borderless window without a task-bar entry that shows a picture, unscaled at its
// top-left corner, and closes itself three seconds after it opens.
class PictureWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kShowMilliseconds = 3000;

    // Form1: the portrait on black, opened by a double-click on the main window.
    static PictureWindow* portrait();
    // Form2: the maker's logo; when it closes, the program ends.
    static PictureWindow* farewell();

  signals:
    void timedOut();

  private:
    PictureWindow(const char* name, const TwipsRect& client, std::span<const ControlRow> controls,
                  const QColor* background);
};

// A label that reads as plain blue text and reports a click on it. The Tab key reaches it,
// a focus frame shows it has the focus, and Enter or Space then count as a click.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
};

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
