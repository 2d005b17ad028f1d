/*
 * Keeps one style value for each picture path and one for each derived name, in two separate maps
 * that last for the life of the program. The values wrap factory functions, and the pixels are
 * looked up or made inside those functions, not when the value is declared.
 */
#include "styles/sheet/SheetPictures.h"

#include <map>
#include <memory>
#include <optional>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/EmbeddedPictures.h"

namespace tivora::styles {

const platform::ui::StyleValue& SheetPictures::picture(const std::string& path)
{
    // A std::map never moves its entries, so references already handed out stay valid as paths are
    // added.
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
    // Class 480 falls to 160, so "static" and "task_notes" give "phone/static/160/task_notes".
    const int density = densityClass == 240 || densityClass == 320 ? densityClass : 160;
    return picture("phone/" + kind + "/" + std::to_string(density) + "/" + name);
}

const platform::ui::StyleValue& SheetPictures::derived(const std::string& name, const platform::ui::StyleValue& source,
                                                       Change change)
{
    static std::map<std::string, platform::ui::StyleValue, std::less<>> values;
    // The name alone decides: a second call with another source or change gets the first value
    // back.
    auto known = values.find(name);
    if (known != values.end())
        return known->second;
    std::optional<platform::ui::ClassReference> from;
    if (const platform::ui::ClassReference* reference = source.classReference())
        from = *reference;
    // Copies of the function share this outer pointer, so they fill and read the same slot.
    auto made = std::make_shared<std::shared_ptr<platform::ui::BitmapData>>();
    platform::ui::ClassReference reference = platform::ui::ClassReference::factory(
        name,
        [from = std::move(from), change = std::move(change), made]() -> std::unique_ptr<platform::ui::DisplayObject> {
            // A change that returned null leaves the slot empty and is tried again at the next
            // instance.
            if (!*made && from) {
                std::unique_ptr<platform::ui::Bitmap> original = from->createAs<platform::ui::Bitmap>();
                if (original && original->bitmapData())
                    *made = change(*original->bitmapData());
            }
            return *made ? std::make_unique<platform::ui::Bitmap>(*made) : nullptr;
        });
    return values.emplace(name, platform::ui::StyleValue(std::move(reference))).first->second;
}

} // namespace tivora::styles
