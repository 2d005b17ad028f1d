#pragma once

#include <QString>
#include <memory>

#include "components/PromptList.h"
#include "components/raw/TextPropmtList.h"
#include "components/raw/TopBarBase.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "platform/ui/styles/ClassReference.h"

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

// A list of rows made by `rows` that fills the rest of its screen, in the style named
// `style`, with `empty` over an empty collection and nothing while it has none.
inline std::unique_ptr<components::PromptList> promptList(const char* style, const char* empty,
                                                          platform::ui::DataGroup::RendererFactory rows)
{
    auto list = std::make_unique<components::PromptList>();
    list->setStyleName(style);
    list->setPercentWidth(100);
    list->setPercentHeight(100);
    list->setPromptRenderer(platform::ui::ClassReference::of<components::raw::TextPropmtList>("TextPropmtList"));
    list->setPromptData(QString(empty));
    list->setPromptLoading(QString());
    list->setItemRenderer(std::move(rows));
    return list;
}

} // namespace tivora::ui::views
