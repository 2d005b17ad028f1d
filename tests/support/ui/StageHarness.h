#pragma once

#include <QSize>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/styles/StyleSheet.h"

namespace tivora::testing::ui {

// A real stage on virtual time, as the UI tests use it: the application dispatcher
// above it and a manual run loop driving its timers and tweens.
class StageHarness
{
public:
    // The phone size of the density when no size is given.
    explicit StageHarness(int dpi = 160, QSize size = QSize());

    platform::ui::Stage& stage() { return *stage_; }
    platform::loop::ManualRunLoop& loop() { return loop_; }
    platform::events::EventDispatcher& application() { return application_; }

    // Each frame: time moves by `msPerFrame`, then the stage runs its frame.
    void advanceFrames(int frames, int msPerFrame = 16);

    // The component framework on the stage, made on first use: reading the app's
    // style sheet at the stage's density, or the sheet given the first time.
    platform::ui::ComponentSystem& components();
    platform::ui::ComponentSystem& components(platform::ui::StyleSheet sheet);
    // Puts a component on the stage's content layer.
    template <typename T> T* add(std::unique_ptr<T> object) { return stage_->content().addChild(std::move(object)); }
    // Keeps what a scene's objects borrow alive until just before the stage goes.
    template <typename T> T& keep(std::shared_ptr<T> object)
    {
        kept_.push_back(object);
        return *object;
    }

private:
    platform::loop::ManualRunLoop loop_;
    platform::events::EventDispatcher application_;
    std::unique_ptr<platform::ui::Stage> stage_;
    std::unique_ptr<platform::ui::StyleSheet> sheet_;
    std::unique_ptr<platform::ui::ComponentSystem> components_;
    std::vector<std::shared_ptr<void>> kept_;
};

} // namespace tivora::testing::ui
