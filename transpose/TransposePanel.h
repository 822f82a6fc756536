#pragma once

#include <cstdint>
#include <string_view>

namespace tonalith {

inline constexpr std::string_view kEnableTransposeCaption = "&Enable Transpose >>";
inline constexpr std::string_view kHideTransposeCaption = "&Hide Transpose <<";

// The window width the panel asks for: either the start-up client width, or an outer
// width (borders included) that uncovers the panel.
struct WindowWidth {
    std::int16_t twips;
    bool includesBorders;

    friend bool operator==(const WindowWidth&, const WindowWidth&) = default;
};

inline constexpr WindowWidth kStartupWidth{7530, false};
inline constexpr WindowWidth kWidenedWidth{12500, true};

// The show/hide button of the transposition panel. Its caption is the panel's state.
class TransposePanel {
  public:
    // Narrowing goes back to the start-up width, so the window never ends up narrower
    // than it started and cutting off its own Close button.
    void toggle() {
        if (caption_ == kEnableTransposeCaption) {
            width_ = kWidenedWidth;
            caption_ = kHideTransposeCaption;
        } else if (caption_ == kHideTransposeCaption) {
            width_ = kStartupWidth;
            caption_ = kEnableTransposeCaption;
        }
    }

    [[nodiscard]] std::string_view caption() const { return caption_; }
    [[nodiscard]] WindowWidth width() const { return width_; }

  private:
    std::string_view caption_ = kEnableTransposeCaption;
    WindowWidth width_ = kStartupWidth;
};

} // namespace tonalith
