#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/vos/Task.h"
#include "platform/date/Clock.h"
#include "ui/model/FutureDate.h"
#include "ui/model/Section.h"

namespace tivora::business {

// Where the tasks manager files a task: the sections whose lists and counters a change
// concerns, the one bucket a task counts as moved to, and the notices of task changes.
// Dates are read from the process clock at each call.
class TaskBuckets
{
public:
    using SectionPtr = std::shared_ptr<ui::Section>;

    // Every section the task is filed in, in a fixed order: inbox, today, next, waiting,
    // backburner, its Future day, its project, its context, one per tag, archives,
    // trash. A master is filed under "repeating" alone.
    static std::vector<SectionPtr> findMatchingBuckets(const model::Task& task);
    // The first bucket of the task by precedence (trash, inbox, repeating, backburner,
    // next, today, waiting, future, its project); none when no rule holds.
    static SectionPtr findUniqueBucket(const model::Task& task);
    // A "future" section for the due day, then one for the schedule day; "TODAY" for a
    // task marked for today without dates; none otherwise.
    static std::vector<SectionPtr> findMatchingDates(const model::Task& task);

    // The notice of a saved task, from the held instance before the change and the
    // saved task: empty when the done state changed, else the new bucket's.
    static std::string getUpdatedTaskMessage(const model::Task& held, const model::Task& updated);
    // The notice of a task added to the bucket of `sectionId`; none for another id.
    static std::optional<std::string> addedMessage(const std::string& sectionId);

    // The Future cell of a day value: "TODAY" for today's, "PAST" for an earlier one,
    // else the cell of that calendar day.
    static std::shared_ptr<ui::FutureDate> dayOf(platform::date::TimePoint day);
    static SectionPtr futureSection(platform::date::TimePoint day);
};

} // namespace tivora::business
