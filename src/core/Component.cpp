/*
 * Runs a light component from style lookup to drawing. Being initialized leads to init, which
 * reads the styles into fields and then builds the children from them. Later sizing calls store
 * the size and lay the children out at once through updateDisplayList. A state change goes to the
 * style object first, then to the skin, then to a redraw at the stored size.
 */
#include "core/Component.h"

#include <algorithm>
#include <cmath>

#include "core/ElementSizing.h"
#include "core/StyledElements.h"
#include "core/WholeNumber.h"
#include "styles/IStyle.h"
#include "styles/SytleManager.h"

namespace tivora::core {

using platform::ui::DisplayObject;
using platform::ui::StyleValue;

namespace {
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
} // namespace

Component::Component(std::optional<std::string> styleName) : styleName_(std::move(styleName)) {}

Component::~Component() = default;

void Component::setStyleName(std::optional<std::string> name)
{
    if (name != styleName_)
        styleName_ = std::move(name);
}

void Component::setCurrentCSSState(const std::string& state)
{
    // Setting the state it already has writes nothing to the shared style object and redraws
    // nothing.
    if (state == currentCSSState_)
        return;
    currentCSSState_ = state;
    // Must come before updateSkin, whose style reads depend on the state the object holds.
    if (styles)
        styles->setCurrentCSSState(state);
    updateSkin();
    invalidateDisplayList();
}

StyleValue Component::getStyle(std::string_view name) const
{
    return styles ? styles->getStyle(name) : StyleValue();
}

void Component::initialized()
{
    init();
}

void Component::init()
{
    // A subclass constructor may have run init already; without this check the later initialized
    // call would make the children twice.
    if (creationComplete_)
        return;
    // The children depend on values read here, such as drawExtendedtArea, so the order matters.
    readStyles();
    createChildren();
    creationComplete_ = true;
}

void Component::readStyles()
{
    styles = styles::SytleManager::getCSSStyleDeclaration(*this);
    // As the object holds them: an unset size is no size, an unset number 0.
    auto whole = [this](const char* name) { return wholeNumber(getStyle(name).number(0)); };
    setMinWidth(getStyle("minWidth").number(NONE));
    setMinHeight(getStyle("minHeight").number(NONE));
    paddingTop = whole("paddingTop");
    paddingLeft = whole("paddingLeft");
    paddingRight = whole("paddingRight");
    paddingBottom = whole("paddingBottom");
    extendedX = whole("extendedX");
    extendedY = whole("extendedY");
    extendedWidth = whole("extendedWidth");
    extendedHeight = whole("extendedHeight");
    drawExtendedtArea = getStyle("drawExtendedtArea").boolean();
}

void Component::createChildren()
{
    if (drawExtendedtArea)
        createExtendedtArea();
    createBackground();
}

void Component::createBackground()
{
    std::unique_ptr<DisplayObject> made = StyledElements::make(getStyle("background"), getStyle("slices"));
    // Index 1 keeps the background above the hit area, which sits at 0. When nothing is made,
    // background stays null and the sizing code skips it.
    if (made)
        background = addChildAt(std::move(made), extendedtArea ? 1 : 0);
}

void Component::createExtendedtArea()
{
    if (!extendedtArea)
        extendedtArea = addChildAt(StyledElements::hitArea(), 0);
}

double Component::getPreferredBoundsWidth(bool) const
{
    // The argument order matters: std::max gives its first argument when the second is NaN, so a
    // NaN minimum leaves the measured width.
    return std::max(measureWidth, getMinBoundsWidth());
}

double Component::getPreferredBoundsHeight(bool) const
{
    return std::max(measureHeight, getMinBoundsHeight());
}

void Component::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    LightElement::setLayoutBoundsSize(width, height, postLayoutTransform);
    // Reads the size back instead of using the arguments, since either of those may be NaN.
    updateDisplayList(layoutWidth(), layoutHeight());
}

void Component::updateDisplayList(double width, double height)
{
    if (background)
        setElementSize(*background, width, height);
    if (extendedtArea) {
        // A component 40 wide with extendedWidth 60 and extendedX -10 gets an area from x -10 to
        // 50.
        setElementSize(*extendedtArea, std::max(width, static_cast<double>(extendedWidth)),
                       std::max(height, static_cast<double>(extendedHeight)));
        setElementPosition(*extendedtArea, extendedX, extendedY);
    }
}

void Component::invalidateDisplayList()
{
    if (isDrawableSize(layoutWidth(), layoutHeight()))
        updateDisplayList(layoutWidth(), layoutHeight());
}

void Component::setElementSize(DisplayObject& element, double width, double height)
{
    // The core:: prefix is needed: without it the name would find this member and call itself
    // without end.
    core::setElementSize(element, width, height);
}

void Component::setElementPosition(DisplayObject& element, double x, double y)
{
    core::setElementPosition(element, x, y);
}

} // namespace tivora::core
