/*
 * Builds the help screen and decides when its web view shows. The view gets its address at
 * construction; from then on the presenter's selected-menu event drives contentChanged(), which
 * shows or hides it. The loaded_ flag ties this to the error handler: a failure clears it, so the
 * next choice of help loads the page again.
 */
#include "ui/views/preferences/PreferencesHelp.h"

#include "components/raw/TopBarPreference.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/PreferencesMainPresenter.h"

namespace tivora::ui::views {

PreferencesHelp::PreferencesHelp(std::string helpAddress, std::unique_ptr<WebView> webView)
    : helpAddress_(std::move(helpAddress))
{
    setLayout(screenColumn());

    topBar_ = addElement(backBar<components::raw::TopBarPreference>(TITLE, model_, back_));

    if (!webView)
        webView = std::make_unique<StubWebView>();
    webView->setPercentWidth(100);
    webView->setPercentHeight(100);
    webView->load(helpAddress_);
    // Error 0 counts as no failure and leaves both the view and loaded_ alone.
    webView->setLoadError([this](int errorId) {
        if (errorId == 0 || !webView_)
            return;
        webView_->show(false);
        loaded_ = false;
    });
    webView_ = addElement(std::move(webView));
}

PreferencesHelp::~PreferencesHelp() = default;

void PreferencesHelp::setModel(PreferencesMainPresenter* model)
{
    if (model == model_)
        return;
    model_ = model;
    // The old subscription goes first, so a null model leaves the screen following no presenter.
    contentChanges_.reset();
    if (model_)
        contentChanges_ = model_->listen(PreferencesMainPresenter::SELECTED_MENU_CHANGED,
                                         [this](platform::events::Event&) { contentChanged(); });
}

void PreferencesHelp::contentChanged()
{
    if (!webView_ || !model_)
        return;
    if (!model_->isHelp()) {
        webView_->show(false);
        return;
    }
    if (!loaded_) {
        // Set before load(), so that a failure reported from inside the call can still clear it.
        loaded_ = true;
        webView_->load(helpAddress_);
    }
    webView_->show(true);
}

} // namespace tivora::ui::views
