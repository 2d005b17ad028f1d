#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ui/StyledText.h"

class QTextLayout;

namespace tivora::platform::ui {

// The measures of one laid-out line, in pixels.
struct LineMetrics
{
    double x;
    double width;
    double height;
    double ascent;
    double descent;
    double leading;
};

// A text laid out in lines, ready to paint: one layout per paragraph.
struct LaidOutText
{
    struct Line
    {
        int start;
        int length;
        LineMetrics metrics;
        double top;
    };

    LaidOutText();
    ~LaidOutText();

    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;
};

// The texts laid out last, by everything their layout depends on: the styled text, the
// width its lines may take and whether they wrap. Laying a text out is the dear part of
// showing it, and the same text at the same width comes back often: a row shown again,
// a title cut and a shadow copy of it, a detail every row shows. The cache holds a
// bounded number of layouts, dropping the one used longest ago; layouts are never
// changed once made, so the fields that show one share it.
class TextLayoutCache
{
public:
    static constexpr std::size_t CAPACITY = 64;

    // The layout made for this text, width and wrapping; none when it is not held.
    static std::shared_ptr<const LaidOutText> find(const StyledText& content, double width, bool wrap);
    // Keeps `layout` as the one for this text, width and wrapping.
    static void store(const StyledText& content, double width, bool wrap, std::shared_ptr<const LaidOutText> layout);
    // How many layouts are held.
    static std::size_t size();
};

} // namespace tivora::platform::ui
