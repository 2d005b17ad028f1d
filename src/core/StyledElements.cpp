/*
 * Turns the class named by a style into a display object the caller owns, repainting plain bitmaps
 * through TileBitmap, and makes the invisible area for presses.
 */
#include "core/StyledElements.h"

#include "core/TileBitmap.h"
#include "platform/ui/Shape.h"
#include "platform/ui/styles/ClassReference.h"

namespace tivora::core {

std::unique_ptr<platform::ui::DisplayObject> StyledElements::make(const platform::ui::StyleValue& classStyle,
                                                                  const platform::ui::StyleValue& slices, bool cut)
{
    const platform::ui::ClassReference* reference = classStyle.classReference();
    if (!reference)
        return nullptr;
    std::unique_ptr<platform::ui::DisplayObject> instance = reference->create();
    // A plain bitmap only supplies its pixels: the TileBitmap takes over its data and the instance
    // itself is dropped. One that is already a TileBitmap keeps its own cut.
    auto* picture = dynamic_cast<platform::ui::Bitmap*>(instance.get());
    if (!cut || !picture || dynamic_cast<TileBitmap*>(picture))
        return instance;
    return std::make_unique<TileBitmap>(picture->bitmapData(), TileBitmap::slicesOf(slices));
}

std::unique_ptr<platform::ui::Shape> StyledElements::hitArea()
{
    auto area = std::make_unique<platform::ui::Shape>();
    area->graphics().beginFill(0x000000, 0);
    area->graphics().drawRect(0, 0, 10, 10);
    area->graphics().endFill();
    return area;
}

} // namespace tivora::core
