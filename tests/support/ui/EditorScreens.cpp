/*
 * Sets up task editor screens with fixed data, so that each scene comes out the same on every run.
 * A scene fetches the stage's presenter, gives it a task built for the picture, and then shows one
 * screen, which is sized to the stage and bound to that presenter. The presenter is shared by the
 * scenes on one stage, so whatever one scene sets stays until another replaces it.
 */
#include "support/ui/EditorScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "model/vos/Tag.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "support/ui/Finger.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/model/Section.h"
#include "ui/views/taskEdit/DueDateEdit.h"
#include "ui/views/taskEdit/FlagEdit.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskEdit/time/TimeEditCustom.h"

namespace tivora::testing::ui {

namespace {

constexpr const char* HOLDER = "editorPresenter";

// Keeps the presenter on the stage, so that it goes with it.
class PresenterHolder final : public platform::ui::Shape
{
public:
    explicit PresenterHolder(platform::events::EventDispatcher& application) : presenter(application)
    {
        setName(HOLDER);
        // The holder is on the stage only for its lifetime and draws nothing.
        setVisible(false);
    }
    views::TaskEditPresenter presenter;
};

// `setup` runs before the task is handed out, so the presenter receives it with its values already
// in place.
std::shared_ptr<model::Task> taskOf(const std::function<void(model::Task&)>& setup)
{
    auto task = std::make_shared<model::Task>();
    setup(*task);
    return task;
}

platform::date::TimePoint localDay(int year, int month, int day)
{
    return platform::date::fromLocalFields({.year = year, .month = month, .day = day});
}

} // namespace

// The presenter is found by the type of its holder among the content's children. Only when there
// is none are the components and styles registered and a holder added, so later calls return the
// same presenter with its state kept.
views::TaskEditPresenter& EditorScreens::presenter(StageHarness& harness)
{
    platform::ui::DisplayObject& content = harness.stage().content();
    for (int i = 0; i < content.numChildren(); ++i)
        if (auto* holder = dynamic_cast<PresenterHolder*>(content.getChildAt(i)))
            return holder->presenter;
    harness.components();
    RawStyleSet::registerAll(harness);
    return harness.add(std::make_unique<PresenterHolder>(harness.application()))->presenter;
}

void EditorScreens::place(StageHarness& harness, std::unique_ptr<views::EditScreen> screen)
{
    views::TaskEditPresenter& model = presenter(harness);
    screen->setLayoutBoundsSize(harness.stage().stageWidth(), harness.stage().stageHeight());
    // `screen` is empty after the move, so the model is set through the pointer that comes back.
    views::EditScreen* shown = harness.add(std::move(screen));
    shown->setModel(&model);
    harness.advanceFrames(2);
}

void EditorScreens::tap(StageHarness& harness, const platform::ui::DisplayObject& target)
{
    // The middle is worked out in the target's own coordinates and then converted to the stage's:
    // a target of 100 by 40 is pressed at its (50, 20), wherever it lies.
    QPointF middle = target.localToGlobal(QPointF(target.width() / 2, target.height() / 2));
    Finger finger(harness);
    finger.press(middle);
    finger.release(middle, 60);
    harness.advanceFrames(1);
}

void EditorScreens::editorMenu(StageHarness& harness)
{
    views::TaskEditPresenter& model = presenter(harness);
    auto section = std::make_shared<tivora::ui::Section>("projects", std::string("p1"));
    model.setCurrentSection(section);
    std::vector<views::TaskEditPresenter::TagPtr> tags;
    for (const char* name : {"errand", "phone", "waiting for a reply"}) {
        auto tag = std::make_shared<model::Tag>();
        // Id and name are the same text, so the task's comma-separated tags below match these
        // whichever of the two is compared.
        tag->setId(std::string(name));
        tag->setName(std::string(name));
        tags.push_back(tag);
    }
    model.setTags(std::make_shared<views::TaskEditPresenter::Tags>(tags));
    model.setTask(taskOf([](model::Task& task) {
        task.setTitle(std::string("Call the bank about the new card and the statement of last March"));
        task.setProjectName(std::string("Home"));
        task.setContextName(std::string("Errands around the town centre on Saturday"));
        task.setTags(std::string("errand,phone,waiting for a reply"));
        task.setTime(2);
        task.setEnergy(3);
        task.setFlag(1);
        task.setDescription(std::string("Ask for the statement of last March\nand the new card's PIN"));
        task.setLocalDueDate(localDay(2026, 3, 12));
    }));
    show(harness, std::make_unique<views::TaskEditMenu>());
}

void EditorScreens::dueDate(StageHarness& harness)
{
    // Noon on 10 March is set before anything is built, which puts the due date of 19 March nine
    // days ahead whatever the real date is.
    harness.loop().setWallClock(localDay(2026, 3, 10) + std::chrono::hours(12));
    views::TaskEditPresenter& model = presenter(harness);
    model.setTask(taskOf([](model::Task& task) {
        task.setTitle(std::string("Renew the passport"));
        task.setLocalDueDate(localDay(2026, 3, 19));
    }));
    show(harness, std::make_unique<views::DueDateEdit>());
}

void EditorScreens::flag(StageHarness& harness)
{
    views::TaskEditPresenter& model = presenter(harness);
    model.setTask(taskOf([](model::Task& task) { task.setFlag(2); }));
    show(harness, std::make_unique<views::FlagEdit>());
}

void EditorScreens::customTime(StageHarness& harness)
{
    views::TaskEditPresenter& model = presenter(harness);
    model.setTask(taskOf([](model::Task& task) {
        task.setTime(4);
        // In minutes: 1440 for the day, 120 for the two hours and 30 more.
        task.setCustomTime(1590);
    }));
    show(harness, std::make_unique<views::TimeEditCustom>());
}

} // namespace tivora::testing::ui
