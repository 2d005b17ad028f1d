#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "business/ManagerTestSupport.h"
#include "business/ProjectsManager.h"
#include "platform/binding/Binding.h"

namespace tivora::business {
namespace {

using model::Project;
using testing::Heard;
using testing::makeItem;
using testing::names;

class ProjectsManagerTest : public ::testing::Test
{
protected:
    platform::events::EventDispatcher app;
    Heard requests{app, {events::ProjectCollectionEvent::GET_ALL}};
    ProjectsManager manager{app};
};

// Projects changed on the service are not applied one by one: the whole list loads again,
// once however many changed.
TEST_F(ProjectsManagerTest, RemoteUpdatesLoadTheWholeListAgain)
{
    // given
    manager.setProjects(std::vector{makeItem<Project>("a", "alpha")});
    // when
    manager.itemsUpdatedRemotely({});
    // then
    EXPECT_EQ(requests.count(events::ProjectCollectionEvent::GET_ALL), 0u);

    // when
    manager.itemsUpdatedRemotely({makeItem<Project>("a", "alpha 2"), makeItem<Project>("b", "beta")});
    // then the held list stays until the answer replaces it
    EXPECT_EQ(requests.count(events::ProjectCollectionEvent::GET_ALL), 1u);
    EXPECT_EQ(names(manager.projects()), std::vector<std::string>{"alpha"});
    manager.setProjects(std::vector{makeItem<Project>("a", "alpha 2"), makeItem<Project>("b", "beta")});
    EXPECT_EQ(names(manager.projects()), (std::vector<std::string>{"alpha 2", "beta"}));
}

// The index the tasks manager is bound to: reading it asks for the projects; a binder
// hears the loaded projects with "projectsChanged" and sees later additions in the same
// index.
TEST_F(ProjectsManagerTest, IndexFollowsTheListForItsBinders)
{
    // given a binder of the index
    std::vector<std::size_t> sizesHeard;
    std::shared_ptr<const ProjectsManager::Index> bound;
    auto binding = platform::binding::bindProperty(manager, manager.projectsIndexProperty(), [&](const auto& index) {
        bound = index;
        sizesHeard.push_back(index->size());
    });
    // when the index is read before anything is loaded
    EXPECT_TRUE(manager.projectsIndex()->empty());
    EXPECT_EQ(requests.count(events::ProjectCollectionEvent::GET_ALL), 1u);
    // and the rows arrive
    manager.setProjects(std::vector{makeItem<Project>("a", "alpha"), makeItem<Project>("b", "beta")});
    // then
    EXPECT_EQ(sizesHeard, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(bound->at("a"), manager.projects()->getItemAt(0));

    // when a project is added
    auto added = makeItem<Project>("n", "new");
    manager.projectAdded(added);
    // then the bound index holds it
    EXPECT_EQ(bound->at("n"), added);
}

} // namespace
} // namespace tivora::business
