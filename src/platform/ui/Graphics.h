#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRgb>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace tivora::platform::ui {

// The box a linear gradient runs across: left to right, turned by `rotation` radians
// about the box's centre and stretched to the box (a quarter turn: top to bottom).
struct GradientBox
{
    double width = 0;
    double height = 0;
    double rotation = 0;
    double tx = 0;
    double ty = 0;
};

// Vector drawing: fills (flat colours of any opacity, alpha 0 included, or linear
// gradients), lines, quadratic curves, rectangles and ellipses. A fill gathers the
// outlines drawn while it lasts and is closed when it ends; lines are drawn over the
// fill they belong to. Overlapping outlines of one fill leave holes (even-odd).
class Graphics
{
public:
    // `changing` runs before every change of what is drawn.
    explicit Graphics(std::function<void()> changing);

    void clear();
    void beginFill(QRgb color, double alpha = 1);
    // Colours with their opacities and their places from 0 to 255 along the box.
    void beginGradientFill(const std::vector<QRgb>& colors, const std::vector<double>& alphas,
                           const std::vector<int>& ratios, const GradientBox& box);
    void endFill();
    // Lines from here on; a thickness of 0 is one pixel whatever the scale.
    void lineStyle(double thickness, QRgb color = 0, double alpha = 1);
    // No lines from here on.
    void noLine();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = std::nullopt);
    void drawEllipse(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);

    bool empty() const;
    // What is drawn, lines included; kept until the drawing changes, as the scene asks
    // for it on every paint.
    QRectF bounds() const;
    // Whether the point lies on a fill (whatever its opacity) or a line.
    bool hits(QPointF point) const;
    void paint(QPainter& painter) const;

private:
    struct Primitive
    {
        QPainterPath path;
        std::optional<QBrush> fill;
        std::optional<QPen> pen;
        QPainterPath outline; // of a line, for the hit test
    };

    void changing();
    // Starts a figure at the present position unless one is open.
    void openFigure();
    void commitFill();
    void commitLine();
    void closeFillFigure();
    void addClosedFigure(const QPainterPath& figure);
    void commitAll();
    bool lineOpen() const;
    QPainterPath openFill() const;
    static QPainterPath outlineOf(const QPainterPath& line, const QPen& pen);

    std::function<void()> changing_;
    std::vector<Primitive> done_;
    std::optional<QBrush> fillBrush_;
    QPainterPath fillPath_;
    std::optional<QPen> pen_;
    QPainterPath linePath_;
    QPointF position_;
    QPointF figureStart_;
    bool figureOpen_ = false;
    mutable std::optional<QRectF> bounds_;
};

} // namespace tivora::platform::ui
