#pragma once

#include <QString>

namespace tivora::platform::ui {
class LightElement;
} // namespace tivora::platform::ui

namespace tivora::components::raw {

// A day cell of the month calendar, which the calendar fills, flags and validates once
// per redraw, and lays out as one of its elements.
class ICalendarDate
{
public:
    virtual ~ICalendarDate() = default;

    // The day of the month the cell shows.
    virtual int itemIndex() const = 0;
    virtual void setItemIndex(int index) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    // The cell is today.
    virtual bool highlighted() const = 0;
    virtual void setHighlighted(bool highlighted) = 0;
    // The cell is the chosen day and that day is before today.
    virtual bool due() const = 0;
    virtual void setDue(bool due) = 0;
    virtual const QString& label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    // Chooses the state again where a flag asked for it.
    virtual void validateNow() = 0;
    // Shown for a day of the shown month, hidden (taking no taps) otherwise.
    virtual void showAsCurrentMonth(bool shown) = 0;

    // The cell as the calendar sizes and places it.
    virtual platform::ui::LightElement& element() = 0;
};

} // namespace tivora::components::raw
