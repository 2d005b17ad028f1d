#pragma once

#include <QPointer>
#include <any>

#include "components/IconButton.h"
#include "core/BaseComponent.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/IDataRenderer.h"

namespace tivora::components {
class IconButton;
} // namespace tivora::components

namespace tivora::ui::renderers {

// One message of the slide-down strip on a single line: an icon, the title, the text
// and a close button. The icon, title and text form one group centred on the strip as
// if the close button's width were part of it; the close button stands at the right
// end, at the top. A text too long for the line is cut with "...". A tap on the close
// button sends "closeSlidePopupEvent", bubbling.
//
// Its data is a std::shared_ptr<model::Message>. Styles (its popup's, whose style name
// it takes): "background" (cut by "slices"), "icon", "titleStyle" and "messageStyle"
// (the style names of the two texts), "closeButtonStyle", "gap", "paddingRight",
// "marginBottom" (lifts the icon and the title).
class MessageErrorRenderer : public core::BaseComponent, public platform::ui::IDataRenderer
{
    TIVORA_STYLE_TYPE(MessageErrorRenderer, core::BaseComponent)

public:
    MessageErrorRenderer();
    ~MessageErrorRenderer() override;

    const std::any& data() const override { return data_; }
    // Shown at once when the children exist, and laid out again at the present size.
    void setData(const std::any& data) override;

    platform::ui::DisplayObject* icon() const { return icon_; }
    platform::ui::TextField* titleField() const { return title_; }
    platform::ui::TextField* messageField() const { return message_; }
    components::IconButton* closeButton() const { return close_; }

protected:
    void readStyles() override;
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void showData();
    QString messageText() const;

    std::any data_;
    int marginBottom_ = 0;
    QPointer<platform::ui::DisplayObject> icon_;
    QPointer<platform::ui::TextField> title_;
    QPointer<platform::ui::TextField> message_;
    QPointer<components::IconButton> close_;
};

} // namespace tivora::ui::renderers
