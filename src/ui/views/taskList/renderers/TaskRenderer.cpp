/*
 * Fills a task row from its model and lays it out on one line. setValues shows, updates or hides
 * each detail; removed pills, flags and icons are parked in the "Off" members and put back later
 * instead of being made again. updateDisplayList adds up the width the line wants, has the base
 * elements placed, and passes the sum to layoutElements, which cuts and places the details. The
 * sum is lowered with each cut, so later texts are cut only if the line is still too long.
 */
#include "ui/views/taskList/renderers/TaskRenderer.h"

#include <array>
#include <cmath>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "utils/DateUtil.h"

namespace tivora::ui::views {

using platform::ui::DisplayObject;

namespace {

QString textOf(const model::Task::Text& text)
{
    // An absent text becomes an empty one, which the setup methods take as a reason to hide the
    // detail.
    return QString::fromStdString(text.value_or(std::string()));
}

} // namespace

TaskRenderer::~TaskRenderer() = default;

void TaskRenderer::setValues()
{
    if (!task() || !creationComplete())
        return;
    const model::Task& task = *this->task();
    setupDetails(task);
    setupFlag(task.flag());
    setupRecurringMaster(task);
    setupRecurringInstance(task);
    setDefaultValues();
}

void TaskRenderer::setupDetails(const model::Task& task)
{
    setupProject(textOf(task.projectName()));
    setupContext(textOf(task.contextName()), textOf(task.assignedName()));
    setupAssigned(textOf(task.assignedName()), task.assignedOn());
    setupDate(task);
}

void TaskRenderer::setupProject(const QString& name)
{
    if (name.isEmpty())
        project_.hide(*this);
    else
        project_.show(*this, name, [this] { return detailTextField(); });
}

void TaskRenderer::setupContext(const QString& context, const QString& assignee)
{
    if (context.isEmpty() || !assignee.isEmpty())
        context_.hide(*this);
    else
        context_.show(*this, "@" + context, [this] { return detailTextField(); });
}

void TaskRenderer::setupAssigned(const QString& name, const model::Task::Date& date)
{
    if (name.isEmpty()) {
        assigned_.hide(*this);
        return;
    }
    // Without the day of the assignment there is no age to tell: the name alone.
    const QString text = date ? name + " - " + QString::fromStdString(utils::DateUtil::formatPastDate(*date)) : name;
    assigned_.show(*this, text, [this] { return detailTextField(); });
}

std::optional<QString> TaskRenderer::dateText(const model::Task& task) const
{
    // The due day wins; the schedule day stands in only when there is none.
    model::Task::Date day = task.localDueDate();
    if (!day)
        day = task.localScheduleDate();
    const std::optional<std::string> text = utils::DateUtil::formatShortDate(day, today());
    if (!text)
        return std::nullopt;
    return QString::fromStdString(*text);
}

void TaskRenderer::setupDate(const model::Task& task)
{
    const std::optional<QString> text = dateText(task);
    // A finished task keeps the plain date however old it is, and without a date text there is no
    // pill.
    const bool overdue = text && !task.isDone() && isOverdue(task, today());
    if (overdue) {
        // Text and pill exclude each other: each branch takes the other off before showing its
        // own.
        date_.hide(*this);
        if (!pill_) {
            // The pill is made for the first overdue date and reused from pillOff_ after that.
            if (!pillOff_) {
                pillOff_ = std::make_unique<widgets::BasicSkin>();
                pillOff_->setStyleName(getStyle("duePill").text());
                pillOff_->setMouseEnabled(false);
            }
            pill_ = addChild(std::move(pillOff_));
        }
        pill_->setLabel(*text);
        return;
    }
    if (pill_) {
        // removeChild gives ownership back as the base type. pill_ was filled from pillOff_, so
        // the cast restores the type it had.
        pillOff_.reset(static_cast<widgets::BasicSkin*>(removeChild(pill_.data()).release()));
        pill_ = nullptr;
    }
    if (text)
        date_.show(*this, *text, [this] { return detailTextField(); });
    else
        date_.hide(*this);
}

void TaskRenderer::setupFlag(std::uint32_t flag)
{
    // The flag goes on top of the row's children of this moment.
    if (flagElement_ && flag == flagCode_) {
        setChildIndex(flagElement_.data(), numChildren() - 1);
        return;
    }
    if (flagElement_) {
        // flagCode_ counts only while flagElement_ is set, and is then 1 to 3, so the index fits.
        // Code 2, for example, goes back to slot 1, the "flagTypeB" picture.
        flagsOff_[flagCode_ - 1] = removeChild(flagElement_.data());
        flagElement_ = nullptr;
    }
    static constexpr std::array<const char*, 3> FLAGS{"flagTypeA", "flagTypeB", "flagTypeC"};
    // Codes outside 1 to 3 show no flag.
    if (flag < 1 || flag > FLAGS.size())
        return;
    std::unique_ptr<DisplayObject>& kept = flagsOff_[flag - 1];
    if (!kept) {
        const platform::ui::StyleSource* flagStyle = core::TextUtil::getStyleClient(FLAGS[flag - 1]);
        if (flagStyle)
            kept = core::StyledElements::make(flagStyle->getStyle("asset"), platform::ui::StyleValue(), false);
        // Nothing is recorded when no picture could be made, so the next call with this code tries
        // again.
        if (!kept)
            return;
        kept->setMouseEnabled(false);
        kept->setPos(0, -1);
    }
    flagElement_ = addChild(std::move(kept));
    flagCode_ = flag;
}

void TaskRenderer::setupRecurringInstance(const model::Task& task)
{
    const bool instance = task.isRecurringInstance();
    if (instance && !instanceRecurring_) {
        if (!instanceRecurringMade_) {
            // Set before the attempt: a style that yields no icon is tried once, not on every
            // refresh of the values.
            instanceRecurringMade_ = true;
            instanceRecurringOff_ =
                core::StyledElements::make(getStyle("instanceRecurringIcon"), platform::ui::StyleValue(), false);
        }
        if (instanceRecurringOff_) {
            instanceRecurringOff_->setMouseEnabled(false);
            instanceRecurring_ = addChild(std::move(instanceRecurringOff_));
        }
    } else if (!instance && instanceRecurring_) {
        instanceRecurringOff_ = removeChild(instanceRecurring_.data());
        instanceRecurring_ = nullptr;
    }
}

double TaskRenderer::detailWidth(const DetailText& text) const
{
    // Uses the natural width, not the current one, because the narrow row adds up its line before
    // it cuts or restores the texts. The gap belongs to the text, so a hidden one adds nothing.
    return text.field() ? text.naturalWidth() + gap : 0;
}

void TaskRenderer::cutWhileTooLong(DetailText& text, int width, double& needed) const
{
    // With 500 available and 560 needed, a project going from 180 to 110 px lowers the need to
    // 490, and the assignee after it stays whole.
    if (!text.field() || availableLayoutWidth_ >= needed)
        return;
    const double before = text.width();
    text.cutTo(width);
    needed -= before - text.width();
}

void TaskRenderer::updateDisplayList(double width, double height)
{
    // The size is remembered even when a running tween puts the layout off.
    rememberSize(width, height);
    if (tweening())
        return;
    availableLayoutWidth_ = width - paddingLeft - paddingRight;
    if (width <= 0)
        return;
    // Each layout cuts in order from the whole texts.
    for (DetailText* text : {&project_, &assigned_, &context_})
        text->uncut();
    // As the row has always counted it: the left padding less the right one.
    double needed = paddingLeft - paddingRight + textField_->width() + gap;
    if (checkBox_)
        needed += checkBox_->getPreferredBoundsWidth() + gap;
    needed += detailWidth(date_) + detailWidth(project_) + detailWidth(context_) + detailWidth(assigned_);
    if (pill_)
        needed += pill_->width() + gap;
    if (instanceRecurring_)
        needed += instanceRecurring_->width() + gap;
    // Must come before layoutElements, which starts from the title's position.
    layoutBasicElements(width, height);
    layoutElements(width, height, needed);
}

// Works in two passes. The first goes inward from the right edge, places the pill or date and the
// project, and only reserves room for the rest. The second goes outward from the title's end and
// places what was reserved.
double TaskRenderer::layoutElements(double width, double height, double needed)
{
    double right = width - (insertButton_ ? insertButton_->getPreferredBoundsWidth() : 0) - paddingRight;
    if (pill_) {
        pill_->setPos(right - pill_->width(), std::floor((height - pill_->height()) / 2));
        right -= pill_->width() + gap;
    } else if (platform::ui::TextField* date = date_.field()) {
        date->setPos(right - date->width(), std::floor((height - date->height()) / 2) - 2);
        right -= date->width() + gap;
    }
    if (platform::ui::TextField* project = project_.field()) {
        // Cut before placing: the text is right-aligned, so its x depends on its final width.
        cutWhileTooLong(project_, PROJECT_MAX_WIDTH, needed);
        project->setPos(right - project->width(), std::floor((height - project->height()) / 2) - 2);
        right -= project->width() + gap;
    }
    if (platform::ui::TextField* assigned = assigned_.field()) {
        cutWhileTooLong(assigned_, ASSIGNED_MAX_WIDTH, needed);
        // Only the room is taken here; the x follows once the title's width is settled.
        right -= assigned->width() + gap;
    }
    for (DisplayObject* icon :
         {static_cast<DisplayObject*>(instanceRecurring_.data()), static_cast<DisplayObject*>(notesIcon_.data())}) {
        if (!icon)
            continue;
        if (availableLayoutWidth_ < needed)
            needed -= icon->width();
        right -= icon->width() + gap;
    }
    if (platform::ui::TextField* context = context_.field()) {
        cutWhileTooLong(context_, CONTEXT_MAX_WIDTH, needed);
        right -= context->width() + gap;
    }
    // `right` is now the limit left by everything beside the title. With `right` at 300 and the
    // title at 40, the title gets 260 px.
    if (availableLayoutWidth_ < needed)
        fitTitle(right - textField_->x());

    // Read after fitTitle, since a shortened title moves everything that follows it.
    double x = textField_->x() + textField_->width() + gap;
    // setupContext hides the context when there is an assignee, so after setupDetails at most one
    // of these takes the place beside the title.
    for (DetailText* text : {&context_, &assigned_}) {
        if (platform::ui::TextField* field = text->field()) {
            field->setPos(x, std::floor((height - field->height()) / 2) - 2);
            x += field->width() + gap;
        }
    }
    for (DisplayObject* icon :
         {static_cast<DisplayObject*>(notesIcon_.data()), static_cast<DisplayObject*>(instanceRecurring_.data())}) {
        if (!icon)
            continue;
        icon->setPos(x, std::floor((height - icon->height()) / 2));
        x += icon->width() + gap;
    }
    return needed;
}

} // namespace tivora::ui::views
