/*
 * Arranges a text control as a border at the back with the text and the prompt inside the
 * paddings. createChildren adds only the pieces still missing, measure takes the height from a
 * sample line and not from the content, and layoutContents gives text and prompt the same box, so
 * the prompt stands where the text will. A change of the field's editable state asks for another
 * display pass.
 */
#include "skins/TextInputSkin.h"

#include <algorithm>

#include "core/ElementSizing.h"
#include "core/StyledElements.h"
#include "platform/ui/components/TextControl.h"

namespace tivora::skins {

using platform::ui::StyleableTextField;

void TextInputSkin::createChildren()
{
    // The framework's own children (a drawn box) are not made: only what is missing.
    Skin::createChildren();
    if (!border_)
        if (std::unique_ptr<platform::ui::DisplayObject> made =
                core::StyledElements::make(getStyle("background"), getStyle("slices"))) {
            made->setName("border");
            border_ = addChildAt(std::move(made), 0);
            setPart("border", border_);
        }
    if (!textDisplay_) {
        textDisplay_ = addChild(createTextDisplay());
        setPart("textDisplay", textDisplay_);
        textDisplay_->addEventListener(StyleableTextField::EDITABLE_CHANGED,
                                       [this](platform::events::Event&) { invalidateDisplayList(); });
    }
}

void TextInputSkin::measure()
{
    TextControlSkin::measure();
    // One line of the sample's height, gutters included, whatever the field holds: its
    // own text is neither replaced nor announced.
    double fontSize = getStyle("fontSize").number(12);
    // Without a text display the font size alone stands in for the line height.
    double line = textDisplay_
                      ? textDisplay_->measureTextHeight(QStringLiteral("Wj")) + StyleableTextField::HEIGHT_PADDING
                      : fontSize;
    // Paddings of 8 and 6 around a line of 20 give 34, which becomes the minimum height too.
    setMeasuredHeight(paddingTop() + line + paddingBottom());
    setMeasuredMinHeight(measuredHeight());
    auto* control = dynamic_cast<platform::ui::TextControl*>(hostComponent());
    // With a font size of 16, 10 characters and paddings of 5 on each side the width is 14 * 10 +
    // 10 = 150 plus WIDTH_PADDING. The floor of 1 keeps a font size of 2 or less from giving no
    // width or a negative one. Without a character limit the width from the base measure stays.
    if (control && control->maxChars() > 0)
        setMeasuredWidth(std::max(1.0, fontSize - 2) * control->maxChars() + paddingLeft() + paddingRight() +
                         StyleableTextField::WIDTH_PADDING);
}

void TextInputSkin::drawBackground(double, double) {}

void TextInputSkin::layoutContents(double width, double height)
{
    if (border_) {
        core::setElementSize(*border_, width, height);
        core::setElementPosition(*border_, 0, 0);
    }
    // Paddings larger than the control leave a box of 0, not a negative one.
    double innerWidth = std::max(0.0, width - paddingLeft() - paddingRight());
    double innerHeight = std::max(0.0, height - paddingTop() - paddingBottom());
    for (StyleableTextField* display : {textDisplay_.data(), promptDisplay_.data()}) {
        if (!display)
            continue;
        display->commitStyles();
        display->setLayoutBoundsSize(innerWidth, innerHeight);
        display->setLayoutBoundsPosition(paddingLeft(), paddingTop());
    }
    if (promptDisplay_)
        if (platform::ui::StyleValue color = getStyle("promptColor"); !color.isMissing())
            promptDisplay_->setTextColor(color.color());
}

} // namespace tivora::skins
