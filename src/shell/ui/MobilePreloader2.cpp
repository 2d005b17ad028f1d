/*
 * Paints the splash: the constructor adds the picture for the stage's density, then fill() draws
 * the background and centres the picture, at once and on each resize.
 */
#include "shell/ui/MobilePreloader2.h"

#include <cmath>

#include "platform/ui/Bitmap.h"
#include "platform/ui/EmbeddedPictures.h"
#include "platform/ui/Stage.h"

namespace tivora::shell::ui {

QImage MobilePreloader2::splashImageFor(int dpi)
{
    return platform::ui::EmbeddedPictures::splash(dpi);
}

MobilePreloader2::MobilePreloader2(platform::ui::Stage& stage) : stage_(stage)
{
    setName("splash");
    if (auto data = platform::ui::EmbeddedPictures::bitmapOf(splashImageFor(stage.dpi())))
        picture_ = addChild(std::make_unique<platform::ui::Bitmap>(std::move(data)));
    resized_ = stage.listen(platform::ui::Stage::RESIZE, [this](platform::events::Event&) { fill(); });
    fill();
}

void MobilePreloader2::fill()
{
    if (!picture_)
        return;
    // The stage in the units of the display tree, which the runtime may scale for the
    // density.
    double scale = stage_.content().scaleX();
    if (scale <= 0)
        scale = 1;
    const double width = stage_.stageWidth() / scale;
    const double height = stage_.stageHeight() / scale;
    // Without this, each resize would add another rectangle over the old ones.
    graphics().clear();
    graphics().beginFill(FILL_COLOR);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    // With a stage 480 wide at scale 1.5 the width is 320, so a picture 200 wide goes to x = 60.
    picture_->setPos(std::round((width - picture_->width()) / 2), std::round((height - picture_->height()) / 2));
}

} // namespace tivora::shell::ui
