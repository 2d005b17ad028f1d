#pragma once

#include "components/raw/DrillDownMenuItem.h"

namespace tivora::ui::views {

// An entry of the settings menu: its name with a line about it below, both at the
// left and cut with "..." before the drill-down arrow. The line takes the text styles
// of the sheet's "preferencesEntryAbout" when it declares them.
class PreferencesMenuEntry : public components::raw::DrillDownMenuItem
{
public:
    static constexpr const char* ABOUT_STYLE = "preferencesEntryAbout";

    PreferencesMenuEntry(const QString& name, const QString& description);

protected:
    void updateDisplayList(double width, double height) override;

private:
    bool aboutStyled_ = false;
};

} // namespace tivora::ui::views
