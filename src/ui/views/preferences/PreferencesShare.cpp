/*
 * Connects the sharing form to its presenter in both directions. A save passes the typed texts on
 * as they are, and the presenter trims and checks them. Its error events then make the screen read
 * the current error texts and put them into the form. The save subscription lasts as long as the
 * screen, while the error subscriptions are renewed with each presenter.
 */
#include "ui/views/preferences/PreferencesShare.h"

#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/SharePresenter.h"

namespace tivora::ui::views {

PreferencesShare::PreferencesShare()
{
    setLayout(screenColumn());
    topBar_ = addElement(backBar<components::raw::TopBarPreference>(TITLE, model_, back_));

    auto share = std::make_unique<SharingPanel>();
    share->setStyleName("sharingPanel");
    share->setTitle(HEADING);
    share->setPercentWidth(100);
    // Its background fills the screen below the bar.
    share->setPercentHeight(100);
    share_ = addElement(std::move(share));
    platform::events::EventDispatcher& form = *share_;
    saves_ = form.listen(SharingPanel::SAVE, [this](platform::events::Event&) {
        if (model_)
            model_->saveUserInfo(share_->nameLabel().toStdString(), share_->emailLabel().toStdString());
    });
}

PreferencesShare::~PreferencesShare() = default;

void PreferencesShare::setModel(SharePresenter* model)
{
    model_ = model;
    // Dropped before the null check, so that a former presenter can no longer write into the form.
    // With a null model the form keeps the error texts it last showed.
    nameErrors_ = {};
    emailErrors_ = {};
    if (!model_)
        return;
    platform::events::EventDispatcher& presenter = *model_;
    nameErrors_ = presenter.listen(SharePresenter::NAME_ERROR_STRING_CHANGED, [this](platform::events::Event&) {
        share_->setNameErrorString(QString::fromStdString(model_->nameErrorString()));
    });
    emailErrors_ = presenter.listen(SharePresenter::EMAIL_ERROR_STRING_CHANGED, [this](platform::events::Event&) {
        share_->setEmailErrorString(QString::fromStdString(model_->emailErrorString()));
    });
    // Events only report later changes, so the errors the presenter already holds are copied once
    // here.
    share_->setNameErrorString(QString::fromStdString(model_->nameErrorString()));
    share_->setEmailErrorString(QString::fromStdString(model_->emailErrorString()));
}

} // namespace tivora::ui::views
