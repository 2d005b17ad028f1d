#pragma once

#include <QPointer>
#include <QString>
#include <any>
#include <memory>

#include "components/CheckBox.h"
#include "components/IconButton.h"
#include "core/StyleClient.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"
#include "ui/renderers/StoredRendererProperties.h"
#include "widgets/DueCheckBox.h"

namespace tivora::model {
class Task;
} // namespace tivora::model

namespace tivora::ui::views {

class RendererTweener;

// The base task row of every list: a done box that saves the task done or open, the
// title over its white shadow, a notes icon; the selection box that slides in while
// the list is in edit mode, and the insert button of insert mode. A light sheet-styled
// sprite, as wide as its list and as high as its "minHeight".
//
// Its data is a std::shared_ptr<model::Task>. It listens to the task for as long as it
// shows it; the subscriptions end with the row, so a task never keeps a row alive.
//
// Styles: "paddingLeft", "paddingRight", "paddingTop", "gap", "minHeight", "color"
// (open) and "selectedColor" (done), "separator", "notesIcon", "listRollOver" with
// "overColor", "interactionMode", "h4" and the title's text styles.
//
// Events, bubbling: "TaskEvent.SAVE" with a copy of the task after a done toggle;
// "TaskEvent.ORDER" with the task itself when its insert button is released.
class TaskSimpleRenderer : public core::StyleClient, public ui::renderers::StoredRendererProperties
{
    TIVORA_STYLE_TYPE(TaskSimpleRenderer, core::StyleClient)

public:
    using TaskPtr = std::shared_ptr<model::Task>;

    // x of the selection box outside edit mode, beyond the row's left edge.
    static constexpr double EDIT_CHECK_BOX_LAYOUT_X_START = -30;
    static constexpr QRgb SHADOW_COLOR = 0xFFFFFF;
    static constexpr const char* INSERT_BUTTON_STYLE = "insertButtonTaskRenderer";

    // Both are borrowed and outlive the row: the application's shared row animations,
    // and the clock whose local midnight is "today".
    TaskSimpleRenderer(RendererTweener& tweener, const platform::date::Clock& clock);
    ~TaskSimpleRenderer() override;

