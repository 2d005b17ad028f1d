#include "styles/sheet/SheetPictures.h"

#include <map>
#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/EmbeddedPictures.h"

namespace tivora::styles {

const platform::ui::StyleValue& SheetPictures::picture(const std::string& path)
{
    static std::map<std::string, platform::ui::StyleValue, std::less<>> values;
    auto known = values.find(path);
    if (known != values.end())
        return known->second;
    platform::ui::ClassReference reference =
        platform::ui::ClassReference::factory(path, [path]() -> std::unique_ptr<platform::ui::DisplayObject> {
            std::shared_ptr<platform::ui::BitmapData> pixels =
                platform::ui::EmbeddedPictures::bitmapOf(platform::ui::EmbeddedPictures::sheetImage(path));
            return pixels ? std::make_unique<platform::ui::Bitmap>(std::move(pixels)) : nullptr;
        });
    return values.emplace(path, platform::ui::StyleValue(std::move(reference))).first->second;
}

const platform::ui::StyleValue& SheetPictures::phone(const std::string& kind, int densityClass, const std::string& name)
{
    const int density = densityClass == 240 || densityClass == 320 ? densityClass : 160;
    return picture("phone/" + kind + "/" + std::to_string(density) + "/" + name);
}

} // namespace tivora::styles
