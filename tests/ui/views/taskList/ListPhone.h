/*
 * Puts one task-list screen on a running phone app so that tests can work it by touch and look at
 * what follows. The constructor sets the clock, starts the app with the screen as its content and
 * only then begins to record requests, so those sent during start-up are not in the journal. After
 * that a test stores data or navigates through the app's dispatcher, or taps and types on the
 * screen, and these helpers settle the app before they return. Results are read from the rows, the
 * journal or a rendered picture.
 */
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/PhoneFixture.h"
#include "events/BulkEditEvent.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "model/vos/Project.h"
#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/components/DataGroup.h"
#include "support/ui/Finger.h"
#include "ui/views/Journal.h"
#include "ui/views/taskList/TaskListScreen.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views::testing {

// The real app on a phone stage, on a fresh database, whose main view is one task-list
// screen; the clock stands at Tuesday 10 March 2026 10:00. The journal hears the
// requests the screens lead to.
class ListPhone
{
public:
    using Make = std::function<std::unique_ptr<TaskListScreen>(TaskRowFactories&)>;

    template <typename Screen> static Make of()
    {
        return [](TaskRowFactories& rows) { return std::make_unique<Screen>(rows); };
    }

    explicit ListPhone(const Make& make, int dpi = 160) : phone(dpi)
    {
        // Set before the start, so that the app already starts up on the fixed date.
        phone.harness.loop().setWallClock(platform::date::fromLocalFields({2026, 3, 10, 10, 0, 0, 0}));
        app::PhoneSettings settings;
        // Runs when the phone asks for its content. The root is looked up then and not here, where
        // start() has not been called yet; `make` is copied because the lambda is stored.
        settings.content = [this, make] { return make(phone.root->taskRows()); };
        phone.start(std::move(settings));
        screen = dynamic_cast<TaskListScreen*>(phone.root->content());
        phone.harness.advanceFrames(2);
        journal.hearRequests(phone.app().dispatcher(),
                             {events::NavigationEvent::GO_BACK, events::NavigationEvent::GO_TO, events::TaskEvent::VIEW,
                              events::TaskEvent::ADD, events::BulkEditEvent::MOVE, events::BulkEditEvent::DELETE,
                              events::BulkEditEvent::RESTORE, events::BulkEditEvent::EMPTY_TRASH,
                              events::TaskCollectionEvent::SEARCH});
    }

    // `Screen` must be the type the phone was made with, since the result of the cast is
    // dereferenced unchecked.
    template <typename Screen> Screen& as() { return *dynamic_cast<Screen*>(screen); }

    // As the view stack does after the screen's first slide-in.
    void slideIn()
    {
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        screen->dispatchEvent(injection);
        screen->setInjected(true);
        settle();
    }
    // The loop goes first, so that the frames after it lay out and draw what the finished work has
    // changed.
    void settle(int frames = 2)
    {
        phone.harness.loop().runUntilIdle();
        phone.harness.advanceFrames(frames);
    }
    void tap(platform::ui::DisplayObject& target)
    {
        // The centre is worked out in the target's own coordinates and then moved to the stage's:
        // a target of 100 by 40 is touched at its point (50, 20).
        const QPointF centre = target.localToGlobal(QPointF(target.width() / 2, target.height() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre);
        settle();
    }
    // Types `text` into the input bar and taps its button.
    void enter(const QString& text)
    {
        screen->input()->setText(text);
        tap(*screen->input()->rightButton());
    }
    // Needs a data group and an index below rows().
    platform::ui::DisplayObject& row(int index) { return *screen->list()->dataGroup()->rendererAt(index); }
    int rows() { return screen->list()->dataGroup() ? screen->list()->dataGroup()->numRenderers() : 0; }

    // Stores a task through the app, as the editor would; `set` fills it in.
    std::shared_ptr<model::Task> store(
        const std::string& title, const std::function<void(model::Task&)>& set = [](model::Task&) {})
    {
        // The defaults are set first, so `set` can override them. The request passes the recorded
        // dispatcher, so each stored task leaves an ADD entry in the journal.
        auto task = std::make_shared<model::Task>();
        task->setTitle(title);
        task->setIsProcessed(true);
        set(*task);
        events::TaskEvent add(events::TaskEvent::ADD, task);
        phone.app().dispatcher().dispatchEvent(add);
        settle();
        return task;
    }
    std::shared_ptr<model::Project> storeProject(const std::string& name)
    {
        auto project = std::make_shared<model::Project>();
        project->setName(name);
        events::ProjectEvent add(events::ProjectEvent::ADD, project);
        phone.app().dispatcher().dispatchEvent(add);
        settle();
        return project;
    }
    void go(const char* id, std::any item = {})
    {
        // The journal records this navigation too, next to those the screen asks for.
        events::NavigationEvent goTo(events::NavigationEvent::GO_TO, false, false, std::string(id));
        goTo.section->setItemId(std::move(item));
        phone.app().dispatcher().dispatchEvent(goTo);
        settle();
    }
    QImage picture()
    {
        settle();
        return platform::ui::renderToImage(phone.stage(), phone.stage().size());
    }

    // Declared first and so destroyed last: the screen pointer does not own its target, and the
    // journal listens on this phone's dispatcher.
    app::testing::PhoneFixture phone;
    TaskListScreen* screen = nullptr;
    Journal journal;
};

} // namespace tivora::ui::views::testing
