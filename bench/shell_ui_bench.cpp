// The shell on screen: a notice opened on the popup layer, and a view given the menu
// presenter when it is first shown.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "business/TasksManager.h"
#include "events/InjectionEvent.h"
#include "events/PopupEvent.h"
#include "maps/ui/InjectionEventMap.h"
#include "model/constants/LayoutTypes.h"
#include "platform/maps/EventMap.h"
#include "platform/ui/Shape.h"
#include "shell/CSSEmbeddedAsset.h"
#include "shell/GlobalStateManager.h"
#include "shell/MenuPresenter.h"
#include "shell/NavigationManager.h"
#include "shell/ui/PopupManager.h"
#include "support/ui/Box.h"

namespace tivora {
namespace {

// Opens a 400 x 100 notice, centred and faded in, on a phone-sized parent; each
// iteration takes it off again untimed.
void BM_OpenNotice(benchmark::State& state)
{
    bench::PhoneStage phone;
    auto* parent = phone.stage.content().addChild(std::make_unique<testing::ui::Box>(640, 960));
    parent->setLayoutBoundsSize(640, 960);
    shell::ui::PopupManager popups(phone.stage, parent);
    auto notice = std::make_shared<testing::ui::Box>(400, 100);
    events::PopupEvent open(events::PopupEvent::OPEN);
    open.content = std::shared_ptr<platform::ui::DisplayObject>(notice);
    open.layoutType = model::LayoutTypes::CENTER;
    open.verticalCenter = -67;
    open.autoClose = 1000;
    for (auto _ : state) {
        popups.open(open);
        state.PauseTiming();
        popups.close(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenNotice);

class MenuView : public platform::ui::Shape
{
public:
    shell::MenuPresenter* model = nullptr;
};

class MenuViewMap : public platform::maps::EventMap
{
public:
    MenuViewMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
        : EventMap(dispatcher, registry)
    {
        lateInjections().setNotice(events::InjectionEvent::LATE_INJECTION);
        injectOnShow<MenuView>([this](MenuView& view) { view.model = &build<shell::MenuPresenter>(); });
    }
};

// A menu view on the stage announces itself: the registry builds the menu presenter,
// whose six bindings read the menu model, the Inbox list and the current section.
void BM_LateInjectionOfTheMenuPresenter(benchmark::State& state)
{
    bench::PhoneStage phone;
    for (auto _ : state) {
        state.PauseTiming();
        auto registry = std::make_unique<platform::maps::InstanceRegistry>();
        auto& app = phone.application;
        registry->put(std::make_shared<shell::CSSEmbeddedAsset>());
        registry->put(std::make_shared<shell::GlobalStateManager>(app, phone.loop));
        registry->put(std::make_shared<business::TasksManager>(app));
        registry->put(std::make_shared<shell::NavigationManager>(app, registry->get<shell::CSSEmbeddedAsset>()));
        auto injections = std::make_unique<maps::ui::InjectionEventMap>(app, *registry);
        auto views = std::make_unique<MenuViewMap>(app, *registry);
        auto watching = registry->get<platform::maps::LateInjectionRegistry>().watch(phone.stage);
        auto* view = phone.stage.content().addChild(std::make_unique<MenuView>());
        events::InjectionEvent injection;
        state.ResumeTiming();
        view->dispatchEvent(injection);
        state.PauseTiming();
        if (!view->model)
            state.SkipWithError("no presenter");
        phone.stage.content().removeChild(view);
        watching.reset();
        views.reset();
        injections.reset();
        registry.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LateInjectionOfTheMenuPresenter);

} // namespace
} // namespace tivora
