#pragma once

#include <QPointer>

#include "platform/ui/components/ScrollBar.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

// The framework's own look of a scroller: the viewport it holds and, in touch mode,
// a thin vertical bar (the part "verticalScrollBar") over the viewport's right edge
// while a touch scroll is in progress.
class ScrollerDefaultSkin : public Skin
{
    TIVORA_STYLE_TYPE(ScrollerDefaultSkin, Skin)

public:
    ScrollBar* verticalScrollBar() const { return verticalScrollBar_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<ScrollBar> verticalScrollBar_;
};

} // namespace tivora::platform::ui
