/*
 * Draws one task as a list row and keeps it in step with that task's events. setData stores the
 * task and subscribes to it; showTask then fills the children through setValues and brings the
 * insert button into line. Filling lays the row out again at the last size it was given, and the
 * title is cut last because the other children take from its room first. A forced swap between
 * done box and selection box sets tweening_, and until swapEndHandler clears it updateDisplayList
 * only records sizes. Done toggles and insert releases leave as events, while a selection is
 * written straight into the task.
 */
#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"

#include <cmath>

#include "components/CheckBox.h"
#include "components/IconButton.h"
#include "components/events/ButtonEvent.h"
#include "core/BaseComponent.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "events/TaskEvent.h"
#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/components/List.h"
#include "ui/views/taskList/renderers/RendererTweener.h"
#include "widgets/DueCheckBox.h"

namespace tivora::ui::views {

using platform::events::Event;
using platform::ui::DisplayObject;

TaskSimpleRenderer::TaskSimpleRenderer(RendererTweener& tweener, const platform::date::Clock& clock)
    : tweener(tweener), clock(clock)
{
    // The row fills its list's width, which is why getPreferredBoundsWidth can answer 0 when no
    // explicit width is set.
    setPercentWidth(100);
}

TaskSimpleRenderer::~TaskSimpleRenderer() = default;

void TaskSimpleRenderer::setData(const std::any& data)
{
    // The pointer form of any_cast gives null for data of another type instead of throwing. Such
    // data is stored, but task_ becomes null and the old subscriptions end. Tasks are compared by
    // pointer, so an equal copy still counts as another task.
    const auto* given = std::any_cast<TaskPtr>(&data);
    if (given && *given == task_)
        return;
    data_ = data;
    task_ = given ? *given : nullptr;
    listenToTask();
    // Before creation is complete there are no children to fill; createChildren calls showTask for
    // a task that came early.
    if (task_ && creationComplete())
        showTask();
}

void TaskSimpleRenderer::showTask()
{
    setValues();
    // A row given another task in insert mode offers the insert button for the task it
    // now shows, never for the one before.
    insertableChangeHandler();
}

void TaskSimpleRenderer::listenToTask()
{
    // The old subscriptions end before the null check, so a row left without a task no longer
    // reacts to the one it showed before. The handlers capture `this`, which holds because the
    // subscriptions are members of the row.
    taskChange_.reset();
    editableChange_.reset();
    insertableChange_.reset();
    if (!task_)
        return;
    taskChange_ = task_->listen(model::Task::TASK_CHANGE, [this](Event&) { setValues(); });
    editableChange_ = task_->listen(model::Task::EDITABLE_CHANGE, [this](Event&) { editableChangeHandler(); });
    insertableChange_ = task_->listen(model::Task::INSERTABLE_CHANGE, [this](Event&) { insertableChangeHandler(); });
}

double TaskSimpleRenderer::getPreferredBoundsWidth(bool) const
{
    return std::isnan(explicitWidth) ? 0 : explicitWidth;
}

double TaskSimpleRenderer::getPreferredBoundsHeight(bool) const
{
    // NaN marks a height nobody has set; the row then asks for its "minHeight" style, or 0 where
    // the sheet has none.
    return std::isnan(explicitHeight) ? getStyle("minHeight").number(0) : explicitHeight;
}

void TaskSimpleRenderer::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    // A NaN side means "use the preferred size". It is resolved before the comparison below, since
    // NaN equals nothing, itself included, and the short way out would never be taken.
    const double laidWidth = std::isnan(width) ? getPreferredBoundsWidth(postLayoutTransform) : width;
    const double laidHeight = std::isnan(height) ? getPreferredBoundsHeight(postLayoutTransform) : height;
    // At an unchanged size only the LightElement step runs and StyleClient's is skipped. With 320
    // by 48 remembered, a second call with 320 by 48 ends here, while 300 by 48 goes on to the
    // full layout.
    if (!tweening_ && laidWidth == laidOutWidth_ && laidHeight == laidOutHeight_) {
        LightElement::setLayoutBoundsSize(laidWidth, laidHeight, postLayoutTransform);
        return;
    }
    StyleClient::setLayoutBoundsSize(laidWidth, laidHeight, postLayoutTransform);
    // A layout during a tween waits for its end; the one after it runs in full.
    if (tweening_) {
        // updateDisplayList places nothing during a tween, so this size must not count as laid
        // out; otherwise the same size after the tween would take the short way and leave the
        // children where they were.
        forgetLayoutSize();
        return;
    }
    laidOutWidth_ = laidWidth;
    laidOutHeight_ = laidHeight;
}

