/*
 * Keeps a drawing as a list of finished primitives plus one fill and one line still being
 * gathered. Segments go into both open paths, whether or not a brush or pen is set. A new fill
 * settles both paths and a new line style the line alone: a path with its brush or pen joins the
 * list, one without is dropped. Painting, bounds and hit tests read the list and then the open
 * paths, so a drawing need not be ended to be shown.
 */
#include "platform/ui/Graphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

namespace tivora::platform::ui {

namespace {

QColor colorOf(QRgb rgb, double alpha)
{
    // This constructor ignores the alpha bits of `rgb`; the opacity comes from `alpha` alone, and
    // 1.5 counts as 1.
    QColor color(rgb);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QPainterPath emptyPath()
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

} // namespace

Graphics::Graphics(std::function<void()> changing)
    : changing_(std::move(changing)), fillPath_(emptyPath()), linePath_(emptyPath())
{}

void Graphics::changing()
{
    if (changing_)
        changing_();
    // After the owner's notice, which may read the bounds as they still are.
    bounds_.reset();
}

void Graphics::clear()
{
    changing();
    done_.clear();
    fillBrush_.reset();
    fillPath_ = emptyPath();
    pen_.reset();
    linePath_ = emptyPath();
    position_ = {};
    figureOpen_ = false;
}

void Graphics::beginFill(QRgb color, double alpha)
{
    changing();
    // The pen outlives this, so later lines keep their style but gather in a new primitive.
    commitAll();
    fillBrush_ = QBrush(colorOf(color, alpha));
}

void Graphics::beginGradientFill(const std::vector<QRgb>& colors, const std::vector<double>& alphas,
                                 const std::vector<int>& ratios, const GradientBox& box)
{
    changing();
    commitAll();
    // The gradient runs from -0.5 to 0.5 along x in a unit square: turned first, then
    // stretched to the box (so a quarter turn runs from the box's top to its bottom),
    // then placed at the box's centre.
    QLinearGradient gradient(-0.5, 0, 0.5, 0);
    // The shortest list decides: three colours with two alphas give two stops.
    std::size_t stops = std::min({colors.size(), alphas.size(), ratios.size()});
    for (std::size_t i = 0; i < stops; ++i)
        gradient.setColorAt(std::clamp(ratios[i], 0, 255) / 255.0, colorOf(colors[i], alphas[i]));
    QBrush brush(gradient);
    // Each call applies before those already made, so points are turned, scaled and moved, the
    // reverse of the order written. With no rotation, a width of 200 and tx 10, the end at -0.5
    // goes to -100 and then to 10, the end at 0.5 to 210.
    QTransform transform;
    transform.translate(box.tx + box.width / 2, box.ty + box.height / 2);
    transform.scale(box.width, box.height);
    transform.rotateRadians(box.rotation);
    brush.setTransform(transform);
    fillBrush_ = brush;
}

void Graphics::endFill()
{
    changing();
    commitAll();
}

void Graphics::lineStyle(double thickness, QRgb color, double alpha)
{
    changing();
    // Segments gathered while no pen was set are dropped here; otherwise the new pen would draw
    // them too. The fill stays open.
    commitLine();
    QPen pen(colorOf(color, alpha), std::max(thickness, 0.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen_ = pen;
    linePath_.moveTo(position_);
}

void Graphics::noLine()
{
    changing();
    commitLine();
    pen_.reset();
}

void Graphics::moveTo(double x, double y)
{
    changing();
    // Must come before figureStart_ changes, or the closing edge would run to the new point
    // instead of the old figure's start.
    closeFillFigure();
    position_ = figureStart_ = QPointF(x, y);
    fillPath_.moveTo(position_);
    linePath_.moveTo(position_);
}

void Graphics::openFigure()
{
    // Runs even if a figure is already open, as lineTo and curveTo rely on it to announce their
    // segment.
    changing();
    if (figureOpen_)
        return;
    figureStart_ = position_;
    fillPath_.moveTo(position_);
    linePath_.moveTo(position_);
    figureOpen_ = true;
}

void Graphics::lineTo(double x, double y)
{
    openFigure();
    position_ = QPointF(x, y);
    fillPath_.lineTo(position_);
    linePath_.lineTo(position_);
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    openFigure();
    position_ = QPointF(anchorX, anchorY);
    fillPath_.quadTo(QPointF(controlX, controlY), position_);
    linePath_.quadTo(QPointF(controlX, controlY), position_);
}

void Graphics::addClosedFigure(const QPainterPath& figure)
{
    changing();
    closeFillFigure();
    fillPath_.addPath(figure);
    linePath_.addPath(figure);
    // Drawing goes on from the figure's first point: after drawRect(10, 20, 5, 5) that is (10,
    // 20). A figure without elements leaves the position alone.
    position_ = figure.elementCount() > 0 ? QPointF(figure.elementAt(0).x, figure.elementAt(0).y) : position_;
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    QPainterPath figure;
    figure.addRect(x, y, width, height);
    addClosedFigure(figure);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight)
{
    QPainterPath figure;
    // The ellipse sizes are diameters and Qt takes radii: 20 with no height given makes corners of
    // 10 by 10.
    figure.addRoundedRect(x, y, width, height, ellipseWidth / 2, ellipseHeight.value_or(ellipseWidth) / 2);
    addClosedFigure(figure);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    QPainterPath figure;
    figure.addEllipse(x, y, width, height);
    addClosedFigure(figure);
}

void Graphics::drawCircle(double x, double y, double radius)
{
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

void Graphics::closeFillFigure()
{
    // A fill closes its open figure back to where it began; its line stays open.
    if (figureOpen_ && fillBrush_)
        fillPath_.lineTo(figureStart_);
    // Cleared without a fill as well, so that the next segment starts a figure of its own.
    figureOpen_ = false;
}

void Graphics::commitFill()
{
    closeFillFigure();
    // A path holding just a starting move counts as empty, so a fill in which nothing was drawn
    // leaves no primitive.
    if (fillBrush_ && !fillPath_.isEmpty())
        done_.push_back({fillPath_, fillBrush_, std::nullopt, {}});
    fillBrush_.reset();
    fillPath_ = emptyPath();
    fillPath_.moveTo(position_);
}

QPainterPath Graphics::outlineOf(const QPainterPath& line, const QPen& pen)
{
    QPainterPathStroker stroker;
    // A hairline of thickness 0 has no area to hit, so the outline is at least one unit wide.
    stroker.setWidth(std::max(pen.widthF(), 1.0));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(line);
    // With the winding rule, a line that crosses itself has no hole at the crossing.
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

bool Graphics::lineOpen() const
{
    return pen_ && !linePath_.isEmpty();
}

void Graphics::commitLine()
{
    if (lineOpen())
        done_.push_back({linePath_, std::nullopt, pen_, outlineOf(linePath_, *pen_)});
    linePath_ = emptyPath();
    // A figure may still be open, and openFigure then adds no move; without this one the next
    // segment would start at (0, 0).
    linePath_.moveTo(position_);
}

void Graphics::commitAll()
{
    // Lines are drawn over the fill they were drawn with.
    commitFill();
    commitLine();
}

bool Graphics::empty() const
{
    return done_.empty() && !(fillBrush_ && !fillPath_.isEmpty()) && !lineOpen();
}

QPainterPath Graphics::openFill() const
{
    // Closes a copy: after (0, 0), (10, 0), (10, 10) the copy gains the edge back to (0, 0), while
    // the next lineTo still continues from (10, 10).
    QPainterPath open = fillPath_;
    if (figureOpen_)
        open.lineTo(figureStart_);
    return open;
}

QRectF Graphics::bounds() const
{
    if (bounds_)
        return *bounds_;
    QRectF bounds;
    auto add = [&bounds](const QRectF& r) {
        // A rectangle without width and height, such as that of a fill with no segment yet, must
        // not pull the bounds to its point. A flat one still counts.
        if (!r.isNull())
            bounds = bounds.isNull() ? r : bounds.united(r);
    };
    // Lines count by their outline, so thickness is included: one 4 thick from (0, 0) to (10, 0)
    // spans -2 to 12 across with its round caps.
    for (const Primitive& p : done_)
        add(p.pen ? p.outline.boundingRect() : p.path.boundingRect());
    if (fillBrush_)
        add(openFill().boundingRect());
    if (lineOpen())
        add(outlineOf(linePath_, *pen_).boundingRect());
    bounds_ = bounds;
    return bounds;
}

bool Graphics::hits(QPointF point) const
{
    for (const Primitive& p : done_)
        if (p.pen ? p.outline.contains(point) : p.path.contains(point))
            return true;
    if (fillBrush_ && openFill().contains(point))
        return true;
    // The open line's outline is built anew for each test; finished lines carry theirs.
    return lineOpen() && outlineOf(linePath_, *pen_).contains(point);
}

void Graphics::paint(QPainter& painter) const
{
    auto draw = [&painter](const QPainterPath& path, const std::optional<QBrush>& fill,
                           const std::optional<QPen>& pen) {
        // Both are set each time, since the painter keeps its state: a leftover pen would edge the
        // fills, and a leftover brush would fill the lines.
        painter.setPen(pen ? *pen : QPen(Qt::NoPen));
        painter.setBrush(fill ? *fill : QBrush(Qt::NoBrush));
        painter.drawPath(path);
    };
    for (const Primitive& p : done_)
        draw(p.path, p.fill, p.pen);
    // A fill still open is drawn as it stands, closed, with its lines over it.
    if (fillBrush_ && !fillPath_.isEmpty())
        draw(openFill(), fillBrush_, std::nullopt);
    if (lineOpen())
        draw(linePath_, std::nullopt, pen_);
}

} // namespace tivora::platform::ui
