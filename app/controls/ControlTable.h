#pragma once

// A window's controls as rows of one table, and the one builder that makes them.

#include "app/controls/Fonts.h"
#include "app/controls/Translation.h"
#include "app/controls/Twips.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class QWidget;

namespace tonalith {

enum class ControlKind : std::uint8_t {
    Frame,        // a group box; its caption, if any, is its title
    Label,        // plain text in a fixed box
    SizedLabel,   // plain text on one line, its box sized to it
    WrappedLabel, // plain text wrapped within its box
    Link,         // blue text sized to it that reports a click (a LinkLabel)
    PushButton,
    RootButton, // a push button that stays pressed while its root is the chord's
    CheckBox,
    OptionButton, // one of the options of its frame
    KeyList,      // a list-only drop-down that fills as it opens (a KeyCombo)
    Picture,      // a built-in picture stretched into the box; the caption names it
    PictureAsIs,  // a built-in picture at its own size from the box's top-left corner,
                  // cropped by the window's edges where it is larger
    // For windows that Qt's layouts arrange, where no box is given:
    Group,  // a group box in the desktop's own style; its caption is its title
    Choice, // a drop-down list; its caption is the label the window sets beside it
    Table,  // a table the window fills
    List,   // a list the window fills
    Chart,  // a chart the window fills, made by the maker below; its caption is its title
};

// Charts are drawn by a library that the program opens with the window that shows them, not
// at its start: that library hands the builder its maker before it makes a chart.
using ControlMaker = QWidget* (*)(QWidget* parent);
void setChartMaker(ControlMaker maker);

enum class TextColour : std::uint8_t { Default, Highlight, DarkRed };

inline constexpr int kNoTabIndex = -1;

// What a control is to its window's code. Each window numbers the roles its code works
// with in an enum of its own, from 1; controls it never touches have none.
using Role = std::uint8_t;
inline constexpr Role kNoRole = 0;

template <typename RoleEnum> constexpr Role role(RoleEnum value) {
    return static_cast<Role>(value);
}

struct ControlRow {
    ControlKind kind;
    Role role;
    std::string_view name;
    std::string_view parent{}; // empty: the window itself
    TwipsRect rect{};
    std::string_view caption{};
    std::optional<FontStyle> font{}; // none: the window's
    int tabIndex = kNoTabIndex;
    bool visibleAtStart = true;
    TextColour colour = TextColour::Default;
    std::string_view toolTip{};
    std::string_view accessibleName{};
    std::string_view accessibleDescription{};
    // Where a window that Qt's layouts arrange puts the control: a part of its own
    // numbering. Unused where the rectangle places it.
    std::uint8_t part = 0;
};

// Makes the controls of `rows` on `window`, in the rows' order (so a later row lies over an
// earlier one), each in the parent its row names, which must come earlier. The focus
// passes between the controls that take it in the order of their tab indices. The rows'
// texts are translated in the window's context.
class ControlSet {
  public:
    ControlSet(QWidget* window, std::span<const ControlRow> rows,
               const char* context = kTextContext);

    // The control that plays a role, as the class its row's kind makes; there must be one.
    template <typename Widget = QWidget, typename RoleEnum>
    [[nodiscard]] Widget* get(RoleEnum role) const {
        auto* control = qobject_cast<Widget*>(byRole_.value(tonalith::role(role)));
        Q_ASSERT_X(control != nullptr, "ControlSet", "no control of this class plays the role");
        return control;
    }

  private:
    [[nodiscard]] QWidget* at(std::string_view name) const;
    QWidget* make(const ControlRow& row, QWidget* window);
    void setFocusOrder(std::span<const ControlRow> rows) const;

    const char* context_;
    QHash<QString, QWidget*> controls_; // by name, for the rows' parents
    QHash<Role, QWidget*> byRole_;
};

} // namespace tonalith
