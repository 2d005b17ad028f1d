/*
 * Draws a day tile with a centred label, a rounded highlight when selected and a red count badge
 * for past days. The setters store their value and invalidate the display list; updateDisplayList
 * then repaints the whole cell from the stored state. The text fields exist only after
 * createChildren, so a label set earlier waits in label_.
 */
#include "support/ui/DayCell.h"

#include <cmath>
#include <memory>

#include "platform/ui/Fonts.h"
#include "platform/ui/Stage.h"
#include "ui/model/FutureDate.h"

namespace tivora::testing::ui {

namespace {

constexpr QRgb TILE = 0xEEF1F4;
constexpr QRgb LINE = 0xD5DAE1;
constexpr QRgb ACCENT = 0x2B6CB0;
constexpr QRgb INK = 0x1F2933;
constexpr QRgb PAPER = 0xFFFFFF;
constexpr QRgb RED = 0xD64545;

std::unique_ptr<platform::ui::TextField> labelField(double size)
{
    auto field = std::make_unique<platform::ui::TextField>();
    platform::ui::TextFormat format;
    format.font = platform::ui::Fonts::SANS;
    format.size = size;
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::ui::TextField::AutoSize::Left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

} // namespace

DayCell::DayCell(double preferredWidth) : preferredWidth_(preferredWidth) {}

DayCell::~DayCell() = default;

double DayCell::scale() const
{
    // Off the stage the scale is 1, so the preferred height is 48 there and 96 on a 320 DPI stage.
    return stage() ? stage()->dpi() / 160.0 : 1;
}

void DayCell::setData(const std::any& data)
{
    data_ = data;
    // Counts each call, even one with the same data, so a test can tell how often the cell was
    // bound.
    ++bindings;
    invalidateDisplayList();
}

void DayCell::setLabel(const QString& label)
{
    label_ = label;
    if (text_)
        text_->setText(label);
    invalidateDisplayList();
}

void DayCell::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    invalidateDisplayList();
}

double DayCell::getPreferredBoundsWidth(bool) const
{
    return preferredWidth_;
}

double DayCell::getPreferredBoundsHeight(bool) const
{
    return 48 * scale();
}

void DayCell::createChildren()
{
    text_ = addChild(labelField(13 * scale()));
    text_->setText(label_);
    badge_ = addChild(labelField(11 * scale()));
}

void DayCell::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    const double s = scale();
    platform::ui::Graphics& g = graphics();
    g.clear();
    g.beginFill(TILE);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(LINE);
    // Only the right and bottom edges get a line, so adjoining cells show a single line between
    // them.
    g.drawRect(width - 1, 0, 1, height);
    g.drawRect(0, height - 1, width, 1);
    g.endFill();
    if (selected_) {
        g.beginFill(ACCENT);
        g.drawRoundRect(2 * s, 4 * s, width - 4 * s, height - 8 * s, 10 * s, 10 * s);
        g.endFill();
    }
    if (!text_)
        return;
    text_->setTextColor(selected_ ? PAPER : INK);
    text_->setPos(std::round((width - text_->width()) / 2), std::round((height - text_->height()) / 2));

    const auto* day = std::any_cast<std::shared_ptr<tivora::ui::FutureDate>>(&data_);
    // The cast gives null when data_ is empty or holds another type, and the shared pointer itself
    // may be null; both mean no badge. A PAST day with count 3 shows "3", with count 0 nothing.
    const bool alert = day && *day && (*day)->id() == tivora::ui::FutureDate::PAST && (*day)->count() > 0;
    badge_->setVisible(alert);
    if (!alert)
        return;
    // Set before the badge is positioned, because the field sizes itself to its text and that size
    // is used for centring.
    badge_->setText(QString::number((*day)->count()));
    badge_->setTextColor(PAPER);
    const double diameter = 18 * s;
    // For a cell 50 wide at scale 1 the centre is at x 38, y 12, leaving 3 pixels to the top and
    // right edges.
    const double cx = width - diameter / 2 - 3 * s;
    const double cy = diameter / 2 + 3 * s;
    g.beginFill(RED);
    g.drawCircle(cx, cy, diameter / 2);
    g.endFill();
    badge_->setPos(std::round(cx - badge_->width() / 2), std::round(cy - badge_->height() / 2));
}

} // namespace tivora::testing::ui
