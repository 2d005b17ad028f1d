/*
 * Translates a single number of minutes into the rows of three wheels and back. A written value
 * goes out to the wheels without an event; a wheel that settles on another row makes the number be
 * rebuilt from all three and announced. The stored number, not the wheels, is what callers read,
 * so a value with no row of its own survives being shown.
 */
#include "widgets/TimePicker.h"

#include <cmath>

#include "components/SimpleButton.h"
#include "components/events/ButtonEvent.h"
#include "utils/DateUtil.h"
#include "widgets/Wheel.h"
#include "widgets/WheelPicker.h"

namespace tivora::widgets {

namespace {

constexpr unsigned MINUTES_PER_DAY = 24 * 60;

// A button's own listen takes its mouse handlers; its releases are the dispatcher's.
platform::events::EventDispatcher& dispatcherOf(components::SimpleButton& button)
{
    return button;
}

} // namespace

TimePicker::TimePicker() : TimePicker(true) {}

TimePicker::TimePicker(bool withButtons) : withButtons_(withButtons) {}

TimePicker::~TimePicker() = default;

void TimePicker::setSelectedTime(unsigned minutes)
{
    if (minutes == selectedTime_)
        return;
    // Stored even before the wheels exist; createChildren shows it once they are made.
    selectedTime_ = minutes;
    if (wheelPicker_)
        showTime(selectedTime_, false);
}

void TimePicker::setResetLabel(const QString& label)
{
    resetLabel_ = label;
    if (resetButton_)
        resetButton_->setLabel(label);
}

void TimePicker::setDoneLabel(const QString& label)
{
    doneLabel_ = label;
    if (doneButton_)
        doneButton_->setLabel(label);
}

void TimePicker::readStyles()
{
    auto read = [this](int& field, const char* name) {
        platform::ui::StyleValue value = getStyle(name);
        if (!value.isMissing())
            field = static_cast<int>(value.number(field));
    };
    read(paddingLeft, "paddingLeft");
    read(paddingRight, "paddingRight");
    read(paddingTop, "paddingTop");
    read(paddingBottom, "paddingBottom");
    read(gap, "gap");
    if (platform::ui::StyleValue value = getStyle("minWidth"); !value.isMissing())
        setMinWidth(value.number());
    if (platform::ui::StyleValue value = getStyle("minHeight"); !value.isMissing())
        setMinHeight(value.number());
}

components::SimpleButton* TimePicker::makeButton(const QString& label)
{
    auto button = std::make_unique<components::SimpleButton>();
    button->setStyleName(getStyle("buttonStyle").text().toStdString());
    button->setLabel(label);
    return addChild(std::move(button));
}

void TimePicker::createChildren()
{
    readStyles();
    if (withButtons_) {
        resetButton_ = makeButton(resetLabel_);
        doneButton_ = makeButton(doneLabel_);
        // The subscriptions stay in listeners_ for as long as the picker lives.
        listeners_.push_back(
            dispatcherOf(*resetButton_).listen(components::ButtonEvent::RELEASE, [this](platform::events::Event&) {
                reset();
            }));
        listeners_.push_back(
            dispatcherOf(*doneButton_).listen(components::ButtonEvent::RELEASE, [this](platform::events::Event&) {
                platform::events::Event closed(CLOSE);
                dispatchEvent(closed);
            }));
    }
    auto picker = std::make_unique<WheelPicker>();
    // On the days and hours wheels a row's index is its value, so showTime and wheelChanged use
    // the index directly. The minute rows are unevenly spaced and go through DateUtil in both
    // directions.
    days_ = picker->addWheelData(utils::DateUtil::getTimeDays("0 days", MAX_DAYS));
    hours_ = picker->addWheelData(utils::DateUtil::getTimeHours("0 hours", MAX_HOURS));
    minutes_ = picker->addWheelData(utils::DateUtil::getTimeMinutes("0"));
    for (Wheel* wheel : {days_.data(), hours_.data(), minutes_.data()})
        listeners_.push_back(wheel->listen(Wheel::CHANGE, [this](platform::events::Event&) { wheelChanged(); }));
    wheelPicker_ = addChild(std::move(picker));
    if (selectedTime_ != 0)
        showTime(selectedTime_, false);
}

void TimePicker::showTime(unsigned minutes, bool animate)
{
    if (!days_ || !hours_ || !minutes_)
        return;
    if (minutes == 0) {
        minutes_->setSelectedIndex(0, animate);
        hours_->setSelectedIndex(0, animate);
        days_->setSelectedIndex(0, animate);
        return;
    }
    if (minutes >= FIRST_UNSHOWN) {
        // No row for 91 days or more: the wheels' largest value stands for it.
        days_->setSelectedIndex(MAX_DAYS, animate);
        hours_->setSelectedIndex(MAX_HOURS, animate);
        minutes_->setSelectedIndex(utils::DateUtil::getTimeMinuteIndex(59), animate);
        return;
    }
    // Takes off whole days, then whole hours: 1,570 minutes is 1 day with 130 left, then 2 hours
    // with 10 left, so the minutes wheel is asked for the row of 10.
    unsigned rest = minutes;
    days_->setSelectedIndex(static_cast<int>(rest / MINUTES_PER_DAY), animate);
    rest %= MINUTES_PER_DAY;
    hours_->setSelectedIndex(static_cast<int>(rest / 60), animate);
    rest %= 60;
    minutes_->setSelectedIndex(utils::DateUtil::getTimeMinuteIndex(static_cast<int>(rest)), animate);
}

void TimePicker::wheelChanged()
{
    // The reverse of showTime: day 1, hour 2 and minute 10 give (2 + 24) * 60 + 10 = 1,570. All
    // three wheels are read whichever one turned, so a value written between two steps gives way
    // to the shown one: 7 is shown as 10, and turning the hours to 1 then makes 70.
    const unsigned value = static_cast<unsigned>(utils::DateUtil::getTimeMinute(minutes_->selectedIndex())) +
                           static_cast<unsigned>(hours_->selectedIndex() + days_->selectedIndex() * 24) * 60;
    if (value == selectedTime_)
        return;
    selectedTime_ = value;
    platform::events::Event changed(CHANGE);
    dispatchEvent(changed);
}

void TimePicker::reset()
{
    if (selectedTime_ == 0)
        return;
    // Cleared before the wheels are sent back with animation, so a listener to "change" reads 0
    // even if they are still rolling.
    selectedTime_ = 0;
    showTime(0, true);
    platform::events::Event changed(CHANGE);
    dispatchEvent(changed);
}

void TimePicker::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (resetButton_) {
        resetButton_->setLayoutBoundsSize(NAN, NAN);
        resetButton_->setLayoutBoundsPosition(paddingLeft, paddingTop);
    }
    if (doneButton_) {
        // NaN lets the button take its own size. This has to come before the next line, which
        // needs the resulting width: in a width of 320 with a right padding of 10, a button 60
        // wide stands at 250.
        doneButton_->setLayoutBoundsSize(NAN, NAN);
        doneButton_->setLayoutBoundsPosition(width - paddingRight - doneButton_->getLayoutBoundsWidth(), paddingTop);
    }
    if (wheelPicker_) {
        const double pickerHeight = wheelPicker_->getPreferredBoundsHeight();
        wheelPicker_->setLayoutBoundsSize(width - paddingLeft - paddingRight, pickerHeight);
        // The wheels are anchored to the bottom edge: in a height of 300 with a bottom padding of
        // 10, wheels 200 high start at 90.
        wheelPicker_->setLayoutBoundsPosition(paddingLeft, height - paddingBottom - pickerHeight);
    }
}

} // namespace tivora::widgets
