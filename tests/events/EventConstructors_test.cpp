#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "events/ChangeLogEvent.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "events/PopupEvent.h"
#include "events/PreferenceChangeEvent.h"
#include "events/PreferenceEvent.h"
#include "events/RecurringDateEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::events {
namespace {

using platform::events::Event;
using platform::events::EventDispatcher;

// A navigation request built with a screen id carries a fresh section of that id and no
// item; without one it carries no section until the sender sets it.
TEST(EventConstructors, NavigationEventMakesItsSectionFromTheScreenId)
{
    NavigationEvent withId(NavigationEvent::GO_TO, false, false, model::NavigationSection::INBOX);
    NavigationEvent without(NavigationEvent::GO_BACK);

    ASSERT_NE(withId.section, nullptr);
    EXPECT_EQ(withId.section->id(), "inbox");
    EXPECT_FALSE(withId.section->hasItem());
    EXPECT_EQ(without.section, nullptr);
    EXPECT_FALSE(without.data.has_value());
}

// Sections travel by reference: a handler that changes the target in place changes the
// sender's section too.
TEST(EventConstructors, NavigationEventSharesItsSection)
{
    EventDispatcher dispatcher;
    auto target = std::make_shared<ui::Section>(model::NavigationSection::PROJECT_TASKS, "p-1");
    dispatcher.addEventListener(NavigationEvent::GO_TO, [](Event& event) {
        platform::events::as<NavigationEvent>(event).section->setId(model::NavigationSection::PROJECTS);
    });

    NavigationEvent event(NavigationEvent::GO_TO);
    event.section = target;
    dispatcher.dispatchEvent(event);

    EXPECT_EQ(target->toString(), "projects p-1");
}

TEST(EventConstructors, InjectionEventWithoutArgumentsIsLateInjectionAndStaysPut)
{
    InjectionEvent event;

    EXPECT_EQ(event.type, "lateInjection");
    EXPECT_FALSE(event.bubbles);
    EXPECT_FALSE(event.cancelable);
}

// The payload comes second, before the flags; left out it is empty.
TEST(EventConstructors, PayloadArgumentsComeBeforeTheFlags)
{
    TaskEvent bubbling(TaskEvent::SAVE, nullptr, true);
    RecurringDateEvent withoutDate(RecurringDateEvent::ADD);

    EXPECT_TRUE(bubbling.bubbles);
    EXPECT_FALSE(bubbling.cancelable);
    EXPECT_EQ(withoutDate.date, nullptr);
    EXPECT_FALSE(withoutDate.bubbles);
}

TEST(EventConstructors, ChangeLogEventNeedsItsRecord)
{
    static_assert(!std::is_constructible_v<ChangeLogEvent, std::string>);
    static_assert(std::is_constructible_v<ChangeLogEvent, std::string, std::shared_ptr<model::ChangeLog>>);
}

// A popup request fades in, closes never, uses the remembered placement area and is
// placed at the fixed position unless the sender says otherwise.
TEST(EventConstructors, PopupEventDefaults)
{
    PopupEvent event(PopupEvent::OPEN);

    EXPECT_TRUE(event.effect);
    EXPECT_TRUE(event.useCacheParent);
    EXPECT_EQ(event.autoClose, 0u);
    EXPECT_EQ(event.layoutType, "fixed");
    EXPECT_EQ(event.x, 0);
    EXPECT_EQ(event.verticalCenter, 0);
    EXPECT_FALSE(event.content.has_value());
}

// The preference manager announces "preferencesChange"; a listener for the class's
// CHANGE constant hears nothing of it.
TEST(EventConstructors, PreferenceChangeIsHeardUnderPreferencesChangeOnly)
{
    EventDispatcher manager;
    int heardChange = 0;
    std::optional<PreferenceRecord> heardRecord;
    manager.addEventListener(PreferenceChangeEvent::CHANGE, [&](Event&) { ++heardChange; });
    manager.addEventListener(PreferenceChangeEvent::PREFERENCES_CHANGE, [&](Event& event) {
        heardRecord = std::any_cast<PreferenceRecord>(platform::events::as<PreferenceChangeEvent>(event).preference);
    });

    PreferenceRecord saved{"syncEnabled", std::int64_t{1}, "user-1"};
    PreferenceChangeEvent event(PreferenceChangeEvent::PREFERENCES_CHANGE, saved);
    manager.dispatchEvent(event);

    EXPECT_EQ(heardChange, 0);
    EXPECT_EQ(heardRecord, saved);
}

} // namespace
} // namespace tivora::events
