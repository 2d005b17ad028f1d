#pragma once

#include <QPointer>
#include <memory>

#include "components/InputTopBar.h"
#include "model/vos/Tag.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/components/TextInput.h"
#include "ui/views/taskEdit/PickerScreen.h"
#include "widgets/FlowList.h"

namespace tivora::ui::views {

// The tag picker of the task editor ("edit-tags"): "Tags" over the input `newTagInput`
// with its add button and the flow `tags` of every tag as a toggle, any number on. The
// toggles show the task's tags again on the presenter's "tagsChanged" and on every
// change of the tag list, so a tag added by name shows on whichever comes first. Done
// makes the toggles that are on the task's tags; Cancel steps back; a long press on a
// tag does nothing.
//
// Styles (by name): the toggles ".tagToggle".
class TagEdit final : public PickerScreen
{
public:
    static constexpr const char* TITLE = "Tags";
    static constexpr const char* PROMPT = "New tag";
    static constexpr const char* TOGGLE_STYLE = "tagToggle";

    TagEdit();
    ~TagEdit() override;

    components::InputTopBar* inputBar() const { return inputBar_; }
    platform::ui::TextInput* newTagInput() const;
    widgets::FlowList* tags() const { return tags_; }

protected:
    void createContent() override;
    void listenToModel() override;
    void showModel() override;
    void done() override;
    void cancel() override;

private:
    void showSelection();

    QPointer<components::InputTopBar> inputBar_;
    QPointer<widgets::FlowList> tags_;
    // The list the toggles show, whose changes show the task's tags again.
    std::shared_ptr<platform::collections::ObservableList<std::shared_ptr<model::Tag>>> shown_;
    platform::events::Subscription listChanges_;
    platform::events::Subscription longTaps_;
};

} // namespace tivora::ui::views
