#pragma once

#include <string>
#include <string_view>

namespace tivora::data {

// The queries of the task lists. Every text is fixed; where one depends on an argument
// (a section id, a Future cell's kind, a related item's kind) it is looked up here by
// that argument, never formatted from it. Values are named parameters: :today (today's
// day value), :day (the day of a Future cell), :dayStart (the instant the local day
// began), :horizon, :pattern, :tagId, :id, :taskId, :userId.
struct TaskListSql
{
    static const TaskListSql& texts();

    // The task-list row of the bucket of `sectionId`; every task row, unordered, for an
    // id outside the buckets.
    const std::string& section(std::string_view sectionId) const;
    // The plain rows of the tasks that refer to an item of `kind`; none for another kind.
    const std::string* relatedItem(std::string_view kind) const;

    std::string byProject;
    std::string byContext;
    std::string byTag;
    std::string bySearch;
    std::string byId;
    std::string byIds;

    std::string pastCell;
    std::string todayCell;
    std::string virtualRowsOfDay;
    std::string realRowsOfDay;

    std::string toArchive;
    std::string dueOccurrences;
    std::string occurrenceByDate;
    std::string repeatingInstances;
    std::string rulesToTopUp;

    std::string allTasks;
    std::string today;
    std::string next;
    std::string waiting;
    std::string future;
    std::string inbox;
    std::string archives;
    std::string trash;
    std::string backburner;
    std::string repeating;

    std::string relatedProject;
    std::string relatedContact;
    std::string relatedContext;
    std::string relatedMaster;
};

} // namespace tivora::data
