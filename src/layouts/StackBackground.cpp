/*
 * Builds a background object from a stack's "skinClass" style and sizes such an object on request.
 * The caller owns what is built, and nothing is kept here between the two calls.
 */
#include "layouts/StackBackground.h"

#include "platform/ui/DisplayObject.h"
#include "platform/ui/core/ILayoutElement.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/IStyleClient.h"

namespace tivora::layouts {

std::unique_ptr<platform::ui::DisplayObject> makeStackBackground(platform::ui::UIComponent& stack)
{
    const platform::ui::ClassReference* skinClass = stack.getStyle("skinClass").classReference();
    // A reference to a picture gives null, just as a missing "skinClass" does.
    if (!skinClass || skinClass->isPicture())
        return nullptr;
    std::unique_ptr<platform::ui::DisplayObject> skin = skinClass->create();
    if (auto* client = dynamic_cast<platform::ui::IStyleClient*>(skin.get()))
        client->setStyleName(platform::ui::StyleName(static_cast<const platform::ui::IStyleClient*>(&stack)));
    return skin;
}

void sizeStackBackground(platform::ui::DisplayObject& background, double width, double height)
{
    // Layout elements take both dimensions in one call, and the return keeps the plain setters
    // from running too.
    if (auto* element = dynamic_cast<platform::ui::ILayoutElement*>(&background)) {
        element->setLayoutBoundsSize(width, height);
        return;
    }
    background.setWidth(width);
    background.setHeight(height);
}

} // namespace tivora::layouts
