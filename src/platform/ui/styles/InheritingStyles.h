#pragma once

#include <array>
#include <string_view>

namespace tivora::platform::ui {

// The styles a component takes from its style parent when nothing closer sets them:
// the looks of text. Every other style stops at "global".
inline constexpr std::array<std::string_view, 11> INHERITING_STYLES = {
    "color",   "fontFamily",    "fontSize",  "fontStyle",      "fontWeight", "kerning",
    "leading", "letterSpacing", "textAlign", "textDecoration", "textIndent",
};

bool isInheritingStyle(std::string_view name);

} // namespace tivora::platform::ui
