/*
 * Shows wrapping text in one field and derives the height from the width: the field is set to a
 * width and its text height read back. The setters store their values, and createChildren hands
 * them to the field, so they work before and after it exists. Measuring and layout both go through
 * heightAt, and the last pass's height is what the layout then sees. Clicks are checked against
 * the current link and go to one opener shared by all instances.
 */
#include "components/Text.h"

#include <cmath>

#include "core/TextUtil.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::components {

namespace {

// A function-local static is built on first use, so an opener can be set even during static
// initialisation. The returned reference lets setLinkOpener replace it in place.
Text::LinkOpener& linkOpener()
{
    static Text::LinkOpener opener;
    return opener;
}

bool openInBrowser(const std::string& address)
{
    static const platform::runtime::Runtime runtime;
    return runtime.openUrl(address);
}

} // namespace

void Text::setLinkOpener(LinkOpener opener)
{
    linkOpener() = std::move(opener);
}

Text::Text() = default;

Text::~Text() = default;

void Text::createChildren()
{
    std::unique_ptr<platform::ui::TextField> field =
        core::TextUtil::createSimpleTextField(this, false, platform::ui::TextField::AutoSize::Left, richStyle_);
    field->setMultiline(true);
    field->setWordWrap(true);
    textField_ = addChild(std::move(field));
    // The HTML text last, so it wins when both are set.
    if (!text_.isEmpty())
        textField_->setText(text_);
    if (!htmlText_.isEmpty())
        textField_->setHtmlText(htmlText_);
    // The listener stays for the element's whole life and reads the link at each click, so
    // changing the link needs no new subscription.
    clicks_ = listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { clicked(); });
}

void Text::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    if (!textField_)
        return;
    textField_->setText(text_);
    if (auto* group = dynamic_cast<platform::ui::LayoutGroup*>(displayParent()))
        group->invalidateSize();
}

void Text::setHtmlText(const QString& html)
{
    if (html == htmlText_)
        return;
    htmlText_ = html;
    if (textField_)
        textField_->setHtmlText(htmlText_);
}

void Text::setLink(const QString& link)
{
    link_ = link;
}

void Text::clicked()
{
    if (link_.isEmpty())
        return;
    std::string address = link_.toStdString();
    // The check comes before the choice of opener, so a custom opener gets web addresses only,
    // just as the browser does.
    if (!platform::runtime::isWebAddress(address))
        return;
    // An empty std::function tests as false, so setting an empty opener brings the system browser
    // back.
    if (const LinkOpener& opener = linkOpener())
        opener(address);
    else
        openInBrowser(address);
}

// Although const, this changes the field: it keeps the width it was last measured at. The field
// must exist, which callers check first.
double Text::heightAt(double width) const
{
    textField_->setWidth(width);
    return textField_->textHeight() + core::TextUtil::TEXTFIELD_MARGINS;
}

double Text::getPreferredBoundsWidth(bool) const
{
    if (!std::isnan(explicitWidth))
        return explicitWidth;
    return textField_ ? textField_->width() : 0;
}

double Text::getPreferredBoundsHeight(bool) const
{
    if (!std::isnan(explicitHeight))
        return explicitHeight;
    if (!text_.isEmpty() && textField_) {
        // The width given by the layout wins over the preferred one, since the wrapping depends on
        // the real room. A width of 0 measures as height 0 without touching the field.
        double width = std::isnan(layoutWidth()) ? getPreferredBoundsWidth() : layoutWidth();
        measuredHeight_ = width > 0 ? heightAt(width) : 0;
    }
    return measuredHeight_;
}

double Text::getLayoutBoundsWidth(bool postLayoutTransform) const
{
    return std::isnan(layoutWidth()) ? getPreferredBoundsWidth(postLayoutTransform) : layoutWidth();
}

double Text::getLayoutBoundsHeight(bool postLayoutTransform) const
{
    return std::isnan(passHeight_) ? getPreferredBoundsHeight(postLayoutTransform) : passHeight_;
}

void Text::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    // The width is settled first because the height follows from it. With both unset and a
    // preferred width of 120, the text is wrapped at 120; if it is then 40 high, the height
    // becomes 44.
    if (std::isnan(width))
        width = getPreferredBoundsWidth(postLayoutTransform);
    if (std::isnan(height))
        height = width > 0 && textField_ ? heightAt(width) : getPreferredBoundsHeight(postLayoutTransform);
    StyleClient::setLayoutBoundsSize(width, height, postLayoutTransform);
}

void Text::updateDisplayList(double width, double)
{
    if (!textField_)
        return;
    // The text decides the height, not the room it is given.
    passHeight_ = heightAt(width);
}

} // namespace tivora::components
