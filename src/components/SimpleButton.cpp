/*
 * Builds a button from style sheet values and redraws it for each state. createChildren reads the
 * styles, makes the label field if there is text, and has the state validated. Each later state
 * goes through showState, which selects the state, swaps the background and asks for a layout;
 * that layout places the label and applies the state's colour and shadow. Setters called before
 * creation completes only store their values.
 */
#include "components/SimpleButton.h"

#include <algorithm>
#include <cmath>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "styles/CSSDropShadowFilter.h"

namespace tivora::components {

using platform::ui::DisplayObject;
using platform::ui::StyleValue;

SimpleButton::SimpleButton(bool toggle) : ButtonBehaviour(toggle)
{
    setupListeners();
}

SimpleButton::~SimpleButton() = default;

void SimpleButton::setLabel(const QString& label)
{
    if (label == label_)
        return;
    label_ = label;
    if (!creationComplete())
        return;
    // A button built without a label has no field yet: the first non-empty text makes one, and an
    // empty text needs none.
    if (!labelDisplay_) {
        if (!label_.isEmpty())
            createTextField();
        return;
    }
    labelDisplay_->setText(label_);
    invalidateParentSizeAndDisplayList();
}

void SimpleButton::setStyleName(platform::ui::StyleName name)
{
    BaseComponent::setStyleName(std::move(name));
    if (creationComplete())
        readStyles();
}

double SimpleButton::getPreferredBoundsWidth(bool) const
{
    if (!std::isnan(explicitWidth))
        return explicitWidth;
    double field = labelDisplay_ ? labelDisplay_->width() : 0;
    // A field 50 wide with side paddings of 10 gives 70; a minimum of 88 raises that to 88. An
    // explicit width returned above is not held to the minimum.
    return std::max(field + paddingLeft + paddingRight, getMinBoundsWidth());
}

double SimpleButton::getPreferredBoundsHeight(bool) const
{
    if (!std::isnan(explicitHeight))
        return explicitHeight;
    double text = labelDisplay_ ? labelDisplay_->textHeight() : 0;
    return std::max(text + paddingTop + paddingBottom, getMinBoundsHeight());
}

void SimpleButton::showState(const std::string& state)
{
    // The state comes first because updateSkin looks up "background" by it, as the layout later
    // does for the colour and shadow.
    setCurrentCSSState(state);
    updateSkin();
    invalidateDisplayList();
}

void SimpleButton::createChildren()
{
    if (userRollOver && getStyle("interactionMode").text() != "touch")
        setupRollListeners();
    // Styles are read before the hit area is decided on, as drawHitArea can come from the sheet.
    readStyles();
    if (drawHitArea)
        createHitArea();
    if (!label_.isEmpty())
        createTextField();
    validateButtonState();
}

void SimpleButton::updateDisplayList(double width, double height)
{
    BaseComponent::updateDisplayList(width, height);
    if (!labelDisplay_)
        return;
    double textWidth = labelDisplay_->textWidth();
    double textHeight = labelDisplay_->textHeight();
    // Values other than "left" and "right" keep this centring, rounded down to a whole pixel:
    // width 101 and text 50 give 25.
    double x = std::floor((width - textWidth) / 2);
    if (textAlign == "left")
        x = paddingLeft;
    else if (textAlign == "right")
        x = width - paddingRight - textWidth;
    // Values other than top and bottom keep the middle: height 40 and text 15 give 12.5, rounded
    // to 13.
    double y = std::round((height - textHeight) / 2);
    if (verticalAlign == ALIGN_TOP)
        y = paddingTop;
    else if (verticalAlign == ALIGN_BOTTOM)
        y = height - textHeight - paddingBottom;
    setElementPosition(*labelDisplay_, x, y);

    if (StyleValue color = getStyle("color"); !color.isMissing())
        core::TextUtil::changeColor(*labelDisplay_, color.color());
    StyleValue shadow = getStyle("textDropShadow");
    // Clearing the filters keeps the shadow of an earlier state from staying on a state that has
    // none.
    if (shadow.kind() != StyleValue::Kind::Array) {
        labelDisplay_->setFilters({});
        return;
    }
    if (!textDropShadow)
        textDropShadow = std::make_unique<styles::CSSDropShadowFilter>(shadow.array());
    else
        textDropShadow->setValues(shadow.array());
    labelDisplay_->setFilters({*textDropShadow->filter()});
}

void SimpleButton::readStyles()
{
    BaseComponent::readStyles();
    // The present value goes in as the default, so what a subclass or an earlier read has set
    // takes part in the lookup.
    verticalAlign = getDefaultOrStyleValue(verticalAlign, "verticalAlign").text();
    drawHitArea = getDefaultOrStyleValue(drawHitArea, "drawHitArea").boolean();
    textAlign = getDefaultOrStyleValue(textAlign, "textAlign").text();
}

void SimpleButton::createTextField()
{
    std::unique_ptr<platform::ui::TextField> field = core::TextUtil::createSimpleTextField(this);
    // The label takes no mouse input, so the pointer acts on the button beneath it.
    field->setMouseEnabled(false);
    field->setText(label_);
    labelDisplay_ = addChild(std::move(field));
    invalidateDisplayList();
}

void SimpleButton::updateSkin()
{
    StyleValue backgroundClass = getStyle("background");
    bool ownSize = backgroundRepeat == "none";
    currentSkin_ = skins.swap(
        *this, backgroundClass, currentSkin_,
        [this, &backgroundClass, ownSize] {
            // The factory refers to the local style value, so it may run only during this call. A
            // background with repeat "none" is made with the last argument false, which keeps its
            // own size.
            return core::StyledElements::make(backgroundClass, getStyle("slices"), !ownSize);
        },
        0, 0);
    background = currentSkin_;
}

} // namespace tivora::components
