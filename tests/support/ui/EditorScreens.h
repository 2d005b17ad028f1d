#pragma once

#include <functional>
#include <memory>

#include "model/vos/Task.h"

namespace tivora::ui::views {
class EditScreen;
class TaskEditPresenter;
} // namespace tivora::ui::views

namespace tivora::platform::ui {
class DisplayObject;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

namespace views = tivora::ui::views;
class StageHarness;

// The task editor's screens on a phone stage, in the app's sheet and the phone style
// set, with the editor's presenter on the harness's application dispatcher; the
// presenter lives as long as the stage.
class EditorScreens
{
public:
    // The presenter, made the first time for a stage.
    static views::TaskEditPresenter& presenter(StageHarness& harness);
    // Puts `screen` over the whole stage, gives it the presenter and lays it out.
    template <typename S> static S& show(StageHarness& harness, std::unique_ptr<S> screen)
    {
        S& shown = *screen;
        place(harness, std::move(screen));
        return shown;
    }
    // A press and release in the middle of `target`, then a frame.
    static void tap(StageHarness& harness, const platform::ui::DisplayObject& target);

    // The pictures' scenes: the menu of a new task from a project's list (the project
    // row disabled) with long values, the due date screen with a day chosen, and the
    // flag screen with Green chosen, and the custom time screen of a task of 1 day 2
    // hours 30 min.
    static void editorMenu(StageHarness& harness);
    static void dueDate(StageHarness& harness);
    static void flag(StageHarness& harness);
    static void customTime(StageHarness& harness);

private:
    static void place(StageHarness& harness, std::unique_ptr<views::EditScreen> screen);
};

} // namespace tivora::testing::ui
