#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>

#include "platform/ui/Filters.h"

namespace tivora::platform::ui {

// A rendered picture with the position of its top-left pixel.
struct PlacedImage
{
    QImage image;
    QPoint origin;
};

// Runs filters on a rendered object, one after the other, each on the result of the
// one before, in pixels of the picture.
class FilterChain
{
public:
    // `source` is premultiplied ARGB; the result may be larger (outer shadows and
    // glows reach beyond the object) and is placed accordingly.
    static PlacedImage apply(const PlacedImage& source, const FilterList& filters);
    // How far the filters can reach beyond the object on each side, in pixels.
    static QMargins reach(const FilterList& filters);
};

} // namespace tivora::platform::ui
