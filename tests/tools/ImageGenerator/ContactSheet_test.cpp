// Every picture shows something, and a contact sheet per density puts them all side by
// side (sliced ones also stretched, as the app paints them) under shots/ImageSet, so
// that the set can be looked at as a whole.
#include <QPainter>
#include <algorithm>

#include <gmock/gmock.h>

#include "core/TileBitmap.h"
#include "platform/ui/EmbeddedPictures.h"
#include "support/ui/Shots.h"
#include "tools/ImageGenerator/ImageSetFixture.h"
#include "tools/ImageGenerator/PictureChecks.h"

namespace tivora::testing::images {
namespace {

using tools::ManifestEntry;
using tools::PictureSet;

constexpr int SHEET_WIDTH = 1400;
constexpr int SPACING = 8;

// The picture, and when it is cut, beside it the app's scale-9 bitmap of it painted
// larger.
QImage preview(const ManifestEntry& entry)
{
    QImage picture = builtPicture(entry);
    if (!entry.cut)
        return picture;
    bool nineSlice = (*entry.cut)[1] > 0 || (*entry.cut)[3] > 0;
    core::TileBitmap bitmap(platform::ui::EmbeddedPictures::bitmapOf(picture),
                            std::vector<int>(entry.cut->begin(), entry.cut->end()));
    bitmap.setLayoutBoundsSize(picture.width() * 5 / 2, nineSlice ? picture.height() * 8 / 5 : picture.height());
    QImage wide = bitmap.bitmapData()->image();
    QImage both(picture.width() + SPACING / 2 + wide.width(), std::max(picture.height(), wide.height()),
                QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, picture);
    painter.drawImage(picture.width() + SPACING / 2, 0, wide);
    return both;
}

QImage contactSheet(const std::vector<QImage>& previews)
{
    std::vector<QPoint> places;
    int x = SPACING, y = SPACING, rowHeight = 0;
    for (const QImage& image : previews) {
        if (x + image.width() + SPACING > SHEET_WIDTH && x > SPACING) {
            x = SPACING;
            y += rowHeight + SPACING;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += image.width() + SPACING;
        rowHeight = std::max(rowHeight, image.height());
    }
    QImage sheet(SHEET_WIDTH, y + rowHeight + SPACING, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    // A checkerboard of two middle greys, on which both light and dark pictures and
    // their translucent parts show.
    for (int cy = 0; cy < sheet.height(); cy += 8)
        for (int cx = 0; cx < sheet.width(); cx += 8)
            painter.fillRect(cx, cy, 8, 8, ((cx + cy) / 8) % 2 ? QColor(0x9A, 0x9A, 0x9A) : QColor(0x8C, 0x8C, 0x8C));
    for (size_t i = 0; i < previews.size(); ++i)
        painter.drawImage(places[i], previews[i]);
    return sheet;
}

TEST(ContactSheet, EveryPictureShowsInkAndEachDensityHasASheet)
{
    for (int density : {160, 240, 320}) {
        std::vector<QImage> previews;
        for (PictureSet set : {PictureSet::Style, PictureSet::Phone, PictureSet::Common, PictureSet::Desktop,
                               PictureSet::Top, PictureSet::Splash})
            for (const ManifestEntry& entry : sourceManifest().entries()) {
                if (entry.set != set || entry.density.value_or(160) != density)
                    continue;
                EXPECT_TRUE(showsInk(builtPicture(entry))) << entry.name << " is empty";
                QImage image = preview(entry);
                previews.push_back(set == PictureSet::Splash ? image.scaled(image.size() / 2) : image);
            }
        ui::writeShot("ImageSet", "contact-sheet", density, contactSheet(previews));
    }
}

} // namespace
} // namespace tivora::testing::images
