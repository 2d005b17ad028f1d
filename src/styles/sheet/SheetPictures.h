#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/styles/StyleValue.h"

namespace tivora::platform::ui {
class BitmapData;
} // namespace tivora::platform::ui

namespace tivora::styles {

// The pictures of the app's style sheet, known by their path in its images folder
// ("phone/static/240/checkbox_up", "paper_stack"): what a declaration sets for a
// picture, a class whose instance is a Bitmap sharing the one decoded picture. One
// value a path for the life of the app.
class SheetPictures
{
public:
    static const platform::ui::StyleValue& picture(const std::string& path);
    // A phone picture at the density class (240 and 320 their own, every other class
    // 160's): "phone/<kind>/<density>/<name>".
    static const platform::ui::StyleValue& phone(const std::string& kind, int densityClass, const std::string& name);

    using Change = std::function<std::shared_ptr<platform::ui::BitmapData>(const platform::ui::BitmapData&)>;
    // A picture made from the picture of `source` by `change` (a part cut out, a colour
    // laid on) at its first use, then shared as `picture` shares its own: for a look the
    // image set draws no picture of. Known by `name`, one value a name.
    static const platform::ui::StyleValue& derived(const std::string& name, const platform::ui::StyleValue& source,
                                                   Change change);
};

} // namespace tivora::styles
