/*
 * Turns the Back, Menu and Search keys into navigation requests on the dispatcher. The work is
 * split over two events: key down records whether another listener had already prevented the key,
 * and key up navigates only if none had. The flags carry that answer from one handler to the
 * other.
 */
#include "shell/ui/SystemEventManager.h"

#include "events/NavigationEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::shell::ui {

using platform::ui::KeyboardEvent;
using platform::ui::Keyboard::BACK;
using platform::ui::Keyboard::MENU;
using platform::ui::Keyboard::SEARCH;

SystemEventManager::SystemEventManager(platform::events::EventDispatcher& dispatcher, platform::ui::Stage& stage)
    : dispatcher_(dispatcher), stage_(stage)
{}

void SystemEventManager::addAndroidListeners()
{
    // A second call adds nothing, so one key press does not navigate twice.
    if (downs_.active())
        return;
    downs_ = stage_.listen(KeyboardEvent::KEY_DOWN, [this](platform::events::Event& event) {
        keyDown(platform::events::as<KeyboardEvent>(event));
    });
    ups_ = stage_.listen(KeyboardEvent::KEY_UP,
                         [this](platform::events::Event& event) { keyUp(platform::events::as<KeyboardEvent>(event)); });
}

void SystemEventManager::keyDown(KeyboardEvent& key)
{
    switch (key.keyCode) {
    case BACK:
        // Read before preventDefault() below; afterwards this class's own prevention would look
        // like another listener's, and key up would never go back.
        backDefaultPrevented_ = key.isDefaultPrevented();
        // Prevented, the system leaves the app open.
        if (!exitApplicationOnBackKey_)
            key.preventDefault();
        break;
    case MENU:
        menuDefaultPrevented_ = key.isDefaultPrevented();
        break;
    case SEARCH:
        searchDefaultPrevented_ = key.isDefaultPrevented();
        break;
    default:
        break;
    }
}

void SystemEventManager::keyUp(KeyboardEvent& key)
{
    using NS = model::NavigationSection;
    switch (key.keyCode) {
    case BACK:
        // When Back is set to exit the app, neither handler touches it.
        if (!backDefaultPrevented_ && !exitApplicationOnBackKey_)
            goBack(&key);
        break;
    case MENU:
        if (menuDefaultPrevented_)
            break;
        // Menu works as a toggle: it opens the preferences, or goes back if they are the current
        // section. With no current section it opens them.
        if (currentSection_ && currentSection_->id() == NS::PREFERENCES)
            goBack(nullptr);
        else
            goTo(NS::PREFERENCES, nullptr);
        break;
    case SEARCH:
        if (!searchDefaultPrevented_)
            goTo(NS::SEARCH, &key);
        break;
    default:
        break;
    }
}

void SystemEventManager::goBack(const KeyboardEvent* key)
{
    events::NavigationEvent request(events::NavigationEvent::GO_BACK);
    // Back and Search pass their key event along as data; Menu passes null, which leaves the data
    // unset.
    if (key)
        request.data = *key;
    dispatcher_.dispatchEvent(request);
}

void SystemEventManager::goTo(const char* sectionId, const KeyboardEvent* key)
{
    events::NavigationEvent request(events::NavigationEvent::GO_TO, false, false, std::string(sectionId));
    if (key)
        request.data = *key;
    dispatcher_.dispatchEvent(request);
}

} // namespace tivora::shell::ui
