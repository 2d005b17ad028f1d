/*
 * Draws a fixed scene of shapes, filters, text and bitmaps on a stage, for tests that probe the
 * rendered pixels. places() turns the unscaled layout into stage pixels for a density, and build()
 * draws from those same rectangles, so a probe and the drawing agree as long as both use the
 * stage's density class. Lengths that are not in the rectangles, such as blurs, corner radii and
 * font sizes, are multiplied by the unit inside build().
 */
#include "support/ui/PlatformDemo.h"

#include <QByteArray>
#include <cmath>
#include <numbers>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextField.h"

namespace tivora::testing::ui {

namespace {

using platform::ui::Bitmap;
using platform::ui::BitmapData;
using platform::ui::DisplayObject;
using platform::ui::DropShadowFilter;
using platform::ui::GlowFilter;
using platform::ui::Shape;
using platform::ui::TextEditor;
using platform::ui::TextField;
using platform::ui::TextFormat;

// A rectangle of the 320 x 480 layout of 160 DPI, at the density's scale.
QRect scaled(double unit, double x, double y, double width, double height)
{
    // Position and size are each rounded to the nearest whole pixel on their own. At unit 1.5 the
    // glow's 124, 148, 72, 44 becomes 186, 222, 108, 66.
    return QRect(static_cast<int>(std::lround(x * unit)), static_cast<int>(std::lround(y * unit)),
                 static_cast<int>(std::lround(width * unit)), static_cast<int>(std::lround(height * unit)));
}

// The rectangle is drawn from the shape's own origin and then moved, so its position is its top
// left corner. The caller owns the shape until it is added to a parent.
std::unique_ptr<Shape> box(const QRect& area, QRgb color, double alpha = 1)
{
    auto shape = std::make_unique<Shape>();
    shape->graphics().beginFill(color, alpha);
    shape->graphics().drawRect(0, 0, area.width(), area.height());
    shape->graphics().endFill();
    shape->setPos(area.topLeft());
    return shape;
}

// The size is in stage pixels, so callers multiply by the unit themselves.
TextFormat format(double size, QRgb color, bool bold = false)
{
    TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = bold;
    return f;
}

// The view box matches the icon's 48 x 48 place, so one SVG unit is one layout unit.
const char* ICON_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<circle cx="24" cy="24" r="22" fill="#1565C0"/>
<path d="M13 25 l8 8 l15 -17" stroke="#FFFFFF" stroke-width="5" fill="none" stroke-linecap="round"
 stroke-linejoin="round"/></svg>)";

} // namespace

PlatformDemo::Places PlatformDemo::places(int densityClass)
{
    // 160 gives 1, 240 gives 1.5 and 320 gives 2; at 320 the bar is 640 x 88 pixels.
    double u = densityClass / 160.0;
    Places p;
    p.unit = u;
    p.bar = scaled(u, 0, 0, 320, 44);
    p.fill = scaled(u, 16, 60, 88, 60);
    p.shadowed = scaled(u, 116, 60, 88, 60);
    p.shadowDistance = 6 * u;
    p.knockedOut = scaled(u, 216, 60, 88, 60);
    p.half = scaled(u, 16, 140, 88, 60);
    p.glow = scaled(u, 124, 148, 72, 44);
    p.drawing = scaled(u, 216, 140, 88, 60);
    p.inputClip = scaled(u, 16, 220, 200, 32);
    p.input = scaled(u, 16, 220, 288, 32);
    p.styledText = scaled(u, 16, 268, 288, 24);
    p.wrappedText = scaled(u, 16, 300, 288, 60);
    p.pixels = scaled(u, 16, 376, 48, 48);
    p.icon = scaled(u, 80, 376, 48, 48);
    return p;
}

