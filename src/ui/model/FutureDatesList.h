#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "ui/model/FutureDate.h"

namespace tivora::ui {

// The cells of the Future strip. It only grows at its end, one calendar day after the
// last cell at a time, and announces each appended cell with a FutureDateAppendedEvent
// ("propertyChange"); cells are never removed or reordered.
class FutureDatesList : public platform::events::EventDispatcher
{
public:
    // Holds `first` (the menu model passes "PAST" and "TODAY") and the ten days after
    // the last of them. Made empty, the list never grows.
    explicit FutureDatesList(std::vector<std::shared_ptr<FutureDate>> first);

    std::size_t length() const { return items_.size(); }
    const std::vector<std::shared_ptr<FutureDate>>& items() const { return items_; }

    // The cell at `index`. A read at or past the end first appends (index - length + 3)
    // days; none when the list is still too short (it was made empty).
    std::shared_ptr<FutureDate> getItemAt(std::size_t index);
    // The cell with that id, or none.
    std::shared_ptr<FutureDate> find(const std::string& id) const;
    // Sets the count of the cell with that id; other ids are ignored.
    void updateItemCount(const std::string& id, int count);

private:
    void appendDays(std::size_t count);

    std::vector<std::shared_ptr<FutureDate>> items_;
    std::map<std::string, std::shared_ptr<FutureDate>> byId_;
};

} // namespace tivora::ui