void TaskSimpleRenderer::regenerateStyleCache(bool recursive)
{
    // New styles can change how the row looks at the same size, so the remembered size is dropped
    // before the base class acts on the change.
    forgetLayoutSize();
    StyleClient::regenerateStyleCache(recursive);
}

void TaskSimpleRenderer::styleChanged(std::string_view name)
{
    forgetLayoutSize();
    StyleClient::styleChanged(name);
}

void TaskSimpleRenderer::forgetLayoutSize()
{
    // A laid-out size is not negative, so -1 matches none and the next setLayoutBoundsSize outside
    // a tween runs in full.
    laidOutWidth_ = -1;
    laidOutHeight_ = -1;
}

bool TaskSimpleRenderer::isOverdue(const model::Task& task, platform::date::TimePoint today)
{
    // Both comparisons are strict: with today at 5 May, a due day of 4 May is overdue and 5 May is
    // not. A due day of 6 May returns false here even if the schedule day was 1 May.
    if (const model::Task::Date due = task.localDueDate())
        return *due < today;
    const model::Task::Date scheduled = task.localScheduleDate();
    return scheduled && *scheduled < today;
}

platform::date::TimePoint TaskSimpleRenderer::today() const
{
    return platform::date::startOfLocalDay(clock.now());
}

const void* TaskSimpleRenderer::owner() const
{
    // Climbs to the nearest List above the row, so rows of one list pass the same owner to the
    // tweener. A row outside a List uses its direct parent, which may be null.
    for (DisplayObject* above = displayParent(); above; above = above->displayParent()) {
        if (dynamic_cast<platform::ui::List*>(above))
            return above;
    }
    return displayParent();
}

bool TaskSimpleRenderer::hasSize() const
{
    // Both sides start at 0 and are set by rememberSize, so this stays false until the first
    // layout with a real size. Callers use it to avoid laying out a row that has no place yet.
    return lastWidth_ > 0 && lastHeight_ > 0;
}

std::unique_ptr<platform::ui::TextField> TaskSimpleRenderer::detailTextField() const
{
    std::unique_ptr<platform::ui::TextField> field =
        core::TextUtil::createSimpleTextField(core::TextUtil::getStyleClient(getStyle("h4").text().toStdString()));
    field->setMouseEnabled(false);
    return field;
}

// Children, bottom to top: hit area, selection box, shadow, title, separator, done box.
void TaskSimpleRenderer::createChildren()
{
    // The paddings and the gap are read first because every layout computes from these members,
    // not from the sheet. The calls that follow fix the stacking order, as each child is added
    // above the ones before.
    readStyles();
    createHitArea();
    createEditCheckBox();
    createTitleTextField();
    createSeparator();
    createCheckBox();
    if (task_)
        showTask();
}

void TaskSimpleRenderer::readStyles()
{
    paddingLeft = static_cast<int>(getStyle("paddingLeft").number(0));
    paddingTop = static_cast<int>(getStyle("paddingTop").number(0));
    paddingRight = static_cast<int>(getStyle("paddingRight").number(0));
    gap = static_cast<int>(getStyle("gap").number(0));
}

void TaskSimpleRenderer::createHitArea()
{
    backgroundHitArea_ = addChild(core::StyledElements::hitArea());
    // Without the "listRollOver" style no listeners are made, and the row never changes its
    // background under the pointer.
    if (!getStyle("listRollOver").boolean())
        return;
    // A shape takes no pointer events of its own: the row hears them for it.
    rollOver_ = listen(platform::ui::MouseEvent::ROLL_OVER, [this](Event&) { mouseOverHandler(); });
    rollOut_ = listen(platform::ui::MouseEvent::ROLL_OUT, [this](Event&) { mouseOutHandler(); });
}

