#pragma once

#include <QString>
#include <any>

#include "platform/ui/components/IDataRenderer.h"

namespace tivora::platform::ui {

// What a list asks of the element that shows one of its items. The list gives it
// the item, the item's position and text, and tells it whether it is selected, has
// the caret or is being dragged.
class IRenderer : public IDataRenderer
{
public:
    virtual int itemIndex() const = 0;
    virtual void setItemIndex(int index) = 0;
    virtual const QString& label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool showsCaret() const = 0;
    virtual void setShowsCaret(bool showsCaret) = 0;
    virtual bool dragging() const = 0;
    virtual void setDragging(bool dragging) = 0;
};

} // namespace tivora::platform::ui