    // A task other than the shown one is shown and listened to; the same one again does
    // nothing; anything else is stored and shows nothing new.
    const std::any& data() const override { return data_; }
    void setData(const std::any& data) override;
    const TaskPtr& task() const { return task_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    // A list lays out all its rows again when one row comes or goes. A row laid out at
    // this size since its last change of looks or mode is left as it is: a new task,
    // button or mode lays the row out again by itself.
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;
    void regenerateStyleCache(bool recursive) override;
    void styleChanged(std::string_view name) override;

    // A task is overdue when its due day is before `today`, or, without a due day, its
    // schedule day is; a past schedule day counts for nothing beside a due day.
    static bool isOverdue(const model::Task& task, platform::date::TimePoint today);
    // Local midnight of the clock's present day, read at each call.
    platform::date::TimePoint today() const;

    widgets::DueCheckBox* checkBox() const { return checkBox_; }
    components::CheckBox* editCheckBox() const { return editCheckBox_; }
    platform::ui::TextField* textField() const { return textField_; }
    platform::ui::TextField* textFieldShadow() const { return textFieldShadow_; }
    platform::ui::Shape* backgroundHitArea() const { return backgroundHitArea_; }
    platform::ui::DisplayObject* separator() const { return separator_; }
    // While shown.
    platform::ui::DisplayObject* notesIcon() const { return notesIcon_; }
    components::IconButton* insertButton() const { return insertButton_; }
    platform::ui::DisplayObject* recurringIcon() const { return recurringIcon_; }
    double availableLayoutWidth() const { return availableLayoutWidth_; }
    double editCheckBoxLayoutXEnd() const { return editCheckBoxLayoutXEnd_; }
    bool editMode() const { return editMode_; }
    bool tweening() const { return tweening_; }

protected:
    void updateDisplayList(double width, double height) override;
    // Steps shared by the rows: hit area, separator, insert button, master icon,
    // selection box, done box, title and notes icon; the room left is stored.
    virtual void layoutBasicElements(double width, double height);
    // The hit area over the row and the separator along its bottom.
    void layoutBackground(double width, double height);
    void createChildren() override;
    virtual void createHitArea();
    virtual void mouseOutHandler();
    virtual void mouseOverHandler();
    virtual void createSeparator();
    virtual void createCheckBox();
    virtual void createEditCheckBox();
    virtual void createTitleTextField();
    // Shows the task's values; each row kind adds its own.
    virtual void setValues();
    void setDefaultValues();
    // The repeating master's icon ("recurringIcon", made once) in place of the done box
    // while the task is a master.
    void setupRecurringMaster(const model::Task& task);
    // Swaps the done box for the selection box or back, with the shared animations
    // when `forced` (a change of `editable`), at once otherwise.
    void swapCheckboxes(bool forced);
    virtual void createInsertButton();
    // Places the shown insert button at the right edge; its width, 0 without one.
    virtual double layoutInsertButton(double width, double height);
    virtual void removeInsertButton();
    virtual void checkHandler();
    virtual void editableChangeHandler();
    virtual void insertReleaseHandler();
    virtual void insertableChangeHandler();
    virtual void selectionHandler();
    virtual void swapEndHandler();
    virtual void readStyles();

    // The title's colour for the task's done state.
    void colorTitle();
    // Cuts the title to `room` and gives the shadow its text.
    void fitTitle(double room);
    // Gives the shadow the title's text where it differs.
    void copyTitleToShadow();
    // The list the row stands in, which its animations are started for.
    const void* owner() const;
    bool hasSize() const;
    double lastWidth() const { return lastWidth_; }
    double lastHeight() const { return lastHeight_; }
    // The size a later update lays the row out at again.
    void rememberSize(double width, double height);
    // A text field in the text style "h4" names.
    std::unique_ptr<platform::ui::TextField> detailTextField() const;

    RendererTweener& tweener;
    const platform::date::Clock& clock;

    QPointer<widgets::DueCheckBox> checkBox_;
    QPointer<components::CheckBox> editCheckBox_;
    double editCheckBoxLayoutXStart = EDIT_CHECK_BOX_LAYOUT_X_START;
    double editCheckBoxLayoutXEnd_ = 0;
    QPointer<platform::ui::TextField> textField_;
    QPointer<platform::ui::TextField> textFieldShadow_;
    QPointer<platform::ui::Shape> backgroundHitArea_;
    QPointer<platform::ui::DisplayObject> separator_;
    double availableLayoutWidth_ = 0;
    bool editMode_ = false;
    bool tweening_ = false;
    QPointer<components::IconButton> insertButton_;
    // Kept while off the row, so it is made once.
    std::unique_ptr<components::IconButton> insertButtonOff_;
    QPointer<platform::ui::DisplayObject> recurringIcon_;
    std::unique_ptr<platform::ui::DisplayObject> recurringIconOff_;
    bool recurringIconMade_ = false;
    QPointer<platform::ui::DisplayObject> notesIcon_;
    std::unique_ptr<platform::ui::DisplayObject> notesIconOff_;
    bool notesIconMade_ = false;
    int paddingLeft = 0;
    int paddingTop = 0;
    int paddingRight = 0;
    int gap = 0;

    // Shows the task's values and brings the insert button into line with it.
    void showTask();

private:
    void listenToTask();
    // The next layout by the list runs whatever the size.
    void forgetLayoutSize();

    std::any data_;
    TaskPtr task_;
    // The size the list last laid the row out at outside a tween; negative: none.
    double laidOutWidth_ = -1;
    double laidOutHeight_ = -1;
    platform::events::Subscription taskChange_;
    platform::events::Subscription editableChange_;
    platform::events::Subscription insertableChange_;
    platform::events::Subscription checkChange_;
    platform::events::Subscription selectionChange_;
    platform::events::Subscription insertRelease_;
    platform::events::Subscription rollOver_;
    platform::events::Subscription rollOut_;
    double lastWidth_ = 0;
    double lastHeight_ = 0;
};

} // namespace tivora::ui::views
