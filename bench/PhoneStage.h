#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/AppStyleSheet.h"

namespace tivora::bench {

// A phone stage at 320 DPI, 640 x 960, on virtual time, with the component framework
// and the app's style sheet on it.
struct PhoneStage
{
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher application;
    platform::ui::Stage stage{loop, application, QSize(640, 960), 320};
    platform::ui::StyleSheet sheet;
    std::unique_ptr<platform::ui::ComponentSystem> components;

    PhoneStage()
    {
        styles::AppStyleSheet::load(sheet, stage.densityClass());
        components = std::make_unique<platform::ui::ComponentSystem>(stage, sheet);
    }

    void validate() { components->layoutManager().validateNow(); }
};

} // namespace tivora::bench
