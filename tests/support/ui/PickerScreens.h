#pragma once

#include <memory>

namespace tivora::platform::events {
class EventDispatcher;
} // namespace tivora::platform::events

namespace tivora::ui::views {
class ContextEditMain;
class ProjectEditMain;
class TagEdit;
class TaskEditPresenter;
} // namespace tivora::ui::views

namespace tivora::testing::ui {

class StageHarness;

// The task editor's pickers on the app's sheet and the phone style set, filling the
// stage, each given an editor presenter of its own on a task "Mow the lawn" filed under
// "Garden" in the context "Garage" with the tags "errands" and "calls": the project
// list (one name too long for its row), the screen of the context "Phone", and the
// tag flow. The presenter lives as long as the screen.
struct PickerScreens
{
    static tivora::ui::views::ProjectEditMain& projectList(StageHarness& harness);
    static tivora::ui::views::ContextEditMain& contextItem(StageHarness& harness);
    static tivora::ui::views::TagEdit& tags(StageHarness& harness);
};

} // namespace tivora::testing::ui
