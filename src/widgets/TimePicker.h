#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "components/SimpleButton.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/core/UIComponent.h"
#include "widgets/Wheel.h"
#include "widgets/WheelPicker.h"

namespace tivora::widgets {

// The duration picker: days (0 to 90), hours (0 to 23) and minutes (0 to 50, by 5 to
// 30, then by 10) on three wheels, with a "No Custom Time" button top left and a
// "Done" button top right. `selectedTime` is the picked duration in minutes, 0 for
// none. A value written is shown on the wheels and kept as written until a wheel
// turns: a value between two minute steps shows the larger step; 131,040 minutes (91
// days) or more shows the wheels' largest, 90 days 23 hours 50 min.
//
// Events: "change" when a wheel or the reset button changes the value (never for a
// value written), "close" when "Done" is tapped.
//
// Styles: "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "gap",
// "minWidth", "minHeight" (each leaves the value as it is when unset) and
// "buttonStyle", the style name of both buttons.
class TimePicker : public platform::ui::UIComponent
{
    TIVORA_STYLE_TYPE(TimePicker, platform::ui::UIComponent)

public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr int MAX_DAYS = 90;
    static constexpr int MAX_HOURS = 23;
    // The first value the days wheel has no row for.
    static constexpr unsigned FIRST_UNSHOWN = (MAX_DAYS + 1) * 24 * 60;

    TimePicker();
    ~TimePicker() override;

    unsigned selectedTime() const { return selectedTime_; }
    // Stored and shown at once without animation (when made); announces nothing.
    void setSelectedTime(unsigned minutes);
    const QString& resetLabel() const { return resetLabel_; }
    void setResetLabel(const QString& label);
    const QString& doneLabel() const { return doneLabel_; }
    void setDoneLabel(const QString& label);

    Wheel* days() const { return days_; }
    Wheel* hours() const { return hours_; }
    Wheel* minutes() const { return minutes_; }
    WheelPicker* wheelPicker() const { return wheelPicker_; }
    // None in the phone variant.
    components::SimpleButton* resetButton() const { return resetButton_; }
    components::SimpleButton* doneButton() const { return doneButton_; }

protected:
    // The phone variant makes no buttons.
    explicit TimePicker(bool withButtons);

    void createChildren() override;
    void updateDisplayList(double width, double height) override;

    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    int gap = 0;

private:
    void readStyles();
    components::SimpleButton* makeButton(const QString& label);
    void showTime(unsigned minutes, bool animate);
    void wheelChanged();
    void reset();

    bool withButtons_;
    unsigned selectedTime_ = 0;
    QString resetLabel_ = "No Custom Time";
    QString doneLabel_ = "Done";
    QPointer<Wheel> days_;
    QPointer<Wheel> hours_;
    QPointer<Wheel> minutes_;
    QPointer<WheelPicker> wheelPicker_;
    QPointer<components::SimpleButton> resetButton_;
    QPointer<components::SimpleButton> doneButton_;
    std::vector<platform::events::Subscription> listeners_;
};

} // namespace tivora::widgets
