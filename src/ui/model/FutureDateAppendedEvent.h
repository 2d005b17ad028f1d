#pragma once

#include <memory>

#include "platform/events/PropertyChangeEvent.h"
#include "ui/model/FutureDate.h"

namespace tivora::ui {

// How a FutureDatesList announces a day it appended: a "propertyChange" whose new value
// is the new cell. The generic event can only carry plain values, so `newValue` holds the
// cell's id and `cell` the cell itself; a listener may read either, through this class or
// through PropertyChangeEvent.
class FutureDateAppendedEvent : public platform::events::PropertyChangeEvent
{
public:
    explicit FutureDateAppendedEvent(std::shared_ptr<FutureDate> cell)
        : PropertyChangeEvent("", platform::fields::Value{},
                              cell ? platform::fields::Value{cell->id()} : platform::fields::Value{}),
          cell(std::move(cell))
    {}

    std::shared_ptr<FutureDate> cell;
};

} // namespace tivora::ui
