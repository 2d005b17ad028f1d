#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "business/ContactsManager.h"
#include "business/ManagerTestSupport.h"
#include "events/ContactEvent.h"

namespace tivora::business {
namespace {

using model::Contact;
using testing::makeItem;

// Each contact changed on the service is asked to be read again, carrying that contact.
TEST(ContactsManager, RemoteUpdatesAskForEachContact)
{
    // given
    platform::events::EventDispatcher app;
    ContactsManager manager(app);
    std::vector<std::shared_ptr<Contact>> reloaded;
    auto listening = app.listen(events::ContactEvent::RELOAD, [&](platform::events::Event& event) {
        reloaded.push_back(platform::events::as<events::ContactEvent>(event).contact);
    });
    auto first = makeItem<Contact>("a", "Ann");
    auto second = makeItem<Contact>("b", "Bob");
    // when
    manager.itemsUpdatedRemotely({});
    manager.itemsUpdatedRemotely({first, second});
    // then
    EXPECT_EQ(reloaded, (std::vector{first, second}));
}

} // namespace
} // namespace tivora::business
