#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "components/raw/TopBarPreference.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"
#include "ui/views/preferences/WebView.h"

namespace tivora::ui::views {

class PreferencesMainPresenter;

// The help page inside the app: "Back" above a web view that fills the rest of the
// screen and shows only while help is the chosen settings content. A failed load hides
// it; the page is loaded again the next time help is chosen.
class PreferencesHelp : public platform::ui::LayoutGroup, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(PreferencesHelp, LayoutGroup)

public:
    static constexpr const char* TITLE = "Help";

    // The web view starts on `helpAddress`; none given: one without a browser engine.
    explicit PreferencesHelp(std::string helpAddress, std::unique_ptr<WebView> webView = nullptr);
    ~PreferencesHelp() override;

    PreferencesMainPresenter* model() const { return model_; }
    // Borrowed; the screen follows its choice of content from now on.
    void setModel(PreferencesMainPresenter* model);
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    WebView* webView() const { return webView_; }
    bool loaded() const { return loaded_; }

private:
    void contentChanged();

    std::string helpAddress_;
    PreferencesMainPresenter* model_ = nullptr;
    bool injected_ = false;
    bool loaded_ = true;
    QPointer<components::raw::TopBarPreference> topBar_;
    QPointer<WebView> webView_;
    platform::events::Subscription back_;
    platform::events::Subscription contentChanges_;
};

} // namespace tivora::ui::views
