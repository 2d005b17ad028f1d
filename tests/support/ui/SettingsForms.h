#pragma once

namespace tivora::ui::views {
class PreferencesShare;
class PreferencesTivoraSync;
class SharePresenter;
class SyncPresenter;
} // namespace tivora::ui::views

namespace tivora::testing::ui {

namespace views = tivora::ui::views;
class StageHarness;

// The settings' forms over a whole phone stage, in the app's sheet and the phone style
// set, each with its presenter on the harness's application dispatcher; the presenter
// lives as long as the stage.
class SettingsForms
{
public:
    // The sharing screen, given its presenter and laid out.
    static views::PreferencesShare& sharing(StageHarness& harness);
    // The fixture "sharing": the address typed, the name left empty and "Save"
    // tapped, so the name's callout is open.
    static views::PreferencesShare& sharingWithError(StageHarness& harness);
    static views::SharePresenter* sharePresenter(StageHarness& harness);

    // What the account screen shows in its pictures: signed out; checking a first
    // sign-in; signed in with sync on; checking a changed login; syncing; the warning
    // after a login of another account; a refused sign-in with its callout open.
    enum class AccountScene { SignedOut, Checking, SignedIn, UpdatingLogin, Syncing, Warning, Refused };
    static constexpr const char* ACCOUNT_ADDRESS = "ada@example.com";
    static constexpr const char* RECOVERY_PAGE = "https://account.tivora.test/recover";

    // The account screen in `scene`, its presenter told what the services would say.
    static views::PreferencesTivoraSync& account(StageHarness& harness, AccountScene scene);
    static views::SyncPresenter* syncPresenter(StageHarness& harness);
};

} // namespace tivora::testing::ui
