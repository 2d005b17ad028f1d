#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/vos/Task.h"
#include "ui/views/taskList/renderers/DetailText.h"
#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"
#include "widgets/BasicSkin.h"

namespace tivora::ui::views {

// The one-line task row of wide lists: the base row with the task's details on the
// title's line. From left to right: the flag in the corner, the done box (or the
// repeating master's icon), the title, the context or the assignee, the notes icon, the
// occurrence icon, free space, the project, the date (a red pill while overdue) and the
// insert button. When the line is too long, project, assignee and context are cut to
// 110 px in that order, and the title takes what is left.
//
// Styles besides the base row's: "h4" (the detail texts), "duePill" (the overdue
// pill's style class), "recurringIcon" and "instanceRecurringIcon"; the flags are the
// pictures of the style classes "flagTypeA", "flagTypeB" and "flagTypeC".
class TaskRenderer : public TaskSimpleRenderer
{
    TIVORA_STYLE_TYPE(TaskRenderer, TaskSimpleRenderer)

public:
    static constexpr int PROJECT_MAX_WIDTH = 110;
    static constexpr int ASSIGNED_MAX_WIDTH = 110;
    static constexpr int CONTEXT_MAX_WIDTH = 110;
    static constexpr QRgb OVERDUE_DATE_COLOR = 0xA41D23;
    static constexpr QRgb DATE_COLOR = 0x777E89;

    using TaskSimpleRenderer::TaskSimpleRenderer;
    ~TaskRenderer() override;

    // While shown; none otherwise.
    platform::ui::TextField* projectField() const { return project_.field(); }
    platform::ui::TextField* contextField() const { return context_.field(); }
    platform::ui::TextField* assignedField() const { return assigned_.field(); }
    platform::ui::TextField* dateField() const { return date_.field(); }
    widgets::BasicSkin* pill() const { return pill_; }
    platform::ui::DisplayObject* flagElement() const { return flagElement_; }
    platform::ui::DisplayObject* instanceRecurring() const { return instanceRecurring_; }

protected:
    void updateDisplayList(double width, double height) override;
    void setValues() override;
    // Places the details and cuts them to fit; the needed width as corrected.
    virtual double layoutElements(double width, double height, double needed);
    void setupFlag(std::uint32_t flag);
    void setupProject(const QString& name);
    // The context shows only without an assignee.
    void setupContext(const QString& context, const QString& assignee);
    void setupAssigned(const QString& name, const model::Task::Date& date);
    virtual void setupDate(const model::Task& task);
    // The texts of the date: none without a due or schedule day.
    std::optional<QString> dateText(const model::Task& task) const;
    // The details every row kind shows, in order: project, context, assignee, date.
    void setupDetails(const model::Task& task);
    double detailWidth(const DetailText& text) const;
    // Cuts a shown text to `width` while the line is too long; the needed width follows.
    void cutWhileTooLong(DetailText& text, int width, double& needed) const;

    DetailText project_;
    DetailText context_;
    DetailText assigned_;
    DetailText date_;
    QPointer<widgets::BasicSkin> pill_;
    std::unique_ptr<widgets::BasicSkin> pillOff_;
    QPointer<platform::ui::DisplayObject> flagElement_;
    QPointer<platform::ui::DisplayObject> instanceRecurring_;

private:
    void setupRecurringInstance(const model::Task& task);

    std::unique_ptr<platform::ui::DisplayObject> instanceRecurringOff_;
    // The flag pictures, made once each; the code of the shown one.
    std::array<std::unique_ptr<platform::ui::DisplayObject>, 3> flagsOff_;
    std::uint32_t flagCode_ = 0;
    bool instanceRecurringMade_ = false;
};

} // namespace tivora::ui::views
