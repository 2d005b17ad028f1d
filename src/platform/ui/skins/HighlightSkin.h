#pragma once

#include <QPointer>

#include "platform/ui/BitmapData.h"
#include "platform/ui/Filters.h"
#include "platform/ui/core/ITargetedSkin.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::platform::ui {

class Bitmap;

// A ring drawn from a picture of its target: at each validation the target (with the
// capture hooks of its skin around it) is drawn into a picture `borderWeight` larger
// on every side, the picture is processed into the ring, and shown over the target.
// It follows the target as the target or its parent is validated.
//
// Styles read (from the target): "focusThickness" (2), "focusColor", "focusAlpha".
class HighlightSkin : public UIComponent, public ITargetedSkin
{
    TIVORA_STYLE_TYPE(HighlightSkin, UIComponent)

public:
    HighlightSkin();
    ~HighlightSkin() override;

    UIComponent* target() const override { return target_; }
    void setTarget(UIComponent* target) override;

protected:
    virtual double borderWeight() const;
    // Turns the captured picture into what is shown; by default a glow of the
    // target's "focusColor" around its shape, without the target itself.
    virtual void processCapture(std::shared_ptr<BitmapData>& picture);
    // Runs `glow` on the picture and keeps what falls inside the picture's own area.
    static void applyGlow(std::shared_ptr<BitmapData>& picture, const GlowFilter& glow);

    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void follow();

    QPointer<UIComponent> target_;
    Bitmap* ring_ = nullptr;
    events::Subscription targetUpdates_;
    events::Subscription parentUpdates_;
};

} // namespace tivora::platform::ui
