#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "ui/model/Section.h"

namespace tivora::platform::ui {
class KeyboardEvent;
class Stage;
} // namespace tivora::platform::ui

namespace tivora::shell::ui {

// Turns the phone's back, menu and search keys into navigation requests on the
// application dispatcher. The back key steps back, except while the first screen is
// shown, when it is left to the system, which closes the app; menu opens the settings,
// or steps back from them; search opens the search. A key whose default an element
// nearer the focus prevented at key-down is left to that element.
class SystemEventManager : public platform::events::EventDispatcher
{
public:
    using SectionPtr = std::shared_ptr<tivora::ui::Section>;

    // Both borrowed; they outlive the manager.
    SystemEventManager(platform::events::EventDispatcher& dispatcher, platform::ui::Stage& stage);

    // True while the back key is to close the app; follows the global state.
    bool exitApplicationOnBackKey() const { return exitApplicationOnBackKey_; }
    void setExitApplicationOnBackKey(bool exit) { exitApplicationOnBackKey_ = exit; }
    // The section shown now; follows the global state.
    void setCurrentSection(SectionPtr section) { currentSection_ = std::move(section); }

    // Hears the keys on the stage, after the focused object and its parents; once.
    void addAndroidListeners();

private:
    void keyDown(platform::ui::KeyboardEvent& key);
    void keyUp(platform::ui::KeyboardEvent& key);
    void goBack(const platform::ui::KeyboardEvent* key);
    void goTo(const char* sectionId, const platform::ui::KeyboardEvent* key);

    platform::events::EventDispatcher& dispatcher_;
    platform::ui::Stage& stage_;
    bool exitApplicationOnBackKey_ = false;
    SectionPtr currentSection_;
    bool backDefaultPrevented_ = false;
    bool menuDefaultPrevented_ = false;
    bool searchDefaultPrevented_ = false;
    platform::events::Subscription downs_;
    platform::events::Subscription ups_;
};

} // namespace tivora::shell::ui
