/*
 * Fills the settings stack with its three full-size screens, each made and named by the same
 * helper. Help has no screen here, because the menu opens it in the browser instead.
 */
#include "ui/views/preferences/PreferencesMain.h"

#include <memory>
#include <vector>

#include "layouts/SmartSlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/preferences/PreferencesAbout.h"
#include "ui/views/preferences/PreferencesMenu.h"
#include "ui/views/preferences/PreferencesTivoraSync.h"

namespace tivora::ui::views {

using NS = model::NavigationSection;

namespace {

template <typename T> std::unique_ptr<platform::ui::LightElement> screen(const char* name)
{
    auto made = std::make_unique<T>();
    made->setName(name);
    made->setPercentWidth(100);
    made->setPercentHeight(100);
    return made;
}

} // namespace

PreferencesMain::PreferencesMain()
{
    setName(NAME);
    setLayout(std::make_unique<layouts::SmartSlideLayout>());
    std::vector<std::unique_ptr<platform::ui::LightElement>> screens;
    screens.push_back(screen<PreferencesMenu>(NS::PREFERENCES_CONTENT));
    // For this screen and the next, the name is the same section id that the menu passes to
    // goToSection() as the navigation target, so both sides must keep using one constant.
    screens.push_back(screen<PreferencesAbout>(NS::ABOUT));
    screens.push_back(screen<PreferencesTivoraSync>(NS::TIVORA_SYNC));
    setElements(std::move(screens));
}

PreferencesMain::~PreferencesMain() = default;

} // namespace tivora::ui::views
