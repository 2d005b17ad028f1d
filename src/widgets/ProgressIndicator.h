#pragma once

#include <QPointer>
#include <cstdint>

#include "core/BaseComponent.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::widgets {

// A spinner that turns 7 degrees a frame about its own position while `progress` is
// on, and stops with "timeOut" on the first frame more than `time` ms after it
// started (0: no time-out). Its picture is the style "icon", drawn smoothed and
// centred on the indicator; it makes no background and no hit area.
class ProgressIndicator : public core::BaseComponent
{
    TIVORA_STYLE_TYPE(ProgressIndicator, core::BaseComponent)

public:
    static constexpr const char* TIME_OUT = "timeOut";
    static constexpr double DEGREES_PER_FRAME = 7;
    // The size without a picture.
    static constexpr double DEFAULT_SIZE = 20;

    ProgressIndicator();
    ~ProgressIndicator() override;

    // The time-out in ms; 0 for none.
    std::int64_t time = 0;
    // When the present run began, on the run loop's clock in ms.
    std::int64_t startTime = 0;

    bool progress() const { return progress_; }
    // On: notes the start and turns on every frame; off: stops turning.
    void setProgress(bool progress);

    platform::ui::DisplayObject* icon() const { return icon_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stageChanged() override;

private:
    void hearFrames();
    void frame();

    bool progress_ = false;
    QPointer<platform::ui::DisplayObject> icon_;
    platform::events::Subscription frames_;
};

} // namespace tivora::widgets
