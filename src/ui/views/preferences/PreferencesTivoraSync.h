#pragma once

#include <QPointer>

#include "components/raw/TopBarPreference.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::ui::views {

class SyncPresenter;

// The account screen's place in the settings: for now its bar, whose "Back" steps
// back to the settings menu. It gets the account presenter after its first slide-in.
class PreferencesTivoraSync : public platform::ui::LayoutGroup, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(PreferencesTivoraSync, LayoutGroup)

public:
    static constexpr const char* TITLE = "TivoraSync";

    PreferencesTivoraSync();
    ~PreferencesTivoraSync() override;

    SyncPresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(SyncPresenter* model) { model_ = model; }
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarPreference* topBar() const { return topBar_; }

private:
    SyncPresenter* model_ = nullptr;
    bool injected_ = false;
    QPointer<components::raw::TopBarPreference> topBar_;
    platform::events::Subscription back_;
};

} // namespace tivora::ui::views
