/*
 * Keeps the data and shows its text in one multi-line field. createChildren fills the field from
 * the data already held, setData refreshes it later, and the layout only positions it.
 */
#include "components/raw/TextPropmtList.h"

#include "core/TextUtil.h"
#include "platform/ui/components/ItemList.h"
#include "styles/IStyle.h"

namespace tivora::components::raw {

TextPropmtList::TextPropmtList(std::optional<std::string> styleName) : Component(std::move(styleName))
{
    init();
}

TextPropmtList::~TextPropmtList() = default;

void TextPropmtList::createChildren()
{
    Component::createChildren();
    std::unique_ptr<platform::ui::TextField> field = core::TextUtil::createSimpleTextField(styles.get());
    platform::ui::TextFormat format = field->defaultTextFormat();
    format.align = platform::ui::TextAlign::Center;
    // The format is a copy, so the centring counts only once it is set back; this comes before the
    // text is set.
    field->setDefaultTextFormat(format);
    field->setMultiline(true);
    field->setText(platform::ui::textOf(data_));
    textField_ = addChild(std::move(field));
}

void TextPropmtList::setData(const std::any& data)
{
    data_ = data;
    if (textField_)
        textField_->setText(platform::ui::textOf(data_));
}

// A field 120 wide in a list of 300 starts at 90; a field wider than the list gets a negative x
// and overhangs both sides equally.
void TextPropmtList::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    if (!textField_)
        return;
    // The field's box, gutters and all, is centred, so its ink is.
    textField_->setPos((width - textField_->width()) / 2, paddingTop);
}

} // namespace tivora::components::raw
