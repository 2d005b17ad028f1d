#pragma once

#include <QSize>
#include <optional>
#include <string_view>

namespace tivora::platform::ui {

// The density class of a screen: its DPI taken to the nearest of the phone classes
// 120, 160, 240, 320, 480 and 640 (halfway points go down).
int densityClassOf(int dpi);
// The window of a phone of that density class: 320x480 at 160, 480x800 at 240,
// 640x960 at 320.
QSize phoneSizeOf(int densityClass);

// The window options of the app and its tools: a density of 100 to 640 DPI, a size
// "WxH" of 100 to 4096 pixels a side; none for anything else.
std::optional<int> parseDensity(std::string_view text);
std::optional<QSize> parseSize(std::string_view text);

} // namespace tivora::platform::ui
