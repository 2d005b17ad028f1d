#pragma once

#include <QPointer>
#include <vector>

#include "components/raw/TopBarPreference.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"
#include "ui/views/preferences/TivoraSync.h"

namespace tivora::ui::views {

class SyncPresenter;

// The account screen: "Back" over the account panel. The panel's sign-in, switch,
// unlink and warning choice go to the account presenter, whose state, address, error
// texts, sync preference, last-sync line and warning come back into the panel. A
// refused sign-in shows under the password, with the link the presenter offers. The
// password input holds only what the user types. It gets its presenter after its
// first slide-in.
class PreferencesTivoraSync : public platform::ui::LayoutGroup, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(PreferencesTivoraSync, LayoutGroup)

public:
    static constexpr const char* TITLE = "TivoraSync";
    static constexpr const char* HEADING = "Sign in to TivoraSync";

    PreferencesTivoraSync();
    ~PreferencesTivoraSync() override;

    SyncPresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(SyncPresenter* model);
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarPreference* topBar() const { return topBar_; }
    TivoraSync* tivoraSync() const { return tivoraSync_; }

private:
    void showState();
    void showEmail();
    void showEmailError();
    // Under the password: the check of the inputs' own error, which replaces a refused
    // sign-in's message; or that message with its link.
    void showPasswordCheck();
    void showRefusal();
    void showSyncEnabled();
    void showSyncedOn();
    void showWarning();

    SyncPresenter* model_ = nullptr;
    bool injected_ = false;
    QPointer<components::raw::TopBarPreference> topBar_;
    QPointer<TivoraSync> tivoraSync_;
    platform::events::Subscription back_;
    std::vector<platform::events::Subscription> actions_;
    std::vector<platform::events::Subscription> values_;
};

} // namespace tivora::ui::views