void TaskSimpleRenderer::mouseOverHandler()
{
    platform::ui::Graphics& graphics = backgroundHitArea_->graphics();
    graphics.clear();
    graphics.beginFill(getStyle("overColor").color(0), 1);
    // The rectangle has the same 10 by 10 outline here and in mouseOutHandler; layoutBackground is
    // what fits the hit area to the row.
    graphics.drawRect(0, 0, 10, 10);
    graphics.endFill();
}

void TaskSimpleRenderer::mouseOutHandler()
{
    platform::ui::Graphics& graphics = backgroundHitArea_->graphics();
    graphics.clear();
    // Alpha 0 hides the colour but still leaves a drawn rectangle, so the hit area does not shrink
    // to nothing when the pointer goes.
    graphics.beginFill(0x000000, 0);
    graphics.drawRect(0, 0, 10, 10);
    graphics.endFill();
}

void TaskSimpleRenderer::createSeparator()
{
    std::unique_ptr<DisplayObject> line = core::StyledElements::make(getStyle("separator"), platform::ui::StyleValue());
    // A style that yields no separator leaves separator_ null, and layoutBackground then skips it.
    if (!line)
        return;
    line->setMouseEnabled(false);
    separator_ = addChild(std::move(line));
}

void TaskSimpleRenderer::createCheckBox()
{
    auto box = std::make_unique<widgets::DueCheckBox>();
    // The subscription is taken while `box` still owns the object, and is kept as a member because
    // the handler captures `this`. After addChild the row holds only a QPointer to the box.
    checkChange_ = box->platform::events::EventDispatcher::listen(components::CheckBox::CHANGE,
                                                                  [this](Event&) { checkHandler(); });
    checkBox_ = addChild(std::move(box));
}

void TaskSimpleRenderer::createEditCheckBox()
{
    auto box = std::make_unique<components::CheckBox>();
    // The box starts hidden and beyond the left edge, the same state swapCheckboxes restores when
    // it leaves edit mode without animation.
    box->setVisible(false);
    box->setX(editCheckBoxLayoutXStart);
    selectionChange_ = box->platform::events::EventDispatcher::listen(components::CheckBox::CHANGE,
                                                                      [this](Event&) { selectionHandler(); });
    editCheckBox_ = addChild(std::move(box));
}

void TaskSimpleRenderer::createTitleTextField()
{
    // The shadow is added before the title so that it lies beneath it. Neither takes the mouse, so
    // a press on the text is not caught by the text fields.
    std::unique_ptr<platform::ui::TextField> shadow = core::TextUtil::createSimpleTextField(this);
    shadow->setMouseEnabled(false);
    core::TextUtil::changeColor(*shadow, SHADOW_COLOR);
    textFieldShadow_ = addChild(std::move(shadow));
    std::unique_ptr<platform::ui::TextField> title = core::TextUtil::createSimpleTextField(this);
    title->setMouseEnabled(false);
    textField_ = addChild(std::move(title));
}

void TaskSimpleRenderer::setValues()
{
    // TASK_CHANGE and showTask both come through this virtual step, so a row kind that overrides
    // it calls setDefaultValues itself and then adds its own values.
    setDefaultValues();
}

void TaskSimpleRenderer::setDefaultValues()
{
    if (!task_ || !creationComplete())
        return;
    const model::Task& task = *task_;
    if (checkBox_) {
        checkBox_->setSelected(task.isDone());
        // The day is read anew at each update, so a row filled after midnight is judged by the new
        // day.
        checkBox_->setDue(isOverdue(task, today()));
    }
    const bool notes = task.description() && !task.description()->empty();
    if (notes && !notesIcon_) {
        // The flag records the attempt, not its success: a style that gives no icon is asked once,
        // not at every task change. From then on the icon moves between the row and notesIconOff_
        // and is not built again.
        if (!notesIconMade_) {
            notesIconMade_ = true;
            notesIconOff_ = core::StyledElements::make(getStyle("notesIcon"), platform::ui::StyleValue(), false);
        }
        if (notesIconOff_) {
            notesIconOff_->setMouseEnabled(false);
            notesIcon_ = addChild(std::move(notesIconOff_));
        }
    } else if (!notes && notesIcon_) {
        notesIconOff_ = removeChild(notesIcon_.data());
        notesIcon_ = nullptr;
    }
    // From here the order matters: the full title goes in first, the layout cuts it to the room,
    // the shadow copies the result, and the swap comes last because the layout has just placed the
    // selection box by the old editMode_.
    colorTitle();
    const QString title = QString::fromStdString(task.title().value_or(std::string()));
    // An unchanged, uncut title is not laid out again.
    if (textField_->text() != title)
        textField_->setText(title);
    if (hasSize())
        updateDisplayList(lastWidth_, lastHeight_);
    // The shadow takes the title as the layout left it, cut or whole: given the whole
    // title first, it would lay that out once more only to be cut after.
    copyTitleToShadow();
    swapCheckboxes(false);
}

