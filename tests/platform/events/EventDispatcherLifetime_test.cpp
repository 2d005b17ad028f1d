#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::events {
namespace {

class Node : public EventDispatcher
{
public:
    explicit Node(Node* parent = nullptr) : parent_(parent) {}

protected:
    EventDispatcher* bubbleParent() const override { return parent_; }

private:
    Node* parent_;
};

// A popup that closes itself from a click on one of its own parts: the dispatcher
// that is delivering is destroyed by its listener while the event still bubbles.
TEST(EventDispatcherLifetime, ListenerDestroysTheDispatcherItListensOn)
{
    // given
    Node root;
    auto popup = std::make_unique<Node>(&root);
    auto button = std::make_unique<Node>(popup.get());
    std::vector<std::string> heard;
    popup->addEventListener("click", [&](Event&) {
        heard.push_back("popup");
        button.reset();
        popup.reset();
    });
    popup->addEventListener("click", [&](Event&) { heard.push_back("popup, after closing"); });
    root.addEventListener("click", [&](Event&) { heard.push_back("root"); });
    // when
    Event click("click", true);
    button->dispatchEvent(click);
    // then
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"popup", "root"}));
}

// A parent destroyed before the event reaches it is skipped; the rest still hear it.
TEST(EventDispatcherLifetime, ParentDestroyedDuringDispatchIsSkipped)
{
    Node root;
    auto middle = std::make_unique<Node>(&root);
    Node leaf(middle.get());
    std::vector<std::string> heard;
    leaf.addEventListener("tap", [&](Event&) {
        heard.push_back("leaf");
        middle.reset();
    });
    root.addEventListener("tap", [&](Event&) { heard.push_back("root"); });

    Event tap("tap", true);
    leaf.dispatchEvent(tap);

    EXPECT_EQ(heard, (std::vector<std::string>{"leaf", "root"}));
}

} // namespace
} // namespace tivora::platform::events
