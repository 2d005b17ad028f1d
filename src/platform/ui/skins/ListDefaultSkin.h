#pragma once

#include <QPointer>

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

// The framework's own look of a list: a box of the list's "backgroundColor"
// with a line of "borderColor" ("borderThickness", 1) round it, and inside the line a
// scroller around a column of rows as wide as the list.
class ListDefaultSkin : public Skin
{
    TIVORA_STYLE_TYPE(ListDefaultSkin, Skin)

public:
    ListDefaultSkin();

    Scroller* scroller() const { return scroller_; }
    DataGroup* dataGroup() const { return dataGroup_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    double borderThickness() const;

    QPointer<Scroller> scroller_;
    QPointer<DataGroup> dataGroup_;
};

} // namespace tivora::platform::ui
