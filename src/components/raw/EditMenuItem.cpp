#include "components/raw/EditMenuItem.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "core/WholeNumber.h"
#include "platform/ui/MouseEvent.h"
#include "styles/EditMenuItemStyles.h"

namespace tivora::components::raw {

namespace {

const QString ELLIPSIS = "...";
// Ahead of the screens' own click listeners, which open the field's editor.
constexpr int SWALLOW_PRIORITY = 100;

// A line (its line break included) less its last `drop` characters, followed by
// "..."; "..." alone when the line has no more.
QString lineLess(const QString& line, int drop)
{
    return line.left(std::max(0, static_cast<int>(line.size()) - drop)) + ELLIPSIS;
}

} // namespace

EditMenuItem::EditMenuItem(std::optional<std::string> styleName) : Component(std::move(styleName))
{
    init();
}

EditMenuItem::EditMenuItem(std::optional<std::string> styleName, Deferred) : Component(std::move(styleName)) {}

EditMenuItem::~EditMenuItem() = default;

void EditMenuItem::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    if (textField_)
        textField_->setText(text_);
}

void EditMenuItem::setValue(const QString& value)
{
    value_ = value;
    if (!valueField_)
        return;
    valueField_->setText(value_);
    invalidateDisplayList();
}

void EditMenuItem::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
    if (enabled) {
        swallowClicks_.reset();
        return;
    }
    swallowClicks_ = listen(
        platform::ui::MouseEvent::CLICK, [](platform::events::Event& event) { event.stopImmediatePropagation(); },
        SWALLOW_PRIORITY);
}

void EditMenuItem::readStyles()
{
    Component::readStyles();
    gap = core::wholeNumber(getStyle("gap").number(0));
}

void EditMenuItem::createChildren()
{
    Component::createChildren();
    textField_ = addChild(core::TextUtil::createSimpleTextField(styles.get()));
    auto* rowStyles = dynamic_cast<const styles::EditMenuItemStyles*>(styles.get());
    valueField_ =
        addChild(core::TextUtil::createSimpleTextField(rowStyles ? rowStyles->valueStyles.get() : styles.get()));
    valueField_->setText(value_);
    measure();
}

void EditMenuItem::measure()
{
    // A row without a name is as high as one with one.
    textField_->setText(text_.isEmpty() ? QStringLiteral(" ") : text_);
    measureWidth = textField_->textWidth() + paddingLeft + paddingRight;
    measureHeight = textField_->textHeight() + paddingTop + paddingBottom;
}

void EditMenuItem::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    if (!textField_ || !valueField_)
        return;
    textField_->setPos(paddingLeft, paddingTop);
    valueField_->setY(paddingTop);
    // The value is cut anew from its full text on every pass; an uncut one keeps the
    // layout it has.
    if (valueField_->text() != value_)
        valueField_->setText(value_);
    cutValue(core::wholeNumber(width - textField_->textWidth() - gap - paddingLeft - paddingRight));
    valueField_->setX(width - valueField_->textWidth() - paddingRight);
}

void EditMenuItem::cutValue(int room)
{
    if (valueField_->textWidth() > room)
        core::TextUtil::adjustTextSize(*valueField_, room);
    if (valueField_->numLines() <= 1)
        return;
    // A value of several lines shows its first line, cut when even that is too wide.
    const QString firstLine = valueField_->lineText(0);
    valueField_->setText(lineLess(firstLine, 1));
    if (valueField_->textWidth() > room)
        valueField_->setText(lineLess(firstLine, 4));
}

} // namespace tivora::components::raw
