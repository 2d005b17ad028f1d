#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "components/Group.h"
#include "components/raw/TopBarPreference.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::ui::views {

class PreferencesMainPresenter;

// The About screen: "Back" above the app's name, its version and the licences of the
// fonts it carries and the libraries it is built on. It gets its presenter after its
// first slide-in.
class PreferencesAbout : public platform::ui::LayoutGroup, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(PreferencesAbout, LayoutGroup)

public:
    static constexpr const char* TITLE = "About";
    static constexpr const char* APP_NAME = "Tivora";

    // One credit: what is used, and under which licence.
    struct Credit
    {
        const char* name;
        const char* licence;
    };
    static const std::vector<Credit>& fonts();
    static const std::vector<Credit>& libraries();
    // "Version " and the build's version.
    static QString versionText();

    PreferencesAbout();
    ~PreferencesAbout() override;

    PreferencesMainPresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(PreferencesMainPresenter* model) { model_ = model; }
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarPreference* topBar() const { return topBar_; }
    components::Group* content() const { return content_; }

private:
    PreferencesMainPresenter* model_ = nullptr;
    bool injected_ = false;
    QPointer<components::raw::TopBarPreference> topBar_;
    QPointer<components::Group> content_;
    platform::events::Subscription back_;
};

} // namespace tivora::ui::views
