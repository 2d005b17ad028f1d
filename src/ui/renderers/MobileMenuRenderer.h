#pragma once

#include <QPointer>

#include "core/FingerUpWatch.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Shape.h"
#include "ui/renderers/MenuRenderer.h"

namespace tivora::ui::renderers {

// The touch row of a menu list: it has no selected look; while a finger that went
// down on it has not been lifted, anywhere in the app or outside it, a cover of
// black at alpha 0.1 lies over the whole row.
class MobileMenuRenderer : public MenuRenderer
{
    TIVORA_STYLE_TYPE(MobileMenuRenderer, MenuRenderer)

public:
    static constexpr double COVER_ALPHA = 0.1;

    MobileMenuRenderer();
    ~MobileMenuRenderer() override;

    bool pressed() const { return pressed_; }
    // The press cover while it shows.
    platform::ui::Shape* cover() const { return cover_; }

protected:
    void createChildren() override;
    void updateBackground() override;
    bool showsSelection() const override { return false; }
    void itemShown() override { release(); }

private:
    void press();
    void release();

    bool pressed_ = false;
    QPointer<platform::ui::Shape> cover_;
    core::FingerUpWatch fingerUp_;
    platform::events::Subscription presses_;
};

} // namespace tivora::ui::renderers