// Adds to whatever the stage's content already holds. Children added later lie above earlier ones,
// so the order of the addChild calls matters where places overlap.
void PlatformDemo::build(platform::ui::Stage& stage)
{
    Places p = places(stage.densityClass());
    double u = p.unit;
    stage.setColor(QColor(BACKGROUND));
    DisplayObject& root = stage.content();

    // A bar with a vertical gradient and a bold title.
    auto bar = std::make_unique<Shape>();
    // The quarter turn makes the colours run down the bar instead of across it.
    platform::ui::GradientBox across{static_cast<double>(p.bar.width()), static_cast<double>(p.bar.height()),
                                     std::numbers::pi / 2, 0, 0};
    bar->graphics().beginGradientFill({0x3A6EA5, 0x1D3F73}, {1, 1}, {0, 255}, across);
    bar->graphics().drawRect(0, 0, p.bar.width(), p.bar.height());
    bar->graphics().endFill();
    root.addChild(std::move(bar));
    auto title = std::make_unique<TextField>();
    title->setDefaultTextFormat(format(18 * u, 0xFFFFFF, true));
    title->setAutoSize(TextField::AutoSize::Left);
    title->setText("Tivora platform");
    // The height follows from the format and the text, so both are set before the title is centred
    // in the bar.
    title->setPos(12 * u, (p.bar.height() - title->height()) / 2);
    root.addChild(std::move(title));

    // A flat fill; a white box with a shadow below and to the right; a red box whose
    // shadow knocks it out.
    root.addChild(box(p.fill, FILL));
    auto shadowed = box(p.shadowed, SHADOWED);
    // At 45 degrees a distance of 6 units moves the shadow about 4.24 units to the right and as
    // far down.
    shadowed->setFilters({DropShadowFilter{p.shadowDistance, 45, 0x000000, 0.5, 6 * u, 6 * u, 1, 2}});
    root.addChild(std::move(shadowed));
    auto knockedOut = box(p.knockedOut, KNOCKED_OUT);
    DropShadowFilter knockout{p.shadowDistance, 45, 0x000000, 0.8, 4 * u, 4 * u, 1, 2};
    knockout.knockout = true;
    knockedOut->setFilters({knockout});
    root.addChild(std::move(knockedOut));

    // Half opacity over white; a glowing rounded box; an ellipse crossed by a curve.
    root.addChild(box(p.half, HALF_BACKDROP));
    // Has to be added after its backdrop: half of 0x0000FF over white gives about (128, 128, 255),
    // whereas without the white box the stage colour would show through.
    auto half = box(p.half, HALF_FILL);
    half->setAlpha(0.5);
    root.addChild(std::move(half));
    auto glow = std::make_unique<Shape>();
    glow->graphics().beginFill(0xFFB300);
    glow->graphics().drawRoundRect(0, 0, p.glow.width(), p.glow.height(), 16 * u);
    glow->graphics().endFill();
    glow->setPos(p.glow.topLeft());
    glow->setFilters({GlowFilter{0xFF6F00, 0.9, 10 * u, 10 * u, 2, 2}});
    root.addChild(std::move(glow));
    auto drawing = std::make_unique<Shape>();
    auto& g = drawing->graphics();
    g.beginFill(0x6A1B9A, 0.85);
    g.drawEllipse(8 * u, 6 * u, p.drawing.width() - 16 * u, p.drawing.height() - 12 * u);
    g.endFill();
    // Set after the ellipse is finished, so the line strokes the curve and not the ellipse.
    g.lineStyle(3 * u, 0x00897B);
    g.moveTo(0, p.drawing.height());
    // The control point lies above the box, but the curve stays inside: its top is at a quarter of
    // the height, since 0.25 h - 0.25 h + 0.25 h = h / 4. For a height of 60 that is 15.
    g.curveTo(p.drawing.width() / 2.0, -p.drawing.height() / 2.0, p.drawing.width(), p.drawing.height());
    g.noLine();
    drawing->setPos(p.drawing.topLeft());
    root.addChild(std::move(drawing));

    // An input wider than the clip of its parent: its text is cut at the clip.
    auto clip = std::make_unique<DisplayObject>();
    clip->setPos(p.inputClip.topLeft());
    // The mask is in the clip's own coordinates, and so are the children, which sit at its origin.
    // Of the input's 288 units 200 are shown, so 88 are cut off on the right.
    clip->setMaskRect(QRectF(0, 0, p.inputClip.width(), p.inputClip.height()));
    clip->addChild(box(QRect(0, 0, p.input.width(), p.input.height()), 0xFFFFFF));
    auto input = std::make_unique<TextEditor>();
    input->setTextFormat(format(14 * u, INPUT_TEXT));
    input->setWidth(p.input.width());
    input->setHeight(p.input.height());
    input->setText("Clipped input: the end of this line is cut off");
    clip->addChild(std::move(input));
    root.addChild(std::move(clip));

    // Painted text: HTML formats on one line, then a wrapped paragraph.
    auto styled = std::make_unique<TextField>();
    styled->setDefaultTextFormat(format(14 * u, 0x212121));
    styled->setAutoSize(TextField::AutoSize::Left);
    styled->setHtmlText("<b>Bold</b>, <u>underlined</u> and <font color=\"#C62828\">red</font> text");
    styled->setPos(p.styledText.topLeft());
    root.addChild(std::move(styled));
    auto wrapped = std::make_unique<TextField>();
    wrapped->setDefaultTextFormat(format(12 * u, 0x37474F));
    wrapped->setWordWrap(true);
    wrapped->setMultiline(true);
    // Wrapping needs a fixed width to break against, so this field does not size itself to its
    // text as the others do.
    wrapped->setWidth(p.wrappedText.width());
    wrapped->setHeight(p.wrappedText.height());
    wrapped->setText("A wrapped paragraph of painted text: DejaVu Sans, two pixels inside its box on every side, "
                     "broken at word boundaries.");
    wrapped->setPos(p.wrappedText.topLeft());
    root.addChild(std::move(wrapped));

    // Pixels copied in and shown three times their size without smoothing; an SVG
    // picture drawn at the density.
    auto cells = std::make_shared<BitmapData>(16, 16, true, 0);
    cells->fillRect(QRect(0, 0, 8, 8), 0xFF263238);
    cells->fillRect(QRect(8, 8, 8, 8), 0xFF263238);
    // The first byte is alpha: 0x80 lets about half of the background through. The lower left
    // quarter is not filled and stays fully transparent.
    cells->fillRect(QRect(8, 0, 8, 8), 0x8026A69A);
    auto pixels = std::make_unique<Bitmap>(cells);
    // 16 cells over 48 units make each cell 3 pixels wide at 160 and 6 at 320.
    pixels->setWidth(p.pixels.width());
    pixels->setHeight(p.pixels.height());
    pixels->setPos(p.pixels.topLeft());
    root.addChild(std::move(pixels));
    // Rendered at the final size in pixels, so the bitmap needs no scaling afterwards.
    auto icon = std::make_unique<Bitmap>(BitmapData::fromSvg(QByteArray(ICON_SVG), p.icon.size()));
    icon->setPos(p.icon.topLeft());
    root.addChild(std::move(icon));
}

} // namespace tivora::testing::ui
