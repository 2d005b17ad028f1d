#include "ui/model/FutureDatesList.h"

#include "platform/date/LocalCalendar.h"
#include "ui/model/FutureDateAppendedEvent.h"

namespace tivora::ui {

namespace {
constexpr std::size_t initialDays = 10;
constexpr std::size_t readAhead = 3;
} // namespace

FutureDatesList::FutureDatesList(std::vector<std::shared_ptr<FutureDate>> first) : items_(std::move(first))
{
    for (const auto& cell : items_)
        byId_.emplace(cell->id(), cell);
    appendDays(initialDays);
}

std::shared_ptr<FutureDate> FutureDatesList::getItemAt(std::size_t index)
{
    if (index >= items_.size())
        appendDays(index - items_.size() + readAhead);
    return index < items_.size() ? items_[index] : nullptr;
}

std::shared_ptr<FutureDate> FutureDatesList::find(const std::string& id) const
{
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

void FutureDatesList::updateItemCount(const std::string& id, int count)
{
    if (auto cell = find(id))
        cell->setCount(count);
}

void FutureDatesList::appendDays(std::size_t count)
{
    if (items_.empty())
        return;
    // Days are counted on the calendar, not in 24-hour steps: across a daylight-saving
    // change a 24-hour step lands on the same day (or skips one), and the strip would
    // stop growing or lose a day.
    platform::date::TimePoint base = items_.back()->date();
    for (std::size_t k = 1; k <= count; ++k) {
        auto cell = FutureDate::makeDay(platform::date::addDays(base, static_cast<int>(k)));
        if (byId_.contains(cell->id()))
            continue;
        items_.push_back(cell);
        byId_.emplace(cell->id(), cell);
        FutureDateAppendedEvent appended(cell);
        dispatchEvent(appended);
    }
}

} // namespace tivora::ui
