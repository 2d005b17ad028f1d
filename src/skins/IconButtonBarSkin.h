#pragma once

#include <QPointer>

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::skins {

// The look of an icon bar: one icon toggle (IconBarButton) for each item, side by
// side with no gap, sharing the bar's width. It draws nothing of its own.
class IconButtonBarSkin : public platform::ui::Skin
{
    TIVORA_STYLE_TYPE(IconButtonBarSkin, Skin)

public:
    IconButtonBarSkin();

    platform::ui::DataGroup* dataGroup() const { return dataGroup_; }
    // Makes each button; an IconBarButton unless replaced before the skin is made.
    platform::ui::DataGroup::RendererFactory renderer;

protected:
    void createChildren() override;

private:
    QPointer<platform::ui::DataGroup> dataGroup_;
};

} // namespace tivora::skins
