#pragma once

#include <QBrush>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <optional>
#include <vector>

#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/StyleTable.h"
#include "widgets/callout/ITooltipSkin.h"

namespace tivora::widgets {

// The drawn background of a callout: the box of `boxRect` with rounded corners and a
// triangular tip on the side `tipPosition`, filled with a linear gradient and edged
// with an optional line. It draws again at each validation after a protocol value or
// its size changed, and reads its styles through the callout (its style name), each
// from the callout's declarations or else from the default table.
//
// Styles: "backgroundColor" (one colour, or an array for a gradient),
// "backgroundAlpha", "backgroundAngle" (the gradient's turn, in radians),
// "borderThickness", "borderColor", "borderStyle" ("none": no line), "cornerRadius".
//
// Announces "propertyChange" for each protocol value that takes a new one.
class BorderSkin : public platform::ui::UIComponent, public ITooltipSkin
{
public:
    BorderSkin();

    // What was drawn last, in the skin's coordinates: the outline, the fill with its
    // colour stops, the stops' places from 0 to 255, and the line (none when no line
    // is drawn).
    const QPainterPath& outline() const { return outline_; }
    const QLinearGradient& gradient() const { return gradient_; }
    const std::vector<int>& ratios() const { return ratios_; }
    // The gradient as it is painted: stretched and turned over the skin.
    QBrush fill() const;
    const std::optional<QPen>& line() const { return line_; }
    // The corner radius drawn last, after its cap at half the smaller side.
    double drawnCornerRadius() const { return drawnRadius_; }

    // Draws at the size given now, whatever waits for validation; for measuring.
    void redraw(double width, double height);

protected:
    void updateDisplayList(double width, double height) override;
    void tooltipPropertyChanged(const char* property) override;

private:
    platform::ui::StyleValue styleOf(const char* name) const;
    void traceOutline(const QRectF& box, double radius);
    void traceSide(int side, QPointF end);

    platform::ui::StyleTable defaults_;
    // The drawn shape, a child of its own so that a press on it counts as one on the
    // callout.
    QPointer<platform::ui::DisplayObject> drawing_;
    QPainterPath outline_;
    QLinearGradient gradient_;
    QTransform gradientTransform_;
    std::vector<int> ratios_;
    std::optional<QPen> line_;
    double drawnRadius_ = 0;
};

} // namespace tivora::widgets
