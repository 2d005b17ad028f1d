#pragma once

namespace tivora::ui::views {
class PreferencesShare;
class SharePresenter;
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
};

} // namespace tivora::testing::ui
