/*
 * Draws a callout's background as one closed path, so that fill, edge line and tip are a single
 * shape. A validation pass or a direct call leads to redraw, which reads the styles, builds
 * gradient, line and outline afresh, and hands them to a child that paints them and answers hits.
 * The outline is traced clockwise from the top left, side by side, and the side that carries the
 * tip breaks out to its apex on the way. What was drawn stays in the members until the next
 * redraw.
 */
#include "widgets/callout/BorderSkin.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/events/PropertyChangeEvent.h"
#include "widgets/callout/TooltipContainerStyle.h"

namespace tivora::widgets {

using platform::ui::StyleValue;

namespace {

// The alpha comes from the second argument alone, held within 0 to 1; any alpha bits in the colour
// value are dropped.
QColor colorOf(QRgb rgb, double alpha)
{
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The outline filled and edged: a shape of the display list, hit where it is filled.
class OutlineDrawing : public platform::ui::DisplayObject
{
public:
    OutlineDrawing() : DisplayObject(Kind::Shape) {}

    void show(const QPainterPath& outline, const QBrush& fill, const std::optional<QPen>& line)
    {
        // Comes before the new outline is stored, while contentRect still gives the old extent.
        contentGeometryChanging();
        outline_ = outline;
        fill_ = fill;
        line_ = line;
        update();
    }

    QRectF contentRect() const override
    {
        double pen = line_ ? line_->widthF() : 0;
        return outline_.boundingRect().adjusted(-pen, -pen, pen, pen);
    }

    void paintContent(QPainter& painter) const override
    {
        if (outline_.isEmpty())
            return;
        painter.setBrush(fill_);
        if (line_)
            painter.setPen(*line_);
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(outline_);
    }

protected:
    // The outline alone decides; the outer half of the edge line is painted but not hit.
    bool hitsContent(QPointF point) const override { return outline_.contains(point); }

private:
    QPainterPath outline_;
    QBrush fill_;
    std::optional<QPen> line_;
};

} // namespace

BorderSkin::BorderSkin() : defaults_(TooltipContainerStyle::getDefaultStyles())
{
    setMouseEnabled(false);
    drawing_ = addChild(std::make_unique<OutlineDrawing>());
}

// The callout's own value wins, then the default table; when neither has the name, the missing
// value goes back and the fallback given by the caller applies.
StyleValue BorderSkin::styleOf(const char* name) const
{
    StyleValue value = getStyle(name);
    if (!value.isMissing())
        return value;
    auto found = defaults_.find(name);
    return found == defaults_.end() ? StyleValue() : found->second;
}

void BorderSkin::tooltipPropertyChanged(const char* property)
{
    // The event is built just when somebody listens, but the redraw is requested either way.
    if (hasEventListener(platform::events::PropertyChangeEvent::PROPERTY_CHANGE)) {
        platform::events::PropertyChangeEvent changed(property, {}, {});
        dispatchEvent(changed);
    }
    invalidateDisplayList();
}

void BorderSkin::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    redraw(width, height);
}

void BorderSkin::redraw(double width, double height)
{
    std::vector<QRgb> colors;
    if (StyleValue color = styleOf("backgroundColor"); color.kind() == StyleValue::Kind::Array) {
        for (const StyleValue& entry : color.array())
            colors.push_back(entry.color());
    } else {
        colors.push_back(color.color(0xFFFFFF));
    }
    // One colour runs from itself to itself.
    if (colors.size() == 1)
        colors.push_back(colors.front());
    double alpha = styleOf("backgroundAlpha").number(0.6);
    double angle = styleOf("backgroundAngle").number(90);

    // The gradient runs along a line of length 1 centred on the origin; size and turn come in
    // through the transform alone.
    gradient_ = QLinearGradient(-0.5, 0, 0.5, 0);
    ratios_.assign(1, 0);
    std::size_t count = colors.size();
    // Spreads the stops evenly and rounds to whole numbers: three colours give 0, 128 and 255. A
    // single colour was doubled above, so count - 1 is not zero here.
    for (std::size_t i = 1; i < count; ++i)
        ratios_.push_back(static_cast<int>(std::floor(255.0 / static_cast<double>(count - 1) * i + 0.5)));
    for (std::size_t i = 0; i < count; ++i)
        gradient_.setColorAt(ratios_[i] / 255.0, colorOf(colors[i], alpha));
    // Turned first, stretched to the skin, then centred in it.
    gradientTransform_ = QTransform();
    // QTransform applies the last call first, so the order of these three matters. At angle 0 on a
    // skin of 200 x 100, the line's start (-0.5, 0) becomes (-100, 0) and then (0, 50), and its
    // end lands on (200, 50).
    gradientTransform_.translate(width / 2, height / 2);
    gradientTransform_.scale(width, height);
    gradientTransform_.rotateRadians(angle);

    double thickness = styleOf("borderThickness").number(0);
    // The style "none" beats any thickness.
    if (styleOf("borderStyle").text() == "none")
        thickness = 0;
    line_.reset();
    if (thickness > 0)
        line_ = QPen(QBrush(colorOf(styleOf("borderColor").color(0), 1)), thickness);

    // The box as the callout sees it, relative to where the callout put the skin.
    QRectF box = boxRect().translated(-pos());
    // A larger radius would make the two ends of a side pass each other. On a box of 100 x 40 a
    // corner radius of 30 becomes 20; a negative one is raised to 0 below.
    double radius = std::min(styleOf("cornerRadius").number(0), std::min(box.width(), box.height()) / 2);
    outline_ = QPainterPath();
    traceOutline(box, std::max(radius, 0.0));
    drawnRadius_ = std::max(radius, 0.0);
    // The cast holds because the constructor puts nothing but an OutlineDrawing into drawing_.
    if (auto* drawing = static_cast<OutlineDrawing*>(drawing_.data()))
        drawing->show(outline_, fill(), line_);
}

QBrush BorderSkin::fill() const
{
    QBrush brush(gradient_);
    brush.setTransform(gradientTransform_);
    return brush;
}

void BorderSkin::traceOutline(const QRectF& box, double r)
{
    double left = box.left();
    double top = box.top();
    double right = box.right();
    double bottom = box.bottom();
    if (r <= 0) {
        outline_.moveTo(left, top);
        traceSide(TOP, {right, top});
        traceSide(RIGHT, {right, bottom});
        traceSide(BOTTOM, {left, bottom});
        traceSide(LEFT, {left, top});
        outline_.closeSubpath();
        return;
    }
    // Where each straight side stops and its corner begins. Both arrays are indexed by side, so
    // TOP, RIGHT, BOTTOM and LEFT must run from 0 in this order.
    const QPointF ends[4] = {{right - r, top}, {right, bottom - r}, {left + r, bottom}, {left, top + r}};
    const QPointF centres[4] = {
        {right - r, top + r}, {right - r, bottom - r}, {left + r, bottom - r}, {left + r, top + r}};
    // Each corner is two curves of 45 degrees. The control point lies where the tangents at both
    // curve ends meet, r / cos(22.5°) from the centre: for r = 10 that is about 10.82, which puts
    // the first control at (4.14, -10) and the curve's end at (7.07, -7.07) from the centre.
    const double controlDistance = r / std::cos(radians(22.5));
    // Points straight up, as y grows downwards. It runs on through the loop, 90 degrees a corner,
    // so each corner starts where its side ended.
    double angle = -90;
    outline_.moveTo(left + r, top);
    for (int side = TOP; side <= LEFT; ++side) {
        traceSide(side, ends[side]);
        for (int half = 0; half < 2; ++half) {
            QPointF control = centres[side] + QPointF(std::cos(radians(angle + 22.5)) * controlDistance,
                                                      std::sin(radians(angle + 22.5)) * controlDistance);
            QPointF end = centres[side] + QPointF(std::cos(radians(angle + 45)) * r, std::sin(radians(angle + 45)) * r);
            outline_.quadTo(control, end);
            angle += 45;
        }
    }
    outline_.closeSubpath();
}

void BorderSkin::traceSide(int side, QPointF end)
{
    if (side == tipPosition()) {
        double half = tipAdjustedWidth() / 2;
        // The apex's place is the callout's; the skin draws from where it stands.
        double at = tipLocation() - (side == TOP || side == BOTTOM ? pos().x() : pos().y());
        double depth = tipAdjustedHeight();
        // Gives the coordinate that stays fixed along this side. On the top at y = 0, with at =
        // 50, half = 6 and depth = 8, the tip runs (44, 0), (50, -8), (56, 0), so it stands
        // outside the box.
        QPointF from = outline_.currentPosition();
        // The base point met first in the drawing direction, the apex, the other one.
        switch (side) {
        case TOP:
            outline_.lineTo(at - half, from.y());
            outline_.lineTo(at, from.y() - depth);
            outline_.lineTo(at + half, from.y());
            break;
        case RIGHT:
            outline_.lineTo(from.x(), at - half);
            outline_.lineTo(from.x() + depth, at);
            outline_.lineTo(from.x(), at + half);
            break;
        case BOTTOM:
            outline_.lineTo(at + half, from.y());
            outline_.lineTo(at, from.y() + depth);
            outline_.lineTo(at - half, from.y());
            break;
        case LEFT:
            outline_.lineTo(from.x(), at + half);
            outline_.lineTo(from.x() - depth, at);
            outline_.lineTo(from.x(), at - half);
            break;
        default:
            break;
        }
    }
    outline_.lineTo(end);
}

} // namespace tivora::widgets
