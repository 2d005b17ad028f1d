#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigators/FakeNavigatorClient.h"
#include "navigators/NavigatorMap.h"

namespace tivora::navigators {
namespace {

using testing::FakeNavigatorClient;

std::vector<std::string> namesOf(const std::vector<const NavigatorSection*>& nodes)
{
    std::vector<std::string> out;
    for (const auto* node : nodes)
        out.push_back(node->name());
    return out;
}

// A small tree in which "shared" is the name of two nodes at different depths.
class NavigatorMapTest : public ::testing::Test
{
protected:
    NavigatorMapTest()
    {
        map.setRoot(
            node("root", node("a", node("a1"), node("shared")), node("b", node("b1", node("b1x"))), node("shared")));
    }

    NavigatorMap map;
};

// Indexing gives every node the chain of its ancestors, the root none.
TEST_F(NavigatorMapTest, IndexingSetsEachNodesAncestors)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> chain;
    };
    const std::vector<Case> cases = {
        {"root", {}}, {"a", {"root"}}, {"a1", {"root", "a"}}, {"b1x", {"root", "b", "b1"}}};
    for (const auto& c : cases) {
        const auto& nodes = map.getNavigationSections(c.name);
        ASSERT_EQ(nodes.size(), 1u) << c.name;
        EXPECT_EQ(namesOf(nodes.front()->chain()), c.chain) << c.name;
    }
}

// A name borne by several nodes lists them in tree order; an unknown name lists none.
TEST_F(NavigatorMapTest, SharedNamesListEveryNodeInTreeOrder)
{
    const auto& shared = map.getNavigationSections("shared");
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(namesOf(shared[0]->chain()), (std::vector<std::string>{"root", "a"}));
    EXPECT_EQ(namesOf(shared[1]->chain()), (std::vector<std::string>{"root"}));
    EXPECT_TRUE(map.getNavigationSections("nowhere").empty());
}

// A client attaches to the node of its name; unknown and shared names take none.
TEST_F(NavigatorMapTest, ClientsAttachOnlyToTheOneNodeOfTheirName)
{
    // given
    FakeNavigatorClient b("b", {"b1"});
    FakeNavigatorClient unknown("nowhere", {});
    FakeNavigatorClient shared("shared", {});
    // when / then
    EXPECT_EQ(map.addClient(b), map.getNavigationSections("b").front());
    EXPECT_EQ(map.getNavigationSections("b").front()->navigatorClient(), &b);
    EXPECT_EQ(map.addClient(unknown), nullptr);
    EXPECT_EQ(map.addClient(shared), nullptr);
    for (const auto* node : map.getNavigationSections("shared"))
        EXPECT_EQ(node->navigatorClient(), nullptr);
}

// A new root replaces the whole index.
TEST_F(NavigatorMapTest, ANewRootReplacesTheIndex)
{
    map.setRoot(node("other", node("x")));
    EXPECT_TRUE(map.getNavigationSections("a").empty());
    ASSERT_EQ(map.getNavigationSections("x").size(), 1u);
    EXPECT_EQ(namesOf(map.getNavigationSections("x").front()->chain()), (std::vector<std::string>{"other"}));
}

} // namespace
} // namespace tivora::navigators
