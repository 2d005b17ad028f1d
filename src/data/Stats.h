#pragma once

#include "data/KeyedResult.h"
#include "data/RowMapping.h"
#include "data/SQLService.h"
#include "platform/async/AsyncToken.h"
#include "platform/events/EventDispatcher.h"
#include "ui/model/Section.h"

namespace tivora::data {

// The numbers beside the menu entries and the days of the Future strip, counted by the
// database at each request; nothing is cached. Announces nothing.
class Stats : public platform::events::EventDispatcher
{
public:
    using TotalsToken = platform::async::AsyncToken<KeyedResult>;
    using Token = platform::async::AsyncToken<Records>;

    explicit Stats(SQLService& service);

    // "normal": one row {total} with the section's count; "alert": one row {total} with
    // its overdue (or unread error) subset, for the sections that have one. The alert
    // statement runs once the normal one has answered (Today reads both in one
    // statement); a failure of either faults the token. A section without a counter answers "normal" as an empty list.
    TotalsToken getTotalsBySection(const ui::Section& section);
    // One row {total}: every task row, whatever its flags.
    Token getTotal();
    // {id, totalTasks, totalAlertTasks} of every project some task refers to, by name;
    // absent when there is none.
    Token getProjectStats();

protected:
    SQLService& sqlService;
};

} // namespace tivora::data
