/*
 * Draws a button from a style object shared with other buttons. Initialising it creates the style
 * access and the listeners; after that each state change goes through showState into the style
 * object, and updateSkin reads the background and text colour back. Because another button may
 * change the shared object later, the colour is remembered for a label field made afterwards. The
 * label can arrive before or after the style name, and its field is made once both are there.
 */
#include "components/raw/Button.h"

#include <algorithm>
#include <cmath>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "styles/IStyle.h"

namespace tivora::components::raw {

using platform::ui::DisplayObject;
using platform::ui::MouseEvent;
using platform::ui::TextField;

// During construction virtual calls reach this class's overrides, not a subclass's. A subclass
// that needs its own uses the Deferred constructor and calls init itself.
Button::Button(std::optional<std::string> styleName, bool toggle) : Button(styleName, toggle, Deferred{})
{
    if (this->styleName())
        init();
}

Button::Button(std::optional<std::string> styleName, bool toggle, Deferred)
    : ButtonBehaviour(toggle, std::move(styleName))
{}

Button::~Button() = default;

void Button::setStyleName(std::optional<std::string> name)
{
    if (name == styleName() || creationComplete())
        return;
    Component::setStyleName(name);
    if (!name)
        return;
    // Making the field reads the style object, so a label set earlier has to wait until init has
    // run.
    init();
    if (!label_.isEmpty() && !labelDisplay_)
        createTextField();
}

void Button::setLabel(const QString& label)
{
    if (label == label_)
        return;
    label_ = label;
    if (!labelDisplay_) {
        // Without a style object the text is only stored; setStyleName makes the field later.
        if (styles)
            createTextField();
        return;
    }
    labelDisplay_->setText(label_);
    invalidateParentSizeAndDisplayList();
}

void Button::init()
{
    if (creationComplete())
        return;
    Component::init();
    // setupListeners reads a style to choose its listeners, so the base is initialised first.
    setupListeners();
}

void Button::readStyles()
{
    Component::readStyles();
    // The current value serves as the fallback, so a sheet without this style keeps "middle" or
    // whatever a subclass has set.
    verticalAlign = getStyle("verticalAlign").text(QString::fromStdString(verticalAlign)).toStdString();
}

void Button::createChildren()
{
    if (drawExtendedtArea)
        createExtendedtArea();
    // The first state makes the first background.
    validateButtonState();
}

void Button::createTextField()
{
    std::unique_ptr<TextField> field = core::TextUtil::createSimpleTextField(styles.get());
    // The label takes no pointer events, so they go to the button beneath it.
    field->setMouseEnabled(false);
    field->setText(label_);
    // The colour of the button's own state: the shared style object may hold another
    // button's by now.
    if (labelColor_)
        core::TextUtil::changeColor(*field, *labelColor_);
    labelDisplay_ = addChild(std::move(field));
    invalidateDisplayList();
}

void Button::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    if (labelDisplay_ && !label_.isEmpty())
        layoutElement(*labelDisplay_, width, height);
}

double Button::elementWidth(const DisplayObject& element)
{
    // A field's box can be larger than its text, so centring goes by the text itself.
    if (const auto* field = dynamic_cast<const TextField*>(&element))
        return field->textWidth();
    return element.width();
}

double Button::elementHeight(const DisplayObject& element)
{
    if (const auto* field = dynamic_cast<const TextField*>(&element))
        return field->textHeight();
    return element.height();
}

void Button::layoutElement(DisplayObject& element, double width, double height)
{
    double x = paddingLeft;
    // In a width of 100, an element 33 wide sits at floor(33.5) = 33 for "middle", and at 57 for
    // "right" with a right padding of 10. Any other value keeps the left padding. Rounding down
    // puts the computed positions on whole pixels.
    QString horizontalAlign = getStyle("horizontalAlign").text();
    if (horizontalAlign == "middle")
        x = std::floor((width - elementWidth(element)) / 2);
    else if (horizontalAlign == "right")
        x = std::floor(width - elementWidth(element) - paddingRight);
    setElementPosition(element, x, alignedY(elementHeight(element), height));
}

double Button::alignedY(double elementHeight, double height) const
{
    // "middle" ignores the paddings, "bottom" uses the bottom one, and any other value falls back
    // to the top one.
    if (verticalAlign == "middle")
        return std::floor((height - elementHeight) / 2);
    if (verticalAlign == "bottom")
        return std::floor(height - elementHeight - paddingBottom);
    return paddingTop;
}

double Button::getPreferredBoundsWidth(bool) const
{
    double text = labelDisplay_ && !label_.isEmpty() ? labelDisplay_->textWidth() : 0;
    // An empty label counts as 0, so the paddings or the minimum size alone decide.
    return std::max(text + paddingLeft + paddingRight, getMinBoundsWidth());
}

double Button::getPreferredBoundsHeight(bool) const
{
    double text = labelDisplay_ && !label_.isEmpty() ? labelDisplay_->textHeight() : 0;
    return std::max(text + paddingTop + paddingBottom, getMinBoundsHeight());
}

void Button::updateSkin()
{
    platform::ui::StyleValue backgroundClass = getStyle("background");
    DisplayObject* next = skins.swap(
        *this, backgroundClass, currentSkin_,
        [this, &backgroundClass] { return core::StyledElements::make(backgroundClass, getStyle("slices")); },
        extendedtArea ? 1 : 0, 0);
    currentSkin_ = next;
    background = next;
    // Stored even when there is no label yet, since createTextField applies it to a field made
    // later.
    labelColor_ = getStyle("color").color();
    if (labelDisplay_)
        core::TextUtil::changeColor(*labelDisplay_, *labelColor_);
}

void Button::showState(const std::string& state)
{
    setCurrentCSSState(state);
}

void Button::setupListeners()
{
    ButtonBehaviour::setupListeners();
    // A missing style is not "touch" either, so roll listeners are then set up as well.
    if (getStyle("interactionMode").text() != "touch")
        setupRollListeners();
}

} // namespace tivora::components::raw
