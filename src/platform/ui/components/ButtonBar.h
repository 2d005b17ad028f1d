#pragma once

#include "platform/ui/components/SelectableList.h"

namespace tivora::platform::ui {

// A row of buttons, one for each item, labelled with the item's text; a click on a
// button selects its item and announces "change". Buttons are button bar items
// unless another renderer factory is set.
class ButtonBar : public SelectableList
{
    TIVORA_STYLE_TYPE(ButtonBar, SelectableList)

public:
    ButtonBar();
};

} // namespace tivora::platform::ui
