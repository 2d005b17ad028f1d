#pragma once

#include <optional>
#include <string>

#include "components/raw/Button.h"
#include "components/raw/ICalendarDate.h"
#include "platform/date/Clock.h"

namespace tivora::components::raw {

// A day of the month calendar: a raw toggle button whose state tells whether it is
// pressed, selected, due (chosen and past) or today ("down", "downSelected",
// "downDue", "selected", "due", "highlighted", "up"; "over", "overSelected", "overDue"
// with a hovering pointer). Its number stands in the middle. It has no disabled state.
//
// A change of `highlighted` or `due` waits for validateNow; a change of `selected`
// chooses the state at once. Its own tap flips `selected` and sends "change", as every
// raw toggle does.
class CalendarDate : public Button, public ICalendarDate
{
public:
    // Initialised at once: with the style object of its class unless a style name is
    // given.
    explicit CalendarDate(platform::date::TimePoint today, std::optional<std::string> styleName = std::nullopt,
                          bool toggle = true);
    ~CalendarDate() override;

    platform::date::TimePoint today() const { return today_; }

    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    bool selected() const override { return Button::selected(); }
    void setSelected(bool selected) override { Button::setSelected(selected); }
    bool highlighted() const override { return highlighted_; }
    void setHighlighted(bool highlighted) override;
    bool due() const override { return due_; }
    void setDue(bool due) override;
    const QString& label() const override { return Button::label(); }
    // Makes or replaces the number and lays the cell out again.
    void setLabel(const QString& label) override;
    void validateNow() override;
    void showAsCurrentMonth(bool shown) override;
    platform::ui::LightElement& element() override { return *this; }

protected:
    void validateButtonState() override;
    void handleMouseOverEvent(platform::ui::MouseEvent& event) override;
    // The background over the whole cell, the number centred on whole pixels.
    void updateDisplayList(double width, double height) override;

private:
    platform::date::TimePoint today_;
    bool needsValidation_ = false;
    bool highlighted_ = false;
    bool due_ = false;
    int itemIndex_ = 0;
};

} // namespace tivora::components::raw
