#pragma once

#include <array>
#include <string>

namespace tivora::data {

// The statements of the task store. Every text is fixed: values are named parameters,
// and where a statement depends on an argument (which change log guards a pulled
// task) it is picked from a table here. Made once; the runner's cache then holds one
// prepared statement per text.
struct TaskSql
{
    // The change logs a pulled write is guarded by.
    enum Log { Account = 0, Share = 1 };

    static const TaskSql& texts();

    // A local insert leaves isRecurringMaster to its default 0: it never makes a master.
    std::string insertTask;
    // All 32 columns; inserts a task that was never stored, replaces a stored one.
    std::string replaceTask;
    std::string replaceRule;
    // The occurrence-date row whose id a materialised occurrence carries.
    std::string deleteMaterialisedDate;
    std::string deleteTagLinks;
    std::string insertTagLink;

    std::string deleteDatesOfTask;
    std::string deleteRulesOfTask;
    std::string deleteTask;

    std::string insertDate;
    std::string selectAddedDate;
    std::string setMaxDateAdded;
    std::string selectMaxDateAdded;

    // A rule reset: the master's later dates, its instances on days it no longer has,
    // and the dates of days that already have an instance.
    std::string selectLaterDates;
    std::string deleteLaterDates;
    std::string selectDroppedInstances;
    std::string deleteDroppedInstanceLinks;
    std::string deleteDroppedInstances;
    std::string selectMaterialisedDates;
    std::string deleteMaterialisedDates;

    std::string selectTrash;
    std::string selectTrashDates;
    std::string deleteTrashDates;
    std::string selectTrashRules;
    std::string deleteTrashRules;
    std::string deleteTrashLinks;
    std::string deleteTrash;

    // Pulled writes: the log check inside every statement, so nothing can come between
    // check and write, and the links follow the row in the same transaction.
    std::array<std::string, 2> syncInsertTask;
    std::array<std::string, 2> syncDeleteTagLinks;
    std::array<std::string, 2> syncInsertTagLink;

    std::string deletePurgedLinks;
    std::string deletePurgedDates;
    std::string deletePurgedRules;
    std::string deletePurged;
    std::string purgeDatesOfTrashedMasters;

    std::string selectMaxPriority;
};

} // namespace tivora::data
