#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataAccessObject.h"
#include "model/vos/Recurrence.h"
#include "model/vos/RecurrenceDate.h"

namespace tivora::data {

// The sync side of repeating tasks (tables `recurrence` and `recurrence_date`):
// pulled rules and occurrence dates, and the deletions the service reports. The local
// writes of rules and dates belong to the task store; this store offers no read.
class RecurrenceDAO : public DataAccessObject<model::Recurrence>
{
public:
    explicit RecurrenceDAO(SQLService& service);

    // The rule of the task `taskId`, for every user.
    Token deleteById(const std::string& taskId);
    Token deleteDateById(const std::string& id);

    // A pulled rule, written as received only when the change log holds no change of
    // its task's rule: absent rows when written, an empty list when held back. It
    // replaces the stored rule of the same task and user, whose lastOccurrenceAdded,
    // weekStartDay and dueAfter it does not carry.
    Token singleSyncInsert(const model::Recurrence& rule);
    // A pulled occurrence date, guarded the same way; it replaces a stored date of the
    // same task, day and user.
    Token singleSyncDateInsert(const model::RecurrenceDate& date);

    // Once per item, in order; the answer is the first fault or the last item's.
    Token syncOverwrite(const std::vector<std::shared_ptr<model::Recurrence>>& rules);
    Token syncDateOverwrite(const std::vector<std::shared_ptr<model::RecurrenceDate>>& dates);
    Token syncDelete(const std::vector<std::string>& taskIds);
    Token syncDateDelete(const std::vector<std::string>& ids);
};

} // namespace tivora::data
