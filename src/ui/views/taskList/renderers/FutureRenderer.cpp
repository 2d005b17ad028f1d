/*
 * Shows one day as a label with a count badge beneath it, in a normal or a selected look. New data
 * or a new selection goes through validateButtonState, which sets the style state, then swaps the
 * background and redraws the badge. A change in the day itself takes the shorter way through
 * dataChangeHandler. Both ways ask for a layout, and updateDisplayList then places label and
 * badge.
 */
#include "ui/views/taskList/renderers/FutureRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "platform/events/Event.h"
#include "ui/model/FutureDate.h"
#include "ui/renderers/Counter.h"

namespace tivora::ui::views {

namespace {

constexpr const char* UP = "up";
constexpr const char* SELECTED = "selected";
constexpr const char* COUNTER_NORMAL = "counterNormal";
constexpr const char* COUNTER_ALERT = "counterAlert";

// Rounds to the nearest whole pixel with halves going up: 24.5 gives 25 and -2.5 gives -2.
double wholePixels(double value)
{
    return std::floor(value + 0.5);
}

} // namespace

FutureRenderer::FutureRenderer() = default;

FutureRenderer::~FutureRenderer() = default;

void FutureRenderer::setData(const std::any& data)
{
    // The pointer form of any_cast gives null instead of throwing, so empty data or data of
    // another type counts as no day.
    const auto* given = std::any_cast<std::shared_ptr<FutureDate>>(&data);
    std::shared_ptr<FutureDate> next = given ? *given : nullptr;
    if (next == day_)
        return;
    data_ = data;
    day_ = std::move(next);
    // Ends the subscription to the former day first, so its later changes cannot redraw a cell
    // that now shows another day.
    dayChange_.reset();
    if (day_)
        dayChange_ = day_->listen(FutureDate::CHANGE, [this](platform::events::Event&) { dataChangeHandler(); });
    // Before creation the day is only stored, as there are no children to update yet.
    if (!creationComplete())
        return;
    setValues();
    validateButtonState();
}

void FutureRenderer::setLabel(const QString& label)
{
    if (label == label_)
        return;
    label_ = label;
    if (creationComplete())
        setValues();
    // Announced even before creation, when the label is only stored for createTextField to pick
    // up.
    platform::events::Event changed(LABEL_CHANGED);
    dispatchEvent(changed);
}

void FutureRenderer::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    validateButtonState();
}

double FutureRenderer::getPreferredBoundsHeight(bool) const
{
    // The badge and `gap` are not counted, so a count going to or from 0 leaves the preferred
    // height alone. With paddings of 4 and 4 and a text height of 14, the cell asks for 22, or for
    // 30 if minHeight is 30.
    const double text = labelDisplay_ ? labelDisplay_->textHeight() : 0;
    const double own = paddingTop + paddingBottom + text;
    return std::isnan(minHeight()) ? own : std::max(own, minHeight());
}

double FutureRenderer::getPreferredBoundsWidth(bool) const
{
    const double field = labelDisplay_ ? labelDisplay_->width() : 0;
    const double own = paddingLeft + paddingRight + field;
    return std::isnan(minWidth()) ? own : std::max(own, minWidth());
}

renderers::Counter* FutureRenderer::counter() const
{
    return counter_;
}

const FutureDate* FutureRenderer::day() const
{
    return day_.get();
}

void FutureRenderer::updateDisplayList(double width, double height)
{
    BaseComponent::updateDisplayList(width, height);
    if (labelDisplay_) {
        labelDisplay_->setY(paddingTop);
        // Only an unset alignment or "center" moves the label sideways; another value leaves its x
        // as it was. Centred, a text 31 wide in a cell 80 wide lands at 24.5, rounded to 25.
        const QString align = getStyle("horizontalAlign").text();
        if (align.isEmpty())
            labelDisplay_->setX(paddingLeft);
        else if (align == "center")
            labelDisplay_->setX(wholePixels((width - labelDisplay_->textWidth()) / 2));
    }
    if (counter_) {
        const double text = labelDisplay_ ? labelDisplay_->textHeight() : 0;
        counter_->setX(wholePixels((width - counter_->width()) / 2));
        // With paddingTop 4, a text height of 14 and a gap of 2, the badge starts at 20.
        counter_->setY(wholePixels(paddingTop + text + gap));
    }
}

void FutureRenderer::createChildren()
{
    BaseComponent::createChildren();
    createTextField();
    validateButtonState();
}

void FutureRenderer::readStyles()
{
    BaseComponent::readStyles();
    drawHitArea = getDefaultOrStyleValue(drawHitArea, "drawHitArea").boolean();
}

// The background of the state, kept per picture class.
void FutureRenderer::createBackground()
{
    updateSkin();
}

void FutureRenderer::validateButtonState()
{
    if (!creationComplete())
        return;
    // The state must be set before updateSkin, whose style lookups depend on it.
    setCurrentCSSState(selected_ ? SELECTED : UP);
    updateSkin();
    invalidateDisplayList();
}

void FutureRenderer::updateSkin()
{
    const platform::ui::StyleValue backgroundClass = getStyle("background");
    // The maker borrows the local backgroundClass, so it must not be kept beyond this call.
    background = skins_.swap(
        *this, backgroundClass, background,
        [this, &backgroundClass] { return core::StyledElements::make(backgroundClass, getStyle("slices")); }, 0, 0);
    // The label takes the state's text colour, white on the chosen day's bar.
    const platform::ui::StyleValue color = getStyle("color");
    if (labelDisplay_ && !color.isMissing())
        core::TextUtil::changeColor(*labelDisplay_, color.color());
    // The badge is drawn with selected_ as well, so it has to follow each change of look.
    drawCounter(day());
}

void FutureRenderer::setValues()
{
    if (labelDisplay_)
        labelDisplay_->setText(label_);
}

void FutureRenderer::drawCounter(const FutureDate* day)
{
    if (day == nullptr)
        return;
    // At 0 the badge leaves the display but moves to counterOff_, so exactly one of the two
    // pointers holds it.
    if (day->count() == 0) {
        if (counter_) {
            counterOff_.reset(static_cast<renderers::Counter*>(removeChild(counter_).release()));
            counter_ = nullptr;
        }
        return;
    }
    if (!counter_) {
        if (counterOff_)
            counter_ = addChild(std::move(counterOff_));
        else
            counter_ = addChild(std::make_unique<renderers::Counter>());
        counter_->setMouseEnabled(false);
    }
    // Chosen on each draw, because the same cell and badge may be given another day later.
    counter_->setStyleName(day->id() == FutureDate::PAST ? COUNTER_ALERT : COUNTER_NORMAL);
    counter_->drawSimple(static_cast<std::uint32_t>(day->count()), selected_);
}

void FutureRenderer::createTextField()
{
    std::unique_ptr<platform::ui::TextField> field = core::TextUtil::createSimpleTextField(this);
    field->setMouseEnabled(false);
    if (!label_.isEmpty())
        field->setText(label_);
    // The cell takes ownership of the field; labelDisplay_ only watches it.
    labelDisplay_ = addChild(std::move(field));
}

void FutureRenderer::dataChangeHandler()
{
    drawCounter(day());
    // A new count can add the badge or alter its width, so it must be centred again.
    invalidateDisplayList();
}

} // namespace tivora::ui::views
