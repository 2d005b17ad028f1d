#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/ClassReference.h"
#include "widgets/callout/IErrorContent.h"
#include "widgets/callout/TooltipContainer.h"

namespace tivora::widgets {

// Shows the error of one input (its `source`) in a callout: it opens the callout on
// the source's `triggerEvent` and fades it out on its `hideEvent`. The callout and its
// content are made at the first opening and kept; while the callout is open a new
// trigger only refreshes the content, and a trigger during the fade-out stops the
// fade and keeps the callout open with the new text.
class ErrorPopup
{
public:
    static constexpr const char* SHOW_ERROR = "showError";
    static constexpr const char* HIDE_ERROR = "hideError";
    static constexpr int DEFAULT_CONTENT_WIDTH = 300;
    static constexpr double X_OFFSET = 4;

    ErrorPopup();
    ~ErrorPopup();
    ErrorPopup(const ErrorPopup&) = delete;
    ErrorPopup& operator=(const ErrorPopup&) = delete;

    platform::ui::UIComponent* source() const { return source_; }
    // Listens on the source from now on; a source set before keeps being heard.
    void setSource(platform::ui::UIComponent* source);
    // Makes this the error callout of a form's input: an `ErrorContent` below it, in the
    // callout style that the input's style names under "popupErrorSkin".
    void attachBelow(platform::ui::UIComponent& input);
    bool hookToErrorStringChange() const { return hookToErrorStringChange_; }
    // True: the source's error-string notice opens, and an empty error closes.
    void setHookToErrorStringChange(bool hook);

    std::string triggerEvent = SHOW_ERROR;
    std::string hideEvent = HIDE_ERROR;
    // The content's class, made once; a content that is no IErrorContent shows as it is.
    std::optional<platform::ui::ClassReference> contentClass;
    int contentWidth = DEFAULT_CONTENT_WIDTH;
    QString title;
    ErrorData data;
    // The callout's style name; when empty, the value of the source's style named
    // `popupStyle`.
    std::string styleName;
    std::string popupStyle;
    int position = TooltipContainer::RIGHT;
    // What the callout opens over; none: the application.
    QPointer<platform::ui::DisplayObject> root;

    // Opens the callout or refreshes its content; the event, when given, goes no
    // farther.
    void openPopup(platform::events::Event* event = nullptr);
    // Fades the callout out, when it is open.
    void closePopup(platform::events::Event* event = nullptr);

    TooltipContainer* callout() const { return callout_; }
    IErrorContent* errorContent() const { return errorContent_; }

private:
    void listenTo(platform::ui::UIComponent& source);
    void makeCallout();

    QPointer<platform::ui::UIComponent> source_;
    bool hookToErrorStringChange_ = false;
    // The current source's two listeners, and those of sources set before.
    std::vector<platform::events::Subscription> current_;
    std::vector<platform::events::Subscription> earlier_;
    std::unique_ptr<TooltipContainer> home_;
    QPointer<TooltipContainer> callout_;
    IErrorContent* errorContent_ = nullptr;
};

} // namespace tivora::widgets
