#pragma once

#include <QImage>
#include <memory>
#include <string_view>

#include "platform/ui/BitmapData.h"

namespace tivora::platform::ui {

// The pictures built into the app, drawn at build time (assets/images/manifest.tsv) and
// found by the names the UI knows them by. Each is read once and then shared: every
// image or bitmap handed out holds the same pixels until one of them is drawn on.
namespace EmbeddedPictures {

// A picture of the style sheet's images folder, by its path there without ".png":
// "phone/static/240/checkbox_up", "common/tiled/pill_normal_up_11_21", "paper_stack".
QImage sheetImage(std::string_view path);
// A picture of the style objects, by its asset name: "blackButton_background_240".
QImage styleAsset(std::string_view name);
// The splash picture of a density class, 160, 240 or 320; null for any other class.
QImage splash(int densityClass);
// A bitmap of a picture above; none for a null picture.
std::shared_ptr<BitmapData> bitmapOf(const QImage& picture);

} // namespace EmbeddedPictures

} // namespace tivora::platform::ui
