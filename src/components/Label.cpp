/*
 * Draws a text field over an optional background and reports a preferred size taken from the text
 * and paddings. createChildren reads the paddings once and makes the field; from then on setText
 * measures at once. Layout reads the measured width to decide whether to cut the text, then places
 * the field and stretches the background.
 */
#include "components/Label.h"

#include <cmath>

#include "core/ElementSizing.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "core/WholeNumber.h"

namespace tivora::components {

Label::Label(bool createBackground) : createBackground(createBackground) {}

Label::~Label() = default;

void Label::createChildren()
{
    auto whole = [this](const char* name) { return core::wholeNumber(getStyle(name).number(0)); };
    paddingLeft = whole("paddingLeft");
    paddingRight = whole("paddingRight");
    paddingBottom = whole("paddingBottom");
    paddingTop = whole("paddingTop");
    if (createBackground)
        if (std::unique_ptr<platform::ui::DisplayObject> made =
                core::StyledElements::make(getStyle("background"), getStyle("slices")))
            background = addChildAt(std::move(made), 0);
    textField_ = addChild(core::TextUtil::createSimpleTextField(this));
    // An empty label is not measured here, so its preferred size stays 0 instead of the sum of its
    // paddings.
    if (!text_.isEmpty())
        measure();
}

void Label::setText(const QString& text)
{
    // An equal text stops here, so it is not measured again and does not bring back a text that
    // layout has cut.
    if (text == text_)
        return;
    text_ = text;
    if (textField_)
        measure();
}

// Needs the text field, so callers check for it or have just made it. A text 80 wide with side
// paddings 10 and 5 measures 95.
void Label::measure()
{
    textField_->setText(text_);
    measureWidth = textField_->textWidth() + paddingLeft + paddingRight;
    measureHeight = textField_->textHeight() + paddingTop + paddingBottom;
}

double Label::getPreferredBoundsWidth(bool) const
{
    if (!std::isnan(explicitWidth))
        return explicitWidth;
    return std::isnan(measureWidth) ? 0 : measureWidth;
}

double Label::getPreferredBoundsHeight(bool) const
{
    if (!std::isnan(explicitHeight))
        return explicitHeight;
    return std::isnan(measureHeight) ? 0 : measureHeight;
}

double Label::getLayoutBoundsWidth(bool postLayoutTransform) const
{
    // NaN means no layout size was given yet; the preferred size stands in for it.
    return std::isnan(layoutWidth()) ? getPreferredBoundsWidth(postLayoutTransform) : layoutWidth();
}

double Label::getLayoutBoundsHeight(bool postLayoutTransform) const
{
    return std::isnan(layoutHeight()) ? getPreferredBoundsHeight(postLayoutTransform) : layoutHeight();
}

void Label::updateDisplayList(double width, double height)
{
    if (!textField_)
        return;
    // Measured 150 in a width of 100 with side paddings of 10, the text is cut to 80. The measured
    // width stays 150, so the preferred width still asks for room for the whole text.
    if (measureWidth > width)
        core::TextUtil::adjustTextSize(*textField_, core::wholeNumber(width - paddingLeft - paddingRight));
    QString align = getStyle("textAlign").text();
    double fieldWidth = textField_->width();
    if (align == "right")
        textField_->setX(width - fieldWidth - paddingRight);
    else if (align == "center")
        textField_->setX((width - paddingLeft - paddingRight - fieldWidth) / 2);
    else
        textField_->setX(paddingLeft);
    if (paddingTop != 0)
        textField_->setY(paddingTop);
    if (background)
        core::setElementSize(*background, width, height);
}

} // namespace tivora::components
