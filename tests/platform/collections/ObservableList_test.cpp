#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/collections/ObservableList.h"

namespace tivora::platform::collections {
namespace {

using Strings = ObservableList<std::string>;

// Records each announcement as "kind location items / old items".
class ChangeLog
{
public:
    explicit ChangeLog(Strings& list)
        : subscription_(list.listen(Strings::Event::COLLECTION_CHANGE, [this](events::Event& event) {
              auto& change = events::as<Strings::Event>(event);
              static const char* const kinds[] = {"add", "remove", "replace", "reset"};
              std::string line =
                  std::string(kinds[static_cast<int>(change.kind)]) + " " + std::to_string(change.location);
              for (const auto& item : change.items)
                  line += " " + item;
              if (!change.oldItems.empty())
                  line += " /";
              for (const auto& item : change.oldItems)
                  line += " " + item;
              entries.push_back(line);
          }))
    {}

    std::vector<std::string> entries;

private:
    events::Subscription subscription_;
};

// Every change of the contents is announced once, after it is made, with where it
// happened and what it concerned.
TEST(ObservableList, AnnouncesEachChangeAfterMakingIt)
{
    // given
    Strings list({"a", "b"});
    ChangeLog log(list);
    std::vector<std::string> seenInListener;
    auto peek = list.listen(Strings::Event::COLLECTION_CHANGE,
                            [&](events::Event&) { seenInListener.push_back(std::to_string(list.length())); });

    // when
    list.addItem("c");
    list.addItemAt("z", 0);
    auto removed = list.removeItemAt(1);
    auto replaced = list.setItemAt("y", 0);
    list.setSource({"q"});
    list.removeAll();

    // then
    EXPECT_EQ(removed, "a");
    EXPECT_EQ(replaced, "z");
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"add 2 c", "add 0 z", "remove 1 a", "replace 0 y / z", "reset 0", "reset 0"}));
    EXPECT_EQ(seenInListener, (std::vector<std::string>{"3", "4", "3", "3", "1", "0"}));
    EXPECT_TRUE(list.empty());
}

// A stale index neither corrupts the list nor announces a change that did not happen.
TEST(ObservableList, IndexesPastTheEnd)
{
    // given
    Strings list({"a"});
    ChangeLog log(list);

    // when
    list.addItemAt("b", 7);
    auto removed = list.removeItemAt(5);
    auto replaced = list.setItemAt("c", 2);

    // then
    EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(removed);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"add 1 b"}));
}

// Shared items are found by identity, not by equal contents.
TEST(ObservableList, FindsSharedItemsByIdentity)
{
    // given
    auto first = std::make_shared<std::string>("same");
    auto second = std::make_shared<std::string>("same");
    ObservableList<std::shared_ptr<std::string>> list({first, second});

    // then
    EXPECT_EQ(list.getItemIndex(second), 1u);
    EXPECT_FALSE(list.contains(std::make_shared<std::string>("same")));
}

} // namespace
} // namespace tivora::platform::collections
