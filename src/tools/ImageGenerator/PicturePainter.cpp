/*
 * Paints one picture by running the layers of its recipe, in order, over a transparent image.
 * `paint` looks up each layer's kind in a table of painter functions and gives the function a
 * shared canvas and the layer's values. A painter reports trouble by setting the canvas error or
 * through a value it could not read; `paint` checks both after each layer and gives up the picture
 * on either. Later layers lie over earlier ones, so the order in the recipe is part of the
 * drawing.
 */
#include "tools/ImageGenerator/PicturePainter.h"

#include <QPainter>
#include <QTransform>
#include <cmath>
#include <functional>
#include <map>

#include "tools/ImageGenerator/Recipe.h"
#include "tools/ImageGenerator/RecipeValues.h"
#include "tools/ImageGenerator/Shapes.h"

namespace tivora::tools {

namespace {

// What a layer draws on: the picture, its scale and the glyphs.
struct Canvas
{
    QImage& image;
    double scale;
    const Palette& palette;
    GlyphLibrary& glyphs;
    // Empty while things go well; a text set by a layer makes `paint` drop the picture.
    std::string error;

    QRect box() const { return image.rect(); }
};

using LayerPainter = std::function<void(Canvas&, RecipeValues&)>;

// "none" gives 0, a valid answer for square corners, so an unknown name needs the empty optional
// to be told apart.
std::optional<unsigned> cornersNamed(const std::string& name)
{
    static const std::map<std::string, unsigned> CORNERS = {
        {"all", AllCorners},         {"left", TopLeft | BottomLeft},       {"right", TopRight | BottomRight},
        {"top", TopLeft | TopRight}, {"bottom", BottomLeft | BottomRight}, {"none", 0},
    };
    auto found = CORNERS.find(name);
    return found == CORNERS.end() ? std::nullopt : std::optional(found->second);
}

// The sides of a border: "top|right|bottom" draws no line on the left.
std::optional<QMargins> sidesNamed(const std::string& text, int width)
{
    QMargins sides;
    size_t start = 0;
    // With a width of 2, "top|right|bottom" gives margins of left 0 and 2 on the others. The `<=`
    // lets the loop see the empty piece after a closing bar, so "top|" is refused, as is an empty
    // text.
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        std::string side = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (side == "all")
            sides = QMargins(width, width, width, width);
        else if (side == "left")
            sides.setLeft(width);
        else if (side == "top")
            sides.setTop(width);
        else if (side == "right")
            sides.setRight(width);
        else if (side == "bottom")
            sides.setBottom(width);
        else
            return std::nullopt;
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return sides;
}

// A shape with an optional border. With an opaque fill: the outline in the line colour,
// then the inside in the fill, so that every pixel is one of the two or a blend of both.
// With a translucent fill, or none: the ring between outline and inside in the line
// colour, so that the fill does not show the line through it.
void paintOutlined(Canvas& canvas, const QPainterPath& outline, const QPainterPath& inside,
                   const std::optional<QColor>& fill, const std::optional<QColor>& line)
{
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (line && fill && fill->alpha() == 255) {
        painter.fillPath(outline, *line);
    } else if (line) {
        QPainterPath ring = outline;
        ring.addPath(inside);
        // The region inside both paths counts as crossed twice, which the odd-even rule leaves
        // unpainted, whichever way the two paths wind.
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, *line);
    }
    if (fill)
        painter.fillPath(line ? inside : outline, *fill);
}

void paintBox(Canvas& canvas, RecipeValues& values, bool capsule)
{
    std::optional<QColor> fill = values.colour("fill");
    std::optional<QColor> line = values.colour("line");
    int width = values.lineWidth("width", 1);
    QRect area = values.area(canvas.box());
    // Read as text first, because "full" is a word and not a length.
    std::string radiusText = values.text("radius", "0");
    // Half the shorter side rounds the ends fully: an area of 80 by 24 gets a radius of 12.
    double radius =
        capsule || radiusText == "full" ? std::min(area.width(), area.height()) / 2.0 : values.length("radius", 0);
    std::optional<unsigned> corners = cornersNamed(values.text("corners", "all"));
    std::optional<QMargins> sides = sidesNamed(values.text("sides", "all"), width);
    if (!corners || !sides) {
        canvas.error = "corners must be all, left, right, top, bottom or none, and sides left|top|right|bottom";
        return;
    }
    if (!fill && !line) {
        canvas.error = "a rectangle needs a fill or a line";
        return;
    }
    // Only the named sides are moved in. On a side without a line the fill reaches the outline, so
    // no border shows there.
    QRectF inner = QRectF(area).marginsRemoved(QMarginsF(*sides));
    // The inner corner is rounded less by the line's width, which keeps the border even around the
    // bend: radius 6 with a line of 2 gives 4 inside. It is held at 0 when the line is wider than
    // the radius.
    paintOutlined(canvas, roundedRect(area, radius, *corners),
                  roundedRect(inner, std::max(0.0, radius - width), *corners), fill, line);
}

void paintFill(Canvas& canvas, RecipeValues& values)
{
    if (std::optional<QColor> colour = values.colourAt(0)) {
        QPainter painter(&canvas.image);
        painter.fillRect(canvas.box(), *colour);
    }
}

void paintCircle(Canvas& canvas, RecipeValues& values)
{
    std::optional<QColor> fill = values.colour("fill");
    std::optional<QColor> line = values.colour("line");
    int width = values.lineWidth("width", 1);
    QRect box = canvas.box();
    // Without "d" the circle takes the shorter side, so it fits a picture that is not square.
    double diameter = values.has("d") ? values.length("d", 0) : std::min(box.width(), box.height());
    QPointF centre(values.has("cx") ? values.length("cx", 0) : box.width() / 2.0,
                   values.has("cy") ? values.length("cy", 0) : box.height() / 2.0);
    if (!fill && !line) {
        canvas.error = "a circle needs a fill or a line";
        return;
    }
    QPainterPath outline;
    outline.addEllipse(centre, diameter / 2, diameter / 2);
    QPainterPath inside;
    // The line lies wholly within the diameter: 24 across with a line of 2 gives radii of 12 and
    // 10.
    inside.addEllipse(centre, diameter / 2 - width, diameter / 2 - width);
    paintOutlined(canvas, outline, line ? inside : outline, fill, line);
}

void paintBand(Canvas& canvas, RecipeValues& values)
{
    std::optional<QColor> colour = values.colourAt(0);
    int size = values.lineWidth("size", 1);
    std::string at = values.text("at", "bottom");
    QRect box = canvas.box();
    // In a picture of 100 by 40, a bottom band of size 2 covers the rows from 38 on. An unknown
    // place ends in a null rectangle, which a real band cannot be, as the manifest admits no side
    // under 1.
    QRect band = at == "top"      ? QRect(0, 0, box.width(), size)
                 : at == "bottom" ? QRect(0, box.height() - size, box.width(), size)
                 : at == "left"   ? QRect(0, 0, size, box.height())
                 : at == "right"  ? QRect(box.width() - size, 0, size, box.height())
                                  : QRect();
    if (band.isNull()) {
        canvas.error = "a band lies at the top, bottom, left or right, not \"" + at + "\"";
        return;
    }
    if (colour) {
        QPainter painter(&canvas.image);
        painter.fillRect(band, *colour);
    }
}

void paintGlyph(Canvas& canvas, RecipeValues& values)
{
    std::optional<std::string> name = values.word(0);
    std::optional<QColor> colour = values.colourAt(1);
    // No message is set here; `paint` asks `values` for its failure once the layer returns.
    if (!name || !colour)
        return;
    QSvgRenderer* glyph = canvas.glyphs.find(*name);
    if (!glyph) {
        canvas.error = "there is no glyph " + canvas.glyphs.fileOf(*name).string();
        return;
    }
    // The viewBox is in pixels at 160 DPI: the glyph's own size at the picture's scale,
    // or fitted into a square "box"; never larger than the picture.
    QSizeF view = glyph->viewBoxF().size();
    double factor = values.has("box") ? values.length("box", 0) / std::max(view.width(), view.height()) : canvas.scale;
    QRect box = canvas.box();
    // A viewBox of 24 by 24 at scale 1.5 would be 36 wide; in a picture of 30 by 40 the factor
    // drops to 30 / 24 = 1.25 and the glyph is 30 by 30. One factor for both sides keeps its
    // proportions.
    factor = std::min({factor, box.width() / view.width(), box.height() / view.height()});
    // At least one pixel a side, since a very thin glyph could round to 0 and leave an image that
    // cannot be painted on.
    QSize size(std::max(1, static_cast<int>(std::lround(view.width() * factor))),
               std::max(1, static_cast<int>(std::lround(view.height() * factor))));
    double cx = values.has("cx") ? values.length("cx", 0) : box.width() / 2.0;
    double cy = values.has("cy") ? values.length("cy", 0) : box.height() / 2.0;
    QPoint at(static_cast<int>(std::lround(cx - size.width() / 2.0)),
              static_cast<int>(std::lround(cy - size.height() / 2.0)));

    // The glyph is coloured on an image of its own. The tint below replaces whatever colour it
    // finds, so done on the picture it would recolour the earlier layers too.
    QImage ink(size, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter tint(&ink);
    tint.setRenderHint(QPainter::Antialiasing);
    glyph->render(&tint, QRectF(QPointF(0, 0), QSizeF(size)));
    // SourceIn keeps the glyph's coverage and takes the new colour, so the black drawing turns
    // into `colour` with its smooth edges, and a translucent colour thins it further.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(ink.rect(), *colour);
    // The painter must let go of `ink` before the image is drawn onto the picture.
    tint.end();
    QPainter painter(&canvas.image);
    painter.drawImage(at, ink);
}

void paintShadow(Canvas& canvas, RecipeValues& values)
{
    // Only the position is shifted by "dy"; the size stays that of the area.
    QRect area = values.area(canvas.box()).translated(0, values.length("dy", 1));
    double radius = values.length("radius", 0);
    int blur = values.length("blur", 3);
    double opacity = values.number("opacity", 35) / 100.0;
    // Holds the shadow's strength only. It has the picture's size, so a shadow that reaches over
    // the edge is cut off there.
    QImage mask(canvas.image.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        // The default of 35 percent gives an alpha of 89, from 89.25 cut to a whole number.
        painter.fillPath(roundedRect(area, radius, AllCorners), QColor(0, 0, 0, static_cast<int>(255 * opacity)));
    }
    // A blur of 3 passes 1, by whole division; a blur of 1 would pass 0 and is raised to 1.
    blurMask(mask, std::max(1, blur / 2));
    QImage shadow(canvas.image.size(), QImage::Format_ARGB32_Premultiplied);
    // A palette without a colour named "shadow" gives opaque black.
    shadow.fill(QColor::fromRgb(canvas.palette.find("shadow").value_or(0xFF000000)));
    {
        QPainter painter(&shadow);
        // DestinationIn keeps the flat colour and multiplies its alpha by the mask, which leaves
        // the blurred shape in the shadow's colour.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    QPainter painter(&canvas.image);
    painter.drawImage(0, 0, shadow);
}

// A triangle whose base is the side opposite its tip; a line runs along its two slanted
// sides only, so that it joins the edge of the panel it points out of.
void paintBeak(Canvas& canvas, RecipeValues& values)
{
    std::optional<QColor> fill = values.colourAt(0);
    std::optional<QColor> line = values.colour("line");
    int width = values.lineWidth("width", 1);
    std::string direction = values.text("dir", "down");
    if (!fill)
        return;
    QRect box = canvas.box();
    bool upright = direction == "down" || direction == "up";
    if (!upright && direction != "left" && direction != "right") {
        canvas.error = "a beak points up, down, left or right, not \"" + direction + "\"";
        return;
    }
    // Drawn pointing down on a base of `base` by `depth`, then turned.
    double base = upright ? box.width() : box.height();
    // For a sideways beak the sides swap: a picture of 10 by 20 pointing right has a base of 20
    // and a depth of 10.
    double depth = upright ? box.height() : box.width();
    auto triangle = [](double left, double right, double tip, double middle) {
        QPainterPath path;
        path.moveTo(left, 0);
        path.lineTo(right, 0);
        path.lineTo(middle, tip);
        path.closeSubpath();
        return path;
    };
    QPainterPath outline = triangle(0, base, depth, base / 2);
    // Moves the slanted sides in by the line's width, measured square to them. With base 24, depth
    // 16 and a line of 3, the slant is 20, `along` 3.75 and `down` 5: the inside runs from 3.75 to
    // 20.25 on the base and has its tip at 11. Both triangles start at the same base, so no line
    // appears there.
    double slant = std::hypot(base / 2, depth);
    double along = width * slant / depth; // the line's width measured along the base
    double down = width * slant / (base / 2);
    QPainterPath inside = triangle(along, base - along, depth - down, base / 2);
    // Stays the identity for "down". "up" flips the triangle over, "right" swaps the axes, and
    // "left" swaps them and mirrors the result, so the tip touches the edge it points to.
    QTransform turn;
    if (direction == "up")
        turn = QTransform(1, 0, 0, -1, 0, depth);
    else if (direction == "right")
        turn = QTransform(0, 1, 1, 0, 0, 0);
    else if (direction == "left")
        turn = QTransform(0, 1, -1, 0, depth, 0);
    paintOutlined(canvas, turn.map(outline), turn.map(line ? inside : outline), fill, line);
}

// A callout with rounded corners on one side and, on the other, a tail that points out
// sideways from the middle of its top piece. The side of the tail keeps square corners,
// so that the piece under the tail can be repeated downwards whole.
void paintBubble(Canvas& canvas, RecipeValues& values)
{
    std::optional<QColor> fill = values.colour("fill");
    std::optional<QColor> line = values.colour("line");
    std::string side = values.text("side", "left");
    double tail = values.length("tail", 12);
    double top = values.length("top", 36);
    double radius = values.length("radius", 8);
    int width = values.lineWidth("width", 1);
    if (!fill || (side != "left" && side != "right")) {
        canvas.error = "a bubble needs a fill, and its side is left or right";
        return;
    }
    QRect box = canvas.box();
    // With a picture of 100 by 60, a tail of 12 and a line of 2, the body spans 11 to 99 across
    // and 1 to 59 down, and the line covers whole pixels up to the edge.
    double half = width / 2.0;
    // The line runs on the pixels along the outline, so the outline lies half a line in.
    QRectF body(tail - half, half, box.width() - tail, box.height() - width);
    double d = 2 * radius;
    QPainterPath path;
    path.moveTo(body.topLeft());
    // Angles count from three o'clock and a negative sweep runs clockwise. `arcTo` first draws a
    // straight line to where the arc starts, which supplies the top edge here and the right edge
    // in the next call.
    path.arcTo(QRectF(body.right() - d, body.top(), d, d), 90, -90);
    path.arcTo(QRectF(body.right() - d, body.bottom() - d, d, d), 0, -90);
    path.lineTo(body.bottomLeft());
    // With a "top" of 36 the tail leaves the body at 27, has its tip at 18 and returns at 9, so it
    // stays within the top piece.
    path.lineTo(body.left(), top * 3 / 4);
    path.lineTo(half, top / 2);
    path.lineTo(body.left(), top / 4);
    path.closeSubpath();
    // The path was built with its tail on the left; x becomes width minus x, which puts the tail
    // on the right at the same height.
    if (side == "right")
        path = QTransform(-1, 0, 0, 1, box.width(), 0).map(path);
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Mitred joins keep the tip of the tail and the square corners sharp.
    painter.setPen(line ? QPen(*line, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    painter.setBrush(*fill);
    painter.drawPath(path);
}

// Changes the picture as the earlier layers left it; layers that follow are drawn unmirrored.
void paintMirror(Canvas& canvas, RecipeValues&)
{
    mirrorLeftHalf(canvas.image);
}

// The kinds a recipe may name; `paint` refuses a kind without an entry here. The two lambdas exist
// because "rect" and "capsule" share one function that takes a third argument.
const std::map<std::string, LayerPainter, std::less<>>& layerPainters()
{
    static const std::map<std::string, LayerPainter, std::less<>> PAINTERS = {
        {"fill", paintFill},
        {"rect", [](Canvas& c, RecipeValues& v) { paintBox(c, v, false); }},
        {"capsule", [](Canvas& c, RecipeValues& v) { paintBox(c, v, true); }},
        {"circle", paintCircle},
        {"band", paintBand},
        {"glyph", paintGlyph},
        {"shadow", paintShadow},
        {"beak", paintBeak},
        {"bubble", paintBubble},
        {"mirror", paintMirror},
    };
    return PAINTERS;
}

} // namespace

// The glyph library cannot be copied, so the painter refers to the caller's, which must outlive
// it.
PicturePainter::PicturePainter(const Palette& palette, GlyphLibrary& glyphs) : palette_(palette), glyphs_(glyphs) {}

std::optional<QImage> PicturePainter::paint(const ManifestEntry& entry, std::string& error)
{
    std::optional<std::vector<RecipeLayer>> layers = parseRecipe(entry.recipe, error);
    if (!layers)
        return std::nullopt;
    QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before the layers blend onto
    // it.
    image.fill(Qt::transparent);
    Canvas canvas{image, entry.scale(), palette_, glyphs_, {}};
    for (const RecipeLayer& layer : *layers) {
        auto painter = layerPainters().find(layer.kind);
        if (painter == layerPainters().end()) {
            error = "unknown layer \"" + layer.kind + "\"";
            return std::nullopt;
        }
        RecipeValues values(layer, palette_, canvas.scale);
        painter->second(canvas, values);
        // A value that could not be read is the likelier root of the trouble, so its message
        // replaces the one the layer set.
        if (std::optional<std::string> failure = values.failure())
            canvas.error = *failure;
        if (!canvas.error.empty()) {
            error = canvas.error;
            return std::nullopt;
        }
    }
    return image;
}

} // namespace tivora::tools
