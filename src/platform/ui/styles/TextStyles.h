#pragma once

#include <optional>

#include "platform/ui/TextFormat.h"

namespace tivora::platform::ui {

class IStyleClient;

// The format a client's text styles give: "fontFamily", "fontSize", "color",
// "fontWeight" ("bold"), "fontStyle" ("italic"), "textAlign" ("left", "right",
// "center", "justify"; "start" and "end" as left and right), "leading",
// "letterSpacing", "kerning" (true, or "on"), "textDecoration" ("underline"),
// "textIndent". A style the client does not have leaves its field unset.
TextFormat textFormatOf(const IStyleClient& client);
// The alignment a "textAlign" value names; none for any other text.
std::optional<TextAlign> textAlignOf(const QString& text);

} // namespace tivora::platform::ui
