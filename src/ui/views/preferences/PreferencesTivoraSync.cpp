#include "ui/views/preferences/PreferencesTivoraSync.h"

#include "components/raw/TopBarPreference.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "ui/views/preferences/SyncPresenter.h"

namespace tivora::ui::views {

PreferencesTivoraSync::PreferencesTivoraSync()
{
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    setLayout(std::move(column));
    auto bar = std::make_unique<components::raw::TopBarPreference>();
    bar->setTitle(TITLE);
    topBar_ = addElement(std::move(bar));
    back_ = topBar_->listen(components::raw::TopBarBase::CANCEL, [this](platform::events::Event&) {
        if (model_)
            model_->goBack();
    });
}

PreferencesTivoraSync::~PreferencesTivoraSync() = default;

} // namespace tivora::ui::views
