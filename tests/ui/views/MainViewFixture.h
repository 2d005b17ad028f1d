#pragma once

#include <QPointF>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "events/ContextEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectEvent.h"
#include "events/TagEvent.h"
#include "layouts/SlideLayoutBase.h"
#include "layouts/ViewStack.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/DisplayObject.h"
#include "shell/NavigationManager.h"
#include "support/ui/Finger.h"
#include "ui/views/Main.h"

namespace tivora::ui::views::testing {

// The phone's own root with the app's main view, the real maps and a database in a
// temporary folder, its clock at Tuesday 10 March 2026 10:00.
class MainViewFixture
{
public:
    explicit MainViewFixture(int dpi = 160) : phone(dpi)
    {
        phone.harness.loop().setWallClock(platform::date::fromLocalFields({2026, 3, 10, 10, 0, 0, 0}));
        phone.start();
        main = dynamic_cast<Main*>(phone.root->content());
        EXPECT_TRUE(main) << "the root shows the app's main view";
        frames(2);
    }

    // Stores a project, context or tag of that name through the app's own request.
    template <typename E, typename T> void store(const char* type, const std::string& name)
    {
        auto item = std::make_shared<T>();
        item->setName(name);
        E request(type, item);
        phone.app().dispatcher().dispatchEvent(request);
        phone.harness.loop().runUntilIdle();
    }
    // The project sub-menu takes an added project at its next resync, as after a reload.
    void storeProject(const std::string& name)
    {
        store<events::ProjectEvent, model::Project>(events::ProjectEvent::ADD, name);
        phone.app().get<shell::NavigationManager>().resetMenu();
    }
    void storeContext(const std::string& name)
    {
        store<events::ContextEvent, model::Context>(events::ContextEvent::ADD, name);
    }
    void storeTag(const std::string& name) { store<events::TagEvent, model::Tag>(events::TagEvent::ADD, name); }

    void frames(int count) { phone.harness.advanceFrames(count); }
    // One slide and the frames around it.
    void oneSlide() { frames(static_cast<int>(layouts::SlideLayoutBase::SLIDE_SECONDS * 1000 / 16) + 4); }
    void goTo(const std::string& screen)
    {
        events::NavigationEvent request(events::NavigationEvent::GO_TO, false, false, screen);
        phone.app().dispatcher().dispatchEvent(request);
    }
    void goBack()
    {
        events::NavigationEvent request(events::NavigationEvent::GO_BACK);
        phone.app().dispatcher().dispatchEvent(request);
    }

    // The child of `stack` named `name`, or none.
    static platform::ui::LightElement* child(const layouts::ViewStack& stack, const std::string& name)
    {
        for (platform::ui::LightElement* view : stack.elements())
            if (view->name() == name)
                return view;
        return nullptr;
    }
    // The child of the main view named `name`, as a `T`.
    template <typename T> T* screen(const std::string& name) const
    {
        return main ? dynamic_cast<T*>(child(*main, name)) : nullptr;
    }

    void tap(QPointF at)
    {
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(at);
        finger.release(at);
        phone.harness.loop().runUntilIdle();
    }
    void tapCentreOf(const platform::ui::DisplayObject& target, double width, double height)
    {
        tap(target.localToGlobal(QPointF(width / 2, height / 2)));
    }

    app::testing::PhoneFixture phone;
    Main* main = nullptr;
};

// The navigation requests heard on the application dispatcher: the type without its
// class, the section id and, when there is one, the item ("GO_TO projects-tasks 7").
class NavigationRequests
{
public:
    explicit NavigationRequests(platform::events::EventDispatcher& app)
    {
        for (const char* type : {events::NavigationEvent::GO_TO, events::NavigationEvent::GO_BACK})
            // Before the navigation state, which renames a list's section in place.
            heard_.push_back(app.listen(
                type, [this](platform::events::Event& event) { note(event); }, 100));
    }
    std::vector<std::string> lines;

private:
    void note(platform::events::Event& event)
    {
        auto& request = platform::events::as<events::NavigationEvent>(event);
        std::string line = event.type.substr(event.type.find('.') + 1);
        if (request.section && request.section->id())
            line += " " + *request.section->id();
        if (request.section && request.section->hasItem())
            line += " " + request.section->itemText().value_or("[item]");
        lines.push_back(line);
    }
    std::vector<platform::events::Subscription> heard_;
};

} // namespace tivora::ui::views::testing
