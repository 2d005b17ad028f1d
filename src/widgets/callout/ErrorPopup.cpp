/*
 * Ties an input's events to a callout that shows its error. The listeners lead to openPopup and
 * closePopup; the first opening builds content and callout, and each opening writes the current
 * text, data and title into the content. Settings used in building, such as the content class,
 * position and style, must therefore be in place before the first opening.
 */
#include "widgets/callout/ErrorPopup.h"

#include "widgets/callout/ErrorContent.h"

namespace tivora::widgets {

ErrorPopup::ErrorPopup() = default;

ErrorPopup::~ErrorPopup()
{
    // The listeners hold this object's address, so they go before anything else.
    current_.clear();
    earlier_.clear();
    // An open callout stands on the popup layer: take it off before it goes.
    if (callout_ && callout_->isOpen())
        callout_->close();
}

void ErrorPopup::setSource(platform::ui::UIComponent* source)
{
    // A different source's listeners are kept aside; for the same source they are dropped and made
    // anew, so that none doubles.
    if (source_ && source != source_)
        for (platform::events::Subscription& heard : current_)
            earlier_.push_back(std::move(heard));
    current_.clear();
    source_ = source;
    if (source_)
        listenTo(*source_);
}

void ErrorPopup::attachBelow(platform::ui::UIComponent& input)
{
    contentClass = platform::ui::ClassReference::of<ErrorContent>("ErrorContent");
    popupStyle = "popupErrorSkin";
    position = TooltipContainer::BOTTOM;
    setSource(&input);
}

void ErrorPopup::setHookToErrorStringChange(bool hook)
{
    hookToErrorStringChange_ = hook;
    current_.clear();
    if (hook)
        triggerEvent = platform::ui::UIComponent::ERROR_STRING_CHANGED;
    if (source_)
        listenTo(*source_);
}

void ErrorPopup::listenTo(platform::ui::UIComponent& source)
{
    // The event names are read once, here. After changing one, set the same source again to listen
    // under the new name.
    current_.push_back(source.listen(triggerEvent, [this](platform::events::Event& event) { openPopup(&event); }));
    current_.push_back(source.listen(hideEvent, [this](platform::events::Event& event) { closePopup(&event); }));
}

void ErrorPopup::openPopup(platform::events::Event* event)
{
    if (event)
        event->stopPropagation();
    if (!source_)
        return;
    if (hookToErrorStringChange_ && source_->errorString().isEmpty()) {
        closePopup();
        return;
    }
    // callout_ turns null when the callout is destroyed, and a new one is then built.
    if (!callout_)
        makeCallout();
    if (!callout_)
        return;
    if (errorContent_) {
        errorContent_->setText(source_->errorString());
        errorContent_->setData(data);
        errorContent_->setTitle(title);
    }
    if (!callout_->isOpen())
        TooltipContainer::open(home_, root);
    else if (callout_->fading())
        // A fresh error during the fade-out must not vanish with it.
        callout_->stopFade();
}

void ErrorPopup::closePopup(platform::events::Event*)
{
    if (callout_ && callout_->isOpen())
        callout_->closeWithEffect();
}

void ErrorPopup::makeCallout()
{
    std::unique_ptr<platform::ui::UIComponent> content =
        contentClass ? contentClass->createAs<platform::ui::UIComponent>() : nullptr;
    if (!content)
        content = std::make_unique<platform::ui::UIComponent>();
    // Must be taken before the content is moved into the callout, which owns it from then on.
    errorContent_ = dynamic_cast<IErrorContent*>(content.get());
    if (errorContent_)
        errorContent_->setData(data);
    content->setWidth(contentWidth);
    home_ = std::make_unique<TooltipContainer>(source_, std::move(content), position);
    callout_ = home_.get();
    std::string calloutStyle = styleName;
    // An explicit styleName wins; with neither name giving a style, the callout's style name is
    // left alone.
    if (calloutStyle.empty() && !popupStyle.empty())
        calloutStyle = source_->getStyle(popupStyle).text().toStdString();
    if (!calloutStyle.empty())
        callout_->setStyleName(calloutStyle);
    callout_->xOffset = X_OFFSET;
}

} // namespace tivora::widgets
