/*
 * Builds a window's controls from a table of rows and remembers them by name and by role. For each
 * row, create() picks the widget class, then make() gives it font, caption, place and colour; the
 * constructor files it before the next row, which may name it as its parent. Once all rows are
 * made, their tab indices are chained into a focus order. The widgets belong to their Qt parents:
 * the set holds plain pointers that must not be used after the window is gone.
 */
#include "app/controls/ControlTable.h"

#include "app/controls/Controls.h"
#include "app/controls/FiguresTable.h"
#include "app/controls/FrameStyle.h"
#include "app/controls/KeyCombo.h"
#include "app/controls/LinkLabel.h"
#include "app/controls/Pictures.h"
#include "app/controls/QtString.h"
#include "app/controls/RootButton.h"
#include "app/controls/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace tonalith {

namespace {

const QColor kDarkRed(128, 0, 0);

// Plain text keeps Qt from guessing that a caption with tags in it is rich text. Of the kinds that
// come through here, WrappedLabel alone wraps; the others stay on one line.
QLabel* plainText(QLabel* label, ControlKind kind) {
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(kind == ControlKind::WrappedLabel);
    return label;
}

// Shared by the whole program. It stays null until setChartMaker() is called, which must happen
// before a table with a Chart row is built.
ControlMaker chartMaker = nullptr;

QWidget* create(ControlKind kind, QWidget* parent) {
    switch (kind) {
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(parent);
        // One style object serves every frame. A widget's style is not passed on to its children,
        // so the controls inside a frame keep their own.
        frame->setStyle(FrameStyle::instance());
        return frame;
    }
    case ControlKind::Label:
    case ControlKind::SizedLabel:
    case ControlKind::WrappedLabel:
        return plainText(new QLabel(parent), kind);
    case ControlKind::Link:
        return plainText(new LinkLabel(parent), kind);
    case ControlKind::PushButton:
        return new QPushButton(parent);
    case ControlKind::RootButton:
        return new RootButton(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(parent);
    case ControlKind::OptionButton:
        return new QRadioButton(parent);
    case ControlKind::KeyList:
        return new KeyCombo(parent);
    case ControlKind::Group:
        return new QGroupBox(parent);
    case ControlKind::Choice:
        return new QComboBox(parent);
    case ControlKind::Table:
        return new FiguresTable(parent);
    case ControlKind::List:
        return new QListWidget(parent);
    case ControlKind::Chart:
        Q_ASSERT_X(chartMaker != nullptr, "ControlSet", "no chart maker was handed over");
        return chartMaker(parent);
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setScaledContents(true);
        return picture;
    }
    case ControlKind::PictureAsIs:
        return new QLabel(parent);
    }
    return nullptr;
}

// A picture's caption names the picture, and a link's is an address, the same in every
// language; every other caption is text the user reads.
void setCaption(QWidget* control, ControlKind kind, std::string_view caption, const char* context) {
    // The widget's class decides where the caption goes, and the kind tells the labels apart. A
    // drop-down, a list and a table match no branch, so their captions are left unset here.
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(translated(caption, context));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(translated(caption, context));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (kind == ControlKind::Picture || kind == ControlKind::PictureAsIs) {
            label->setPixmap(picture(qs(caption)));
        } else if (kind == ControlKind::Link) {
            label->setText(qs(caption));
        } else {
            label->setText(translated(caption, context));
        }
    }
}

QColor colourOf(TextColour colour, const QWidget* window) {
    switch (colour) {
    case TextColour::Highlight:
        return window->palette().color(QPalette::Highlight);
    case TextColour::DarkRed:
        return kDarkRed;
    case TextColour::Default:
        break;
    }
    return window->palette().color(QPalette::WindowText);
}

} // namespace

void setChartMaker(ControlMaker maker) {
    chartMaker = maker;
}

ControlSet::ControlSet(QWidget* window, std::span<const ControlRow> rows, const char* context)
    : context_(context) {
    // A control is filed under its name right after it is made, so a parent's row must come before
    // its children's. Names must differ: a repeated one would replace the earlier entry, and later
    // rows would get the newer control as their parent.
    for (const ControlRow& row : rows) {
        QWidget* control = make(row, window);
        controls_.insert(qs(row.name), control);
        if (row.role != kNoRole) {
            Q_ASSERT_X(!byRole_.contains(row.role), "ControlSet", "two rows play one role");
            byRole_.insert(row.role, control);
        }
    }
    // Waits until every row is made, because it looks the controls up by name.
    setFocusOrder(rows);
}

QWidget* ControlSet::make(const ControlRow& row, QWidget* window) {
    QWidget* control = create(row.kind, row.parent.empty() ? window : at(row.parent));
    control->setObjectName(qs(row.name));
    if (row.font) {
        control->setFont(faceFont(*row.font));
    }
    setCaption(control, row.kind, row.caption, context_);
    control->setGeometry(twipsRect(row.rect));
    // These kinds take just the top-left corner from their rectangle and their size from their
    // content. That is why this follows the font, the caption and setGeometry(): an earlier call
    // would measure the wrong text or be overwritten by the rectangle's size.
    if (row.kind == ControlKind::SizedLabel || row.kind == ControlKind::Link ||
        row.kind == ControlKind::PictureAsIs) {
        control->adjustSize();
    }
    // Default is skipped rather than set, so that the control goes on inheriting its text colour;
    // a colour set on its own palette would stop that.
    if (row.colour != TextColour::Default) {
        setTextColor(control, colourOf(row.colour, window));
    }
    control->setToolTip(translated(row.toolTip, context_));
    control->setAccessibleName(translated(row.accessibleName, context_));
    control->setAccessibleDescription(translated(row.accessibleDescription, context_));
    if (!row.visibleAtStart) {
        control->hide();
    }
    return control;
}

QWidget* ControlSet::at(std::string_view name) const {
    QWidget* control = controls_.value(qs(name));
    Q_ASSERT_X(control != nullptr, "ControlSet", "a row names a control that is not (yet) made");
    return control;
}

// Frames and labels have tab indices too, but take no focus, so they drop out here.
void ControlSet::setFocusOrder(std::span<const ControlRow> rows) const {
    std::vector<const ControlRow*> byTabIndex;
    for (const ControlRow& row : rows) {
        // The control's own focus policy is asked, not its kind, so a row with a tab index still
        // drops out if Tab cannot reach it.
        if (row.tabIndex != kNoTabIndex && (at(row.name)->focusPolicy() & Qt::TabFocus) != 0) {
            byTabIndex.push_back(&row);
        }
    }
    std::ranges::sort(byTabIndex, {}, &ControlRow::tabIndex);
    // Each call puts the second control right after the first, so the pairs must be linked in
    // ascending order. Indices 5, 2 and 9 sort to 2, 5, 9 and give the links 2 to 5 and 5 to 9;
    // gaps do not matter. With fewer than two controls, nothing is linked.
    for (std::size_t i = 1; i < byTabIndex.size(); ++i) {
        QWidget::setTabOrder(at(byTabIndex[i - 1]->name), at(byTabIndex[i]->name));
    }
}

} // namespace tonalith