void TaskSimpleRenderer::colorTitle()
{
    if (!task_ || !textField_)
        return;
    core::TextUtil::changeColor(*textField_, getStyle(task_->isDone() ? "selectedColor" : "color").color(0x000000));
}

void TaskSimpleRenderer::fitTitle(double room)
{
    // The room is truncated to whole pixels, so 207.8 becomes 207 and the title is not given more
    // than there is.
    core::TextUtil::adjustTextSize(*textField_, static_cast<int>(room));
    copyTitleToShadow();
}

void TaskSimpleRenderer::copyTitleToShadow()
{
    if (textFieldShadow_->text() != textField_->text())
        textFieldShadow_->setText(textField_->text());
}

void TaskSimpleRenderer::rememberSize(double width, double height)
{
    lastWidth_ = width;
    lastHeight_ = height;
}

void TaskSimpleRenderer::updateDisplayList(double width, double height)
{
    // The size is kept even during a tween, so that a later update started by the row itself uses
    // the newest one.
    rememberSize(width, height);
    if (tweening_)
        return;
    layoutBasicElements(width, height);
    // The cut comes after layoutBasicElements because that call works out availableLayoutWidth_. A
    // row without width keeps its whole title.
    if (width > 0)
        fitTitle(availableLayoutWidth_);
}

void TaskSimpleRenderer::layoutBackground(double width, double height)
{
    if (backgroundHitArea_)
        core::BaseComponent::setElementSize(*backgroundHitArea_, width, height);
    if (separator_) {
        // The line keeps its own height and takes the row's width: in a row 48 high, a line of 2
        // stands at y 46.
        core::BaseComponent::setElementSize(*separator_, width, separator_->height());
        separator_->setY(height - separator_->height());
    }
}

void TaskSimpleRenderer::layoutBasicElements(double width, double height)
{
    // With paddingLeft 10 and gap 5 this is floor(12.5) = 12, the x shared by the done box and the
    // slid-in selection box.
    double x0 = std::floor(paddingLeft + gap / 2.0);
    // The room shrinks child by child. At width 320 with paddings of 10 it starts at 300; an
    // insert button of 40 with a gap of 5 leaves 255, a done box of 48 leaves 207, and a notes
    // icon of 12 with its gap leaves 190.
    availableLayoutWidth_ = width - paddingLeft - paddingRight;
    layoutBackground(width, height);
    if (const double insert = layoutInsertButton(width, height); insert > 0)
        availableLayoutWidth_ -= insert + gap;
    if (recurringIcon_) {
        recurringIcon_->setX(paddingLeft + gap);
        recurringIcon_->setY(std::floor((height - recurringIcon_->height()) / 2));
    }
    if (editCheckBox_) {
        editCheckBox_->setLayoutBoundsSize(height, height);
        editCheckBox_->setY(0);
        editCheckBox_->setX(editMode_ ? x0 : editCheckBoxLayoutXStart);
        editCheckBoxLayoutXEnd_ = x0;
    }
    if (checkBox_) {
        checkBox_->setLayoutBoundsSize(NONE, NONE);
        checkBox_->setX(x0);
        checkBox_->setY(0);
        // The done box takes its width whether it is visible or not, so the title does not jump
        // sideways when the selection box replaces it.
        availableLayoutWidth_ -= checkBox_->getLayoutBoundsWidth();
        x0 += checkBox_->getLayoutBoundsWidth();
    }
    textField_->setX(x0);
    // Centred and raised by one: for height 48 and text height 19 this is floor(14.5) - 1 = 13,
    // and the shadow follows at 14.
    textField_->setY(std::floor((height - textField_->textHeight()) / 2) - 1);
    textFieldShadow_->setX(x0);
    textFieldShadow_->setY(textField_->y() + 1);
    colorTitle();
    if (notesIcon_) {
        availableLayoutWidth_ -= notesIcon_->width() + gap;
        notesIcon_->setY(std::floor((height - notesIcon_->height()) / 2));
        // The title has not been cut for this pass yet. If it is too wide, the icon is pinned to
        // the right edge; otherwise it follows the text, so a title at 60 that is 100 wide with a
        // gap of 5 puts it at 165.
        if (textField_->width() > availableLayoutWidth_)
            notesIcon_->setX(width - paddingRight - notesIcon_->width());
        else
            notesIcon_->setX(textField_->x() + textField_->width() + gap);
    }
}

