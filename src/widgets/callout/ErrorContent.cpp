/*
 * Stacks a title, the error text and a link line, and measures its height from the same three
 * parts that layout places. Values set before the children exist are just kept, and createChildren
 * hands them over; later changes go straight to the fields. The link field moves between the
 * display list and parkedLink_, which owns it while it is hidden. Asking a part for its height
 * also lays that part out, so measuring changes the fields.
 */
#include "widgets/callout/ErrorContent.h"

#include <cmath>

#include "platform/ui/TextField.h"

namespace tivora::widgets {

namespace {

// The text height of a line laid out at the content's width.
double textHeightOf(components::Text* text, double width)
{
    if (!text || !text->textField())
        return 0;
    // The height depends on where the text wraps, so the width is set first and NAN leaves the
    // height open. Without a width yet, the last layout counts.
    if (width > 0)
        text->setLayoutBoundsSize(width, NAN);
    return text->textField()->textHeight();
}

} // namespace

ErrorContent::ErrorContent() = default;

ErrorContent::~ErrorContent() = default;

void ErrorContent::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    if (textArea_)
        textArea_->setText(text_);
    invalidateSize();
    invalidateDisplayList();
}

void ErrorContent::setTitle(const QString& title)
{
    if (title == title_)
        return;
    title_ = title;
    if (titleField_)
        titleField_->setText(title_);
    // textArea_ tells that createChildren has run; before that a title made here would be made a
    // second time there.
    if (textArea_ && !titleField_ && !title_.isEmpty()) {
        makeTitle();
        invalidateSize();
        invalidateDisplayList();
    }
}

void ErrorContent::setData(const ErrorData& data)
{
    if (data == data_)
        return;
    data_ = data;
    if (textArea_)
        updateLink();
}

void ErrorContent::createChildren()
{
    if (!title_.isEmpty())
        makeTitle();
    auto area = std::make_unique<components::Text>();
    area->setName("errorText");
    // Makes this content the style source, so the error text takes its text styles from here.
    area->setStyleName(platform::ui::StyleName(static_cast<const platform::ui::IStyleClient*>(this)));
    area->setText(text_);
    if (!std::isnan(explicitWidth()))
        area->setWidth(explicitWidth());
    textArea_ = addChild(std::move(area));
    updateLink();
}

void ErrorContent::makeTitle()
{
    auto field = std::make_unique<components::Text>();
    field->setName("errorTitle");
    field->setStyleName(getStyle("titleStyle").text().toStdString());
    field->setText(title_);
    titleField_ = addChild(std::move(field));
}

void ErrorContent::updateLink()
{
    if (const auto* record = std::get_if<ErrorLink>(&data_)) {
        if (!linkField_) {
            parkedLink_ = std::make_unique<components::Text>();
            parkedLink_->setName("errorLink");
            parkedLink_->setStyleName(getStyle("linkStyle").text().toStdString());
            // A guarded pointer to the field, valid whether parkedLink_ or the display list owns
            // it.
            linkField_ = parkedLink_.get();
        }
        linkField_->setText(record->text);
        // Text opens only web addresses; an empty one makes a line that opens nothing.
        linkField_->setLink(record->link);
        // Empty when the line is already shown; then the new text and link are all that changes.
        if (parkedLink_)
            addChild(std::move(parkedLink_));
        linkShown_ = true;
    } else if (linkField_ && linkShown_) {
        linkField_->setLink({});
        std::unique_ptr<platform::ui::DisplayObject> out = removeChild(linkField_);
        // removeChild gives ownership back as the base type; the object is the Text made above, so
        // the cast holds.
        parkedLink_.reset(static_cast<components::Text*>(out.release()));
        linkShown_ = false;
    }
    invalidateSize();
    invalidateDisplayList();
}

double ErrorContent::titleRoom(double width) const
{
    return titleField_ ? textHeightOf(titleField_, width) + TITLE_GAP : 0;
}

double ErrorContent::linkRoom(double width) const
{
    // A link text 16 high takes 10 + 16 + 4 = 30.
    return linkShown_ ? LINK_GAP + textHeightOf(linkField_, width) + LINK_MARGIN : 0;
}

double ErrorContent::textAreaHeight(double width) const
{
    if (!textArea_ || width <= 0)
        return 0;
    textArea_->setLayoutBoundsSize(width, NAN);
    return textArea_->getLayoutBoundsHeight();
}

void ErrorContent::measure()
{
    // Without an explicit width the present one serves, as the height can't be told before the
    // wrapping width is known.
    double width = std::isnan(explicitWidth()) ? this->width() : explicitWidth();
    double height = textAreaHeight(width) + titleRoom(width) + linkRoom(width);
    setMeasuredWidth(width);
    setMeasuredHeight(height);
    setMeasuredMinHeight(height);
}

void ErrorContent::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    double top = 0;
    if (titleField_) {
        titleField_->setPos(0, 0);
        // Also sizes the title, which is why just its position is set here.
        top = titleRoom(width);
    }
    double areaHeight = textAreaHeight(width);
    if (textArea_)
        textArea_->setPos(0, top);
    if (linkShown_ && linkField_) {
        // With a title room of 18 and an error text 40 high, the link line starts at 18 + 10 + 40
        // = 68.
        linkField_->setPos(0, top + LINK_GAP + areaHeight);
        linkField_->setLayoutBoundsSize(width, NAN);
    }
}

} // namespace tivora::widgets
