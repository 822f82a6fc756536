#pragma once

#include "app/drawings/KeyboardView.h"
#include "app/drawings/StaffView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <optional>

namespace tonalith::test {

// The offscreen platform says "This plugin does not support ..." for every raise and size
// hint, which drowns the test log. Only there are those messages dropped.
inline void quietOffscreenPlugin() {
    static QtMessageHandler previous = nullptr;
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return;
    }
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, message);
            }
        });
}

// Drives a window as a user does, finding its controls by their names, and answers where
// the elements of its drawings stand, from the views that draw them.
class WindowDriver {
  public:
    explicit WindowDriver(QWidget* window = nullptr) : window_(window) {}
    void drive(QWidget* window) { window_ = window; }

    // The control of that name; the test stops if there is none.
    template <typename W = QWidget> [[nodiscard]] W* find(const char* name) const {
        auto* found = window_->findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("nothing named %s", name);
        }
        return found;
    }
    void click(const char* name) const { QTest::mouseClick(find(name), Qt::LeftButton); }
    void key(const char* name, int key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(find(name), static_cast<Qt::Key>(key), modifiers);
    }
    [[nodiscard]] QString text(const char* name) const { return find<QLabel>(name)->text(); }

    // Where a drawn element ("Cnote", "Line15", "TheoryRoot") stands in the window (the test
    // stops if no drawing has it), and whether it is shown.
    [[nodiscard]] QRect drawn(std::string_view name) const {
        QRect found;
        if (!lookUp(name, [&](const auto* view) { found = *view->elementGeometry(name); })) {
            qFatal("no drawing has %s", name.data());
        }
        return found;
    }
    [[nodiscard]] bool drawnShown(std::string_view name) const {
        bool shown = false;
        return lookUp(name, [&](const auto* view) { shown = view->elementShown(name); }) && shown;
    }

  private:
    template <typename Answer>
    [[nodiscard]] bool lookUp(std::string_view name, Answer answer) const {
        return lookUpIn<KeyboardView>(name, answer) || lookUpIn<StaffView>(name, answer) ||
               lookUpIn<LegendLines>(name, answer);
    }
    template <typename View, typename Answer>
    [[nodiscard]] bool lookUpIn(std::string_view name, Answer answer) const {
        const QList<View*> views = window_->findChildren<View*>();
        const auto found = std::ranges::find_if(
            views, [name](const View* view) { return view->elementGeometry(name).has_value(); });
        if (found == views.end()) {
            return false;
        }
        answer(*found);
        return true;
    }

    QWidget* window_;
};

// Where a control laid out at `layout` (in pixels) should be: there, except that a one-line
// text, or a check box's or option's caption, that a stand-in font makes wider than its box
// widens the box to it.
inline QRect laidOutAt(const QWidget* control, const QRect& layout) {
    if (control->width() <= layout.width()) {
        return layout;
    }
    int needed = layout.width();
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label != nullptr && !label->wordWrap()) {
        needed = label->fontMetrics().horizontalAdvance(label->text()) + label->width() -
                 label->contentsRect().width();
    } else if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
               qobject_cast<const QPushButton*>(control) == nullptr) {
        needed = control->sizeHint().width();
    }
    return {layout.topLeft(), QSize(needed, layout.height())};
}

// Names the shown controls of a window whose text does not fit in them.
inline QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible()) {
            continue;
        }
        const QRect room = label->contentsRect();
        // A label that names a control shows its access key underlined, not as "&".
        const QString shown =
            label->buddy() != nullptr ? QString(label->text()).remove('&') : label->text();
        const bool fits =
            label->text().isEmpty() ||
            (label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                               : label->fontMetrics().horizontalAdvance(shown) <= room.width());
        if (!fits) {
            clipped << label->objectName();
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) {
            continue;
        }
        // A push button's size hint has a minimum width of its own; its text needs less: its
        // longest line.
        const bool pushButton = qobject_cast<const QPushButton*>(button) != nullptr;
        int longestLine = 0;
        for (const QString& line : QString(button->text()).remove('&').split('\n')) {
            longestLine = std::max(longestLine, button->fontMetrics().horizontalAdvance(line));
        }
        const int needed = pushButton ? longestLine + 8 : button->sizeHint().width();
        if (needed > button->width()) {
            clipped << button->objectName();
        }
    }
    return clipped;
}

// The table headings whose words do not fit their section, and the labels that run past
// the part that scrolls them (under its scroll bar or beyond its edge).
inline QStringList cutStatistics(const QWidget* window) {
    QStringList cut;
    for (const QTableView* table : window->findChildren<QTableView*>()) {
        if (!table->isVisible()) {
            continue;
        }
        const QHeaderView* across = table->horizontalHeader();
        for (int column = 0; column < across->count(); ++column) {
            const QString words = table->model()->headerData(column, Qt::Horizontal).toString();
            for (const QString& line : words.split(QLatin1Char('\n'))) {
                if (across->fontMetrics().horizontalAdvance(line) > across->sectionSize(column)) {
                    cut << table->objectName() + ": " + line;
                }
            }
        }
        const QHeaderView* down = table->verticalHeader();
        for (int row = 0; row < down->count(); ++row) {
            const QString words = table->model()->headerData(row, Qt::Vertical).toString();
            if (down->fontMetrics().horizontalAdvance(words) > down->width()) {
                cut << table->objectName() + ": " + words;
            }
        }
    }
    for (const QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
        const QWidget* port = area->viewport();
        for (const QLabel* label : port->findChildren<QLabel*>()) {
            const QRect shown(label->mapTo(port, QPoint(0, 0)), label->size());
            if (label->isVisible() && label->wordWrap() && shown.right() > port->width()) {
                cut << label->objectName();
            }
        }
    }
    return cut;
}

// Closes whatever windows are still open, lets closed windows delete themselves, and
// names the windows that are still there: none should be.
inline QStringList windowsLeftOver() {
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() != Qt::ToolTip) {
            names << window->objectName() + '(' + window->metaObject()->className() + ')';
        }
    }
    return names;
}

} // namespace tonalith::test