void TaskSimpleRenderer::setupRecurringMaster(const model::Task& task)
{
    const bool master = task.isRecurringMaster();
    if (master && !recurringIcon_) {
        // As with the notes icon, the style is asked once even if it yields nothing, and the icon
        // is kept in recurringIconOff_ while the task is no master.
        if (!recurringIconMade_) {
            recurringIconMade_ = true;
            recurringIconOff_ =
                core::StyledElements::make(getStyle("recurringIcon"), platform::ui::StyleValue(), false);
        }
        if (recurringIconOff_) {
            recurringIconOff_->setMouseEnabled(false);
            recurringIcon_ = addChild(std::move(recurringIconOff_));
        }
    } else if (!master && recurringIcon_) {
        recurringIconOff_ = removeChild(recurringIcon_.data());
        recurringIcon_ = nullptr;
    }
    // In edit mode the selection box stands in their place.
    if (recurringIcon_)
        recurringIcon_->setVisible(!editMode_);
    if (checkBox_ && !editMode_)
        checkBox_->setVisible(!master);
}

void TaskSimpleRenderer::swapCheckboxes(bool forced)
{
    // An unforced swap gives way to a running slide, which owns the box until swapEndHandler. A
    // forced one goes ahead, since the task's mode has just changed.
    if (!task_ || !editCheckBox_ || (!forced && tweening_))
        return;
    const model::Task& task = *task_;
    if (task.editable()) {
        editCheckBoxLayoutXEnd_ = std::floor(paddingLeft + gap / 2.0);
        editMode_ = true;
        if (editCheckBox_->selected() != task.selected())
            editCheckBox_->setSelected(task.selected());
        if (forced) {
            // Set before the tween starts, so layouts in between leave the sliding box alone. With
            // paddingLeft 10 and gap 5 the box slides to 12.
            tweening_ = true;
            tweener.groupTween(
                *editCheckBox_, RendererTweener::IN, editCheckBoxLayoutXEnd_, [this] { swapEndHandler(); }, owner());
        } else {
            // The layout before this swap placed the box outside edit mode; a row given
            // an editable task shows it in place at once, not at the left edge.
            editCheckBox_->setX(editCheckBoxLayoutXEnd_);
        }
        bool hidden = false;
        if (task.isRecurringMaster()) {
            if (recurringIcon_) {
                recurringIcon_->setVisible(false);
                hidden = true;
            }
        } else if (checkBox_) {
            checkBox_->setVisible(false);
            hidden = true;
        }
        // Leaving edit mode shortly before may have left a fade-in running for this owner; it is
        // removed because the box it was fading in is now hidden.
        if (hidden)
            tweener.removeTween(RendererTweener::CHECK_IN_ALPHA, owner());
        // An earlier animated exit fades the box to 0, so its alpha must be restored or the box
        // would stay unseen.
        editCheckBox_->setAlpha(1);
        editCheckBox_->setVisible(true);
        return;
    }
    if (!editMode_)
        return;
    editMode_ = false;
    // What comes back is the child that stood there before: the icon for a repeating master, else
    // the done box. It may be null when the style made no icon.
    DisplayObject* box = task.isRecurringMaster() ? static_cast<DisplayObject*>(recurringIcon_.data())
                                                  : static_cast<DisplayObject*>(checkBox_.data());
    if (forced) {
        if (box) {
            box->setVisible(true);
            box->setAlpha(0);
            tweener.groupTween(*box, RendererTweener::CHECK_IN_ALPHA, 1, {}, owner());
        }
        tweening_ = true;
        tweener.groupTween(*editCheckBox_, RendererTweener::OUT_X, editCheckBoxLayoutXStart, {}, owner());
        // Two tweens move and fade the box, but only the fade carries swapEndHandler. The box
        // stays visible at alpha 0 afterwards.
        tweener.groupTween(
            *editCheckBox_, RendererTweener::OUT_ALPHA, 0, [this] { swapEndHandler(); }, owner());
        return;
    }
    if (box) {
        box->setVisible(true);
        box->setAlpha(1);
    }
    editCheckBox_->setVisible(false);
    editCheckBox_->setX(editCheckBoxLayoutXStart);
}

