#pragma once

#include <QPointer>

#include "platform/ui/components/Scroller.h"
#include "platform/ui/components/SelectableList.h"

namespace tivora::platform::ui {

// A list of rows that the user scrolls and taps to select one: its skin holds a
// scroller (the part "scroller") around the data group. Rows are label rows unless
// another renderer factory is set.
class List : public SelectableList
{
    TIVORA_STYLE_TYPE(List, SelectableList)

public:
    List();

    Scroller* scroller() const { return scroller_; }

protected:
    void skinPartFound(const std::string& name, DisplayObject& part) override;
    void skinPartLost(const std::string& name, DisplayObject& part) override;

private:
    QPointer<Scroller> scroller_;
};

} // namespace tivora::platform::ui
