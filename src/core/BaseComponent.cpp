/*
 * Turns style values into the shared parts of a component: paddings and minimum sizes, a hit area,
 * a background and a drop shadow. createChildren reads the styles first, because the later steps
 * work from the fields that readStyles fills. Afterwards updateDisplayList keeps the hit area and
 * background in step with the component's size.
 */
#include "core/BaseComponent.h"

#include "core/ElementSizing.h"
#include "core/StyledElements.h"
#include "core/WholeNumber.h"
#include "styles/CSSDropShadowFilter.h"

namespace tivora::core {

using platform::ui::DisplayObject;
using platform::ui::StyleValue;

BaseComponent::BaseComponent() = default;

BaseComponent::~BaseComponent() = default;

void BaseComponent::setElementSize(DisplayObject& element, double width, double height)
{
    // The qualifier is needed: without it the name would find this member again and recurse
    // without end.
    core::setElementSize(element, width, height);
}

void BaseComponent::setElementPosition(DisplayObject& element, double x, double y)
{
    core::setElementPosition(element, x, y);
}

void BaseComponent::createChildren()
{
    readStyles();
    if (drawHitArea)
        createHitArea();
    // The background goes in at index 0, so it ends up under the hit area although it is made
    // later.
    createBackground();
    addFilters();
}

void BaseComponent::updateDisplayList(double width, double height)
{
    if (transparentHitArea)
        setElementSize(*transparentHitArea, width, height);
    if (!background)
        return;
    if (backgroundRepeat == "none")
        setElementSize(*background, background->width(), background->height());
    else
        setElementSize(*background, width, height);
}

StyleValue BaseComponent::getDefaultOrStyleValue(const StyleValue& fallback, std::string_view name) const
{
    StyleValue value = getStyle(name);
    return value.isMissing() ? fallback : value;
}

void BaseComponent::readStyles()
{
    auto whole = [this](int field, const char* name) {
        // The field's present value is the fallback, so a default set by a subclass survives a
        // style that is missing: with paddingLeft at 8 and no such style it stays 8.
        return wholeNumber(getDefaultOrStyleValue(field, name).number());
    };
    paddingLeft = whole(paddingLeft, "paddingLeft");
    paddingRight = whole(paddingRight, "paddingRight");
    paddingTop = whole(paddingTop, "paddingTop");
    paddingBottom = whole(paddingBottom, "paddingBottom");
    gap = whole(gap, "gap");
    setMinWidth(getDefaultOrStyleValue(minWidth(), "minWidth").number(NONE));
    setMinHeight(getDefaultOrStyleValue(minHeight(), "minHeight").number(NONE));
    dropShadow = getDefaultOrStyleValue(dropShadow, "dropShadow");
    // A null string is passed on as a missing value, not as an empty text.
    backgroundRepeat = getDefaultOrStyleValue(backgroundRepeat.isNull() ? StyleValue() : StyleValue(backgroundRepeat),
                                              "backgroundRepeat")
                           .text();
}

void BaseComponent::createHitArea()
{
    // One hit area at most: a second call keeps the first.
    if (transparentHitArea)
        return;
    transparentHitArea = addChild(StyledElements::hitArea());
}

void BaseComponent::createBackground()
{
    if (backgroundRepeat != "none") {
        background = createElement("background", 0);
        return;
    }
    // Made without slices, unlike the branch above, as this picture is shown at its own size.
    if (std::unique_ptr<DisplayObject> picture = StyledElements::make(getStyle("background"), {}, false))
        background = addChildAt(std::move(picture), 0);
}

void BaseComponent::addFilters()
{
    if (dropShadow.isMissing() || dropShadow.text() == "none")
        return;
    styles::CSSDropShadowFilter shadow(dropShadow.array());
    setFilters({*shadow.filter()});
}

DisplayObject* BaseComponent::createElement(std::string_view styleName, int position, std::string_view slicesStyle)
{
    // Tested before anything is made, so NO_DISPLAY (-100) or another negative index builds no
    // element; NEXT_LEVEL is negative too and has to be let through by name.
    if (position != NEXT_LEVEL && position < 0)
        return nullptr;
    std::unique_ptr<DisplayObject> element = makeElement(styleName, slicesStyle);
    if (!element)
        return nullptr;
    // Ownership moves to the child list; the caller gets a plain pointer that it must not delete.
    return position == NEXT_LEVEL ? addChild(std::move(element)) : addChildAt(std::move(element), position);
}

std::unique_ptr<DisplayObject> BaseComponent::makeElement(std::string_view styleName,
                                                          std::string_view slicesStyle) const
{
    return StyledElements::make(getStyle(styleName), getStyle(slicesStyle));
}

} // namespace tivora::core
