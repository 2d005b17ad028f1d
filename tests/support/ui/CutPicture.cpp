#include "support/ui/CutPicture.h"

#include <QColor>

#include "platform/ui/BitmapData.h"

namespace tivora::testing::ui {

QRgb CutPicture::colorAt(int x, int y)
{
    // Hue by column, lightness by row: a grid that reads at a glance when enlarged.
    QColor color = QColor::fromHsl(20 + 64 * x, 170, 70 + 28 * y);
    color.setAlpha(x == TRANSLUCENT_X && y == TRANSLUCENT_Y ? 0x80 : 0xFF);
    return color.rgba();
}

std::shared_ptr<platform::ui::BitmapData> CutPicture::make()
{
    auto picture = std::make_shared<platform::ui::BitmapData>(SIZE, SIZE, true, 0);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            picture->setPixel32(x, y, colorAt(x, y));
    return picture;
}

} // namespace tivora::testing::ui