void TaskSimpleRenderer::createInsertButton()
{
    auto button = std::make_unique<components::IconButton>();
    button->setStyleName(INSERT_BUTTON_STYLE);
    // Rollover is turned off for the "touch" interaction mode and stays on for any other value.
    button->userRollOver = getStyle("interactionMode").text() != "touch";
    insertRelease_ = button->platform::events::EventDispatcher::listen(components::ButtonEvent::RELEASE,
                                                                       [this](Event&) { insertReleaseHandler(); });
    insertButtonOff_ = std::move(button);
}

double TaskSimpleRenderer::layoutInsertButton(double width, double height)
{
    if (!insertButton_)
        return 0;
    const double buttonWidth = insertButton_->getPreferredBoundsWidth();
    insertButton_->setLayoutBoundsSize(buttonWidth, height);
    insertButton_->setX(width - paddingRight - buttonWidth);
    insertButton_->setY(0);
    return buttonWidth;
}

void TaskSimpleRenderer::removeInsertButton()
{
    if (!insertButton_)
        return;
    std::unique_ptr<DisplayObject> removed = removeChild(insertButton_.data());
    // The child is known to be an IconButton because insertButton_ pointed to it. Ownership goes
    // back to insertButtonOff_, so the next insert mode uses the same button and its subscription.
    insertButtonOff_.reset(static_cast<components::IconButton*>(removed.release()));
    insertButton_ = nullptr;
    colorTitle();
    const QString title = QString::fromStdString(task_ ? task_->title().value_or(std::string()) : std::string());
    // The title may have been cut to the room beside the button, so the full text is put back for
    // the layout that follows in insertableChangeHandler to measure anew.
    textField_->setText(title);
    textFieldShadow_->setText(title);
}

void TaskSimpleRenderer::checkHandler()
{
    if (!task_ || !checkBox_)
        return;
    // The done state is set on a copy, so the shown task keeps its own until a listener acts on
    // the event. The done time is written only when ticking; unticking leaves the copied one.
    auto copy = std::make_shared<model::Task>(*task_);
    copy->setIsDone(checkBox_->selected());
    if (checkBox_->selected())
        copy->setDoneOn(clock.now());
    events::TaskEvent save(events::TaskEvent::SAVE, std::move(copy), true);
    dispatchEvent(save);
}

void TaskSimpleRenderer::editableChangeHandler()
{
    swapCheckboxes(true);
}

void TaskSimpleRenderer::insertReleaseHandler()
{
    events::TaskEvent order(events::TaskEvent::ORDER, task_, true);
    dispatchEvent(order);
}

void TaskSimpleRenderer::insertableChangeHandler()
{
    if (!task_ || !creationComplete())
        return;
    if (task_->insertable()) {
        // An event that changes nothing ends here or at the matching check below, without another
        // layout.
        if (insertButton_)
            return;
        if (!insertButtonOff_)
            createInsertButton();
        insertButton_ = addChild(std::move(insertButtonOff_));
    } else {
        if (!insertButton_)
            return;
        removeInsertButton();
    }
    // The button's coming or going changes the title's room, so the row is laid out at once at its
    // last size.
    if (hasSize())
        updateDisplayList(lastWidth_, lastHeight_);
}

void TaskSimpleRenderer::selectionHandler()
{
    if (task_ && editCheckBox_)
        task_->setSelected(editCheckBox_->selected());
}

void TaskSimpleRenderer::swapEndHandler()
{
    tweening_ = false;
    // Layouts during the slide were put off, so the next one from the list must run even at an
    // unchanged size.
    forgetLayoutSize();
}

} // namespace tivora::ui::views
