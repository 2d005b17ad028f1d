/*
 * Builds, measures and draws the box, the text and the prompt of a text control. The border and
 * the text display are made in createChildren, the prompt display only when a state whose name
 * contains "WithPrompt" is first entered. measure works out a size from the font and the character
 * limit; updateDisplayList then draws the box and places both displays inside the same paddings.
 */
#include "platform/ui/skins/TextControlSkin.h"

#include <cmath>

#include "platform/ui/Shape.h"
#include "platform/ui/components/TextControl.h"

namespace tivora::platform::ui {

TextControlSkin::TextControlSkin()
{
    setStates({"normal", "disabled", "normalWithPrompt", "disabledWithPrompt"});
}

bool TextControlSkin::multiline() const
{
    auto* control = dynamic_cast<TextControl*>(hostComponent());
    return control && control->multiline();
}

double TextControlSkin::paddingLeft() const
{
    return getStyle("paddingLeft").number();
}

double TextControlSkin::paddingRight() const
{
    return getStyle("paddingRight").number();
}

double TextControlSkin::paddingTop() const
{
    return getStyle("paddingTop").number();
}

double TextControlSkin::paddingBottom() const
{
    return getStyle("paddingBottom").number();
}

std::unique_ptr<StyleableTextField> TextControlSkin::createTextDisplay()
{
    auto display = std::make_unique<StyleableTextField>();
    display->setName("textDisplay");
    display->setMultiline(multiline());
    // The display takes its styles from this skin by naming it as a client, so the skin must
    // outlive that use.
    display->setStyleName(this);
    display->setEditable(true);
    return display;
}

std::unique_ptr<StyleableTextField> TextControlSkin::createPromptDisplay()
{
    auto display = std::make_unique<StyleableTextField>();
    display->setName("promptDisplay");
    display->setMultiline(multiline());
    display->setStyleName(this);
    display->setMouseEnabled(false);
    display->setMouseChildren(false);
    return display;
}

void TextControlSkin::createChildren()
{
    Skin::createChildren();
    // A subclass may have set its own border before calling this, and then neither the making nor
    // the naming of the part happens here.
    if (!border_) {
        auto border = std::make_unique<Shape>();
        border->setName("border");
        border_ = addChildAt(std::move(border), 0);
        setPart("border", border_);
    }
    if (!textDisplay_) {
        textDisplay_ = addChild(createTextDisplay());
        setPart("textDisplay", textDisplay_);
        textDisplay_->addEventListener(StyleableTextField::EDITABLE_CHANGED,
                                       [this](events::Event&) { invalidateDisplayList(); });
    }
}

void TextControlSkin::stateChanged(const std::string& oldState, const std::string& newState)
{
    Skin::stateChanged(oldState, newState);
    // Matches both "disabled" and "disabledWithPrompt"; a state without the word puts the alpha
    // back to 1.
    setAlpha(newState.find("disabled") != std::string::npos ? 0.5 : 1);
    if (newState.find("WithPrompt") != std::string::npos) {
        if (!promptDisplay_) {
            promptDisplay_ = addChild(createPromptDisplay());
            // A display made just now has no place yet, which layoutContents gives it.
            invalidateDisplayList();
        }
        setChildIndex(promptDisplay_, numChildren() - 1);
        promptDisplay_->setVisible(true);
        // setPart returns at once when the same display is already named, so coming back to a
        // prompt state does not tell the control again.
        setPart("promptDisplay", promptDisplay_);
    } else if (promptDisplay_) {
        // Kept for the next prompt state.
        promptDisplay_->setVisible(false);
    }
}

void TextControlSkin::measure()
{
    Skin::measure();
    double fontSize = getStyle("fontSize").number(12);
    double line = textDisplay_ ? textDisplay_->measureTextHeight(QStringLiteral("Wj")) : fontSize;
    // A text area counts at least one line: "lines" of 0 gives 1, and an unset one 3.
    double lines = multiline() ? std::max(1.0, getStyle("lines").number(3)) : 1;
    setMeasuredHeight(std::ceil(paddingTop() + line * lines + StyleableTextField::HEIGHT_PADDING + paddingBottom()));
    auto* control = dynamic_cast<TextControl*>(hostComponent());
    // With a font size of 12 and a limit of 20 characters the text is taken as 10 * 20 = 200 wide;
    // without a limit it is 12 * 10 = 120.
    double characters = control && control->maxChars() > 0 ? control->maxChars() : 10;
    double perCharacter = control && control->maxChars() > 0 ? std::max(1.0, fontSize - 2) : fontSize;
    setMeasuredWidth(
        std::ceil(perCharacter * characters + paddingLeft() + paddingRight() + StyleableTextField::WIDTH_PADDING));
    setMeasuredMinWidth(paddingLeft() + paddingRight());
    setMeasuredMinHeight(measuredHeight());
}

void TextControlSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    drawBackground(width, height);
    layoutContents(width, height);
}

void TextControlSkin::drawBackground(double width, double height)
{
    auto* shape = dynamic_cast<Shape*>(border_.data());
    if (!shape)
        return;
    Graphics& graphics = shape->graphics();
    graphics.clear();
    double thickness = getStyle("borderThickness").number(1);
    double radius = getStyle("cornerRadius").number(0);
    StyleValue fill = getStyle("backgroundColor");
    StyleValue line = getStyle("borderColor");
    if (!fill.isMissing())
        graphics.beginFill(fill.color());
    if (!line.isMissing() && thickness > 0)
        graphics.lineStyle(thickness, line.color());
    // The line is centred on the edge: half of it inside the box.
    double inset = line.isMissing() ? 0 : thickness / 2;
    // With a thickness of 2 and a width of 100 the rectangle starts at 1 and is 98 wide, so the
    // outer half of the line ends at the box's edge.
    graphics.drawRoundRect(inset, inset, width - 2 * inset, height - 2 * inset, 2 * radius);
    if (!fill.isMissing())
        graphics.endFill();
}

void TextControlSkin::layoutContents(double width, double height)
{
    // A box smaller than its paddings gives 0 rather than a negative size.
    double innerWidth = std::max(0.0, width - paddingLeft() - paddingRight());
    double innerHeight = std::max(0.0, height - paddingTop() - paddingBottom());
    for (StyleableTextField* display : {textDisplay_.data(), promptDisplay_.data()}) {
        if (!display)
            continue;
        // Comes before the measuring below so that the line's height is taken in the current
        // styles.
        display->commitStyles();
        // One line stands in the middle of the box, where the editor draws it too.
        double lineHeight = multiline() ? innerHeight
                                        : std::min(innerHeight, display->measureTextHeight(QStringLiteral("Wj")) +
                                                                    StyleableTextField::HEIGHT_PADDING);
        display->setLayoutBoundsSize(innerWidth, lineHeight);
        // An inner height of 40, a top padding of 5 and a line of 20 give 5 + 10 = 15; a text area
        // fills the inner height, so only the rounded top padding is left.
        display->setLayoutBoundsPosition(paddingLeft(), std::round(paddingTop() + (innerHeight - lineHeight) / 2));
    }
    if (promptDisplay_)
        if (StyleValue color = getStyle("promptColor"); !color.isMissing())
            promptDisplay_->setTextColor(color.color());
}

} // namespace tivora::platform::ui
