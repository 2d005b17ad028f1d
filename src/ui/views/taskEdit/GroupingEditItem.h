#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string>

#include "components/raw/Slider.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/components/TextInput.h"
#include "ui/views/taskEdit/GroupingCalls.h"
#include "ui/views/taskEdit/PickerScreen.h"

namespace tivora::ui::views {

// The screen of one project or context: an input holding the presenter's editable
// item's name and a slide-to-confirm delete. Done renames the item (a blank name does
// nothing and keeps the keyboard), Cancel steps back and shows the stored name again
// next time; a confirmed slide deletes the item and sets the slider back.
template <typename T> class GroupingEditItem : public PickerScreen
{
public:
    static constexpr const char* SLIDER_LABEL = "Slide to delete";

    ~GroupingEditItem() override;

    platform::ui::TextInput* nameInput() const { return nameInput_; }
    components::raw::Slider* slider() const { return slider_; }

protected:
    GroupingEditItem(const QString& title, const GroupingCalls<T>& calls);

    void createContent() override;
    void listenToModel() override;
    void showModel() override;
    void done() override;
    void cancel() override;

private:
    // The presenter's editable item when it is of this screen's kind.
    std::shared_ptr<T> editable() const;
    void slid();

    const GroupingCalls<T>& calls_;
    QPointer<platform::ui::LayoutGroup> content_;
    QPointer<platform::ui::TextInput> nameInput_;
    QPointer<components::raw::Slider> slider_;
    platform::events::Subscription slides_;
};

extern template class GroupingEditItem<model::Project>;
extern template class GroupingEditItem<model::Context>;

} // namespace tivora::ui::views
