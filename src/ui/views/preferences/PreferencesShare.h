#pragma once

#include <QPointer>

#include "components/raw/TopBarPreference.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"
#include "ui/views/preferences/SharingPanel.h"

namespace tivora::ui::views {

class SharePresenter;

// The sharing screen: "Back" over the form of the name and e-mail address under which
// tasks are shared. Its "Save" hands both to the presenter, whose error texts come back
// under the inputs. It gets its presenter after its first slide-in.
class PreferencesShare : public platform::ui::LayoutGroup, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(PreferencesShare, LayoutGroup)

public:
    static constexpr const char* TITLE = "Sharing";
    static constexpr const char* HEADING = "Name and email used for sharing";

    PreferencesShare();
    ~PreferencesShare() override;

    SharePresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(SharePresenter* model);
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarPreference* topBar() const { return topBar_; }
    SharingPanel* share() const { return share_; }

private:
    SharePresenter* model_ = nullptr;
    bool injected_ = false;
    QPointer<components::raw::TopBarPreference> topBar_;
    QPointer<SharingPanel> share_;
    platform::events::Subscription back_;
    platform::events::Subscription saves_;
    platform::events::Subscription nameErrors_;
    platform::events::Subscription emailErrors_;
};

} // namespace tivora::ui::views
