#pragma once

// A window's controls as rows of one table, and the one builder that makes them.

#include "app/Fonts.h"
#include "app/Twips.h"

#include <QHash>
#include <QString>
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
};

enum class TextColour : std::uint8_t { Default, Highlight, DarkRed };

inline constexpr int kNoTabIndex = -1;

struct ControlRow {
    ControlKind kind;
    std::string_view name;
    std::string_view parent; // empty: the window itself
    TwipsRect rect;
    std::string_view caption{};
    std::optional<FontStyle> font{}; // none: the window's
    int tabIndex = kNoTabIndex;
    bool visibleAtStart = true;
    TextColour colour = TextColour::Default;
    std::string_view toolTip{};
    std::string_view accessibleName{};
    std::string_view accessibleDescription{};
};

// Makes the controls of `rows` on `window`, in the rows' order (so a later row lies over an
// earlier one), each in the parent its row names, which must come earlier. The focus
// passes between the controls that take it in the order of their tab indices.
class ControlSet {
  public:
    ControlSet(QWidget* window, std::span<const ControlRow> rows);

    // The control a row named; it must exist.
    template <typename Widget = QWidget> [[nodiscard]] Widget* get(std::string_view name) const {
        return static_cast<Widget*>(at(name));
    }

  private:
    [[nodiscard]] QWidget* at(std::string_view name) const;
    QWidget* make(const ControlRow& row, QWidget* window);
    void setFocusOrder(std::span<const ControlRow> rows) const;

    QHash<QString, QWidget*> controls_;
};

QString qs(std::string_view text);

} // namespace tonalith
