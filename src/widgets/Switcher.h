#pragma once

#include <QPointer>

#include "components/SimpleButton.h"

namespace tivora::widgets {

// An on/off switch: a toggle whose thumb (the picture of the style "thumb") slides to
// the right when on and to the left when off, in 0.2 s. A switch set on before its
// first layout shows the thumb at the right at once. Its size is the styles
// "minWidth" x "minHeight"; the thumb stands "paddingLeft" or "paddingRight" in from
// the side, "paddingTop" down. It has no disabled look.
class Switcher : public components::SimpleButton
{
    TIVORA_STYLE_TYPE(Switcher, components::SimpleButton)

public:
    static constexpr double SLIDE_SECONDS = 0.2;

    Switcher();
    ~Switcher() override;

    platform::ui::DisplayObject* thumb() const { return thumb_; }
    // Whether the thumb is sliding.
    bool tweening() const { return tweening_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void validateButtonState() override;

private:
    // Where the thumb rests for the present value.
    double restingX() const;

    QPointer<platform::ui::DisplayObject> thumb_;
    bool tweening_ = false;
    bool firstLayout_ = true;
};

} // namespace tivora::widgets
