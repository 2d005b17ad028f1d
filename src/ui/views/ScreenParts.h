#pragma once

#include <memory>

#include "components/raw/TopBarBase.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/layouts/VerticalLayout.h"

namespace tivora::ui::views {

// What the screens are made of alike: a column of their parts, each as wide as the
// screen, with no gap between them.
inline std::unique_ptr<platform::ui::VerticalLayout> screenColumn()
{
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    return column;
}

// A new bar of kind `Bar` titled `title` whose "Back" calls `goBack` of the screen's
// presenter, once the screen has one; `backs` keeps the listening.
template <typename Bar, typename Model>
std::unique_ptr<Bar> backBar(const char* title, Model* const& model, platform::events::Subscription& backs)
{
    auto bar = std::make_unique<Bar>();
    bar->setTitle(title);
    backs = bar->listen(components::raw::TopBarBase::CANCEL, [&model](platform::events::Event&) {
        if (model)
            model->goBack();
    });
    return bar;
}

} // namespace tivora::ui::views
