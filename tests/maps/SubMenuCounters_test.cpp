/*
 * Checks that the counters beside single projects, contexts and tags follow a task added through
 * the normal event path. Rows are written to the file, loaded by the three collection events and
 * compared as text, then one overdue task carrying all three groupings is added and the sub-menus
 * are compared again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/ContextCollectionEvent.h"
#include "events/ProjectCollectionEvent.h"
#include "events/TagCollectionEvent.h"
#include "events/TaskEvent.h"
#include "maps/MapsFixture.h"

namespace tivora::maps {
namespace {

class SubMenuCountersTest : public testing::MapsFixture
{
protected:
    // Turns each row into "id label count/alerts", for example "p1 Garden 1/0". A sub-menu that is
    // null gives the same empty result as one without rows.
    Ids rows(const shell::NavigationBaseManager::RowsPtr& subMenu)
    {
        Ids out;
        if (subMenu)
            for (const auto& row : *subMenu)
                out.push_back(row->id() + " " + row->label() + " " + std::to_string(row->count()) + "/" +
                              std::to_string(row->countAlert()));
        return out;
    }
};

// The sub-menus come with the groupings the start-up loads, and their counters follow
// the tasks: a task added overdue under a project, a context and a tag counts at once
// in all three.
TEST_F(SubMenuCountersTest, GroupingCountersFollowTheTasks)
{
    // given
    write("INSERT INTO project (id, name, userId, version) VALUES ('p1', 'Garden', 'u1', 'v');"
          "INSERT INTO context (id, name, userId, version) VALUES ('c1', 'Home', 'u1', 'v');"
          "INSERT INTO tag (id, name, userId, version) VALUES ('t1', 'urgent', 'u1', 'v');"
          "INSERT INTO task (id, title, isProcessed, priority, projectId, contextId, tags, userId, version) "
          "VALUES ('a', 'a', 1, 1, 'p1', 'c1', 't1', 'u1', 'v');"
          "INSERT INTO task_tag (taskId, tagId) VALUES ('a', 't1');");
    // The rows above went straight into the file, past the managers, so each grouping has to be
    // loaded again before its sub-menu can show them.
    dispatch(events::ProjectCollectionEvent(events::ProjectCollectionEvent::GET_ALL));
    dispatch(events::ContextCollectionEvent(events::ContextCollectionEvent::GET_ALL));
    dispatch(events::TagCollectionEvent(events::TagCollectionEvent::GET_ALL));
    ASSERT_EQ(rows(menu().projectsMenuItems()), (Ids{"p1 Garden 1/0"}));
    ASSERT_EQ(rows(menu().contextsMenuItems()), (Ids{"c1 @Home 1/0"}));
    ASSERT_EQ(rows(menu().tagsMenuItems()), (Ids{"t1 urgent 1/0"}));
    // when
    auto task = std::make_shared<model::Task>();
    task->setTitle("Prune the roses");
    task->setIsProcessed(true);
    // Two days before today makes the task overdue, which is what should move the second number.
    task->setDueDate(platform::date::addDays(platform::date::todayDayValue(), -2));
    task->setProjectId("p1");
    task->setContextId("c1");
    task->setTags("t1");
    // No collection event is sent by the test after this, so the new numbers must come from the
    // add itself.
    dispatch(events::TaskEvent(events::TaskEvent::ADD, task));
    // then
    EXPECT_EQ(rows(menu().projectsMenuItems()), (Ids{"p1 Garden 1/1"}));
    // The first number stays at 1 for task a, while the overdue task appears in the second: 1/1,
    // not 2/1.
    EXPECT_EQ(rows(menu().contextsMenuItems()), (Ids{"c1 @Home 1/1"}));
    EXPECT_EQ(rows(menu().tagsMenuItems()), (Ids{"t1 urgent 1/1"}));
}

} // namespace
} // namespace tivora::maps
