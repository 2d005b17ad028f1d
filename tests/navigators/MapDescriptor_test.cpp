/*
 * Checks the shape of the navigation tree that a default-constructed MapDescriptor builds. Each
 * test makes its own map and looks nodes up by name through getNavigationSections, which yields a
 * list because a name may belong to several nodes. Two helpers turn the first match into plain
 * lists of names, so that ancestors and children can be compared with literals. The tests cover
 * lookup by id, the order of children, the ancestor chains and the total size of the tree.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigators/MapDescriptor.h"

namespace tivora::navigators {
namespace {

// Names the ancestors of the first node called name, from the root downwards and without the node
// itself. The name must exist in the map: front() on an empty result is undefined behaviour, not a
// test failure.
std::vector<std::string> chainOf(const NavigatorMap& map, const std::string& name)
{
    std::vector<std::string> out;
    for (const auto* node : map.getNavigationSections(name).front()->chain())
        out.push_back(node->name());
    return out;
}

// Names the direct children only, in the order the node holds them. As in chainOf, the name must
// be in the map.
std::vector<std::string> childrenOf(const NavigatorMap& map, const std::string& name)
{
    std::vector<std::string> out;
    for (const auto& child : map.getNavigationSections(name).front()->children())
        out.push_back(child->name());
    return out;
}

// Every screen id that a request names has exactly one node, so a step back to any
// history entry selects the right child in every container on the way.
TEST(MapDescriptorTest, EveryRequestedScreenHasOneNode)
{
    MapDescriptor map;
    const std::vector<std::string> requested = {"main-view",
                                                "inbox",
                                                "today",
                                                "next",
                                                "future",
                                                "waiting",
                                                "menu-projects",
                                                "menu-contexts",
                                                "menu-tags",
                                                "notifications",
                                                "archives",
                                                "backburner",
                                                "trash",
                                                "search",
                                                "projects-tasks",
                                                "context-tasks",
                                                "tag-tasks",
                                                "task-edit-main",
                                                "title-edit",
                                                "projects-edit-list",
                                                "context-edit-list",
                                                "edit-tags",
                                                "time-edit-options",
                                                "energy-edit",
                                                "flag-edit",
                                                "notes-edit",
                                                "due-date-edit",
                                                "schedule-edit",
                                                "time-edit-custom",
                                                "projects-edit-item",
                                                "context-edit-item",
                                                "preferences-content",
                                                "preferences-tivoraSync",
                                                "preferences-about",
                                                "preferences"};
    // A size of 0 would mean a missing screen and 2 or more an ambiguous one. Streaming the id
    // tells which entry failed, since the loop goes on after a failure.
    for (const auto& id : requested)
        EXPECT_EQ(map.getNavigationSections(id).size(), 1u) << id;
}

// The containers of the tree, their children in the order of their views, and the
// ancestors of the deepest screens.
TEST(MapDescriptorTest, ContainersHoldTheirScreensInViewOrder)
{
    MapDescriptor map;
    EXPECT_EQ(map.root()->name(), "main");
    // Vector equality compares positions too, so swapping two children fails here even when the
    // set of names stays the same.
    EXPECT_EQ(childrenOf(map, "edit-task"),
              (std::vector<std::string>{"task-edit-main", "title-edit", "due-date-edit", "projects-edit",
                                        "context-edit", "edit-tags", "time-edit", "energy-edit", "flag-edit",
                                        "notes-edit", "schedule-edit"}));
    EXPECT_EQ(childrenOf(map, "projects"), (std::vector<std::string>{"menu-projects", "projects-tasks"}));
    EXPECT_EQ(childrenOf(map, "preferences"),
              (std::vector<std::string>{"preferences-content", "preferences-about", "preferences-tivoraSync"}));
    // The chain ends at the parent: projects-edit-item is absent from its own chain, and
    // projects-edit comes last.
    EXPECT_EQ(chainOf(map, "projects-edit-item"), (std::vector<std::string>{"main", "edit-task", "projects-edit"}));
    EXPECT_EQ(chainOf(map, "time-edit-custom"), (std::vector<std::string>{"main", "edit-task", "time-edit"}));
    EXPECT_EQ(chainOf(map, "tag-tasks"), (std::vector<std::string>{"main", "tags"}));
    EXPECT_EQ(chainOf(map, "main-view"), (std::vector<std::string>{"main"}));
}

// Guards against nodes that the other tests would not notice. The 35 ids requested above, each
// with one node, leave eight more, among them main, edit-task, projects and time-edit. Adding or
// removing a screen means changing this number.
TEST(MapDescriptorTest, HoldsFortyThreeNodes)
{
    MapDescriptor map;
    // The lambda calls itself through count, so it needs a std::function with a spelled-out type;
    // with auto the name could not be used in its own initializer.
    std::function<int(const NavigatorSection&)> count = [&](const NavigatorSection& node) {
        // Starts at 1 for the node itself, so a leaf counts 1 and a parent of two leaves 1 + 1 + 1
        // = 3.
        int total = 1;
        for (const auto& child : node.children())
            total += count(*child);
        return total;
    };
    EXPECT_EQ(count(*map.root()), 43);
}

} // namespace
} // namespace tivora::navigators
