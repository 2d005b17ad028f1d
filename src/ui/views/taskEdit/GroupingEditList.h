#pragma once

#include <QPointer>
#include <QString>
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "components/InputTopBar.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/TextInput.h"
#include "ui/views/taskEdit/GroupingCalls.h"
#include "ui/views/taskEdit/PickerScreen.h"

namespace tivora::ui::views {

// The list screen of the project and context pickers: an input with an add button over
// a single-choice list of the presenter's offered items, "- None -" first, each row
// with a drill-down button to the item's own screen ("- None -", which has no id,
// without). The list's selection follows the task's; the drill-down opens the row's
// item, Done chooses the selected row, Cancel steps back.
//
// Styles (by name): the list ".pickerScreenList", its rows ".pickerScreenRow".
template <typename T> class GroupingEditList : public PickerScreen
{
public:
    static constexpr const char* LIST_STYLE = "pickerScreenList";
    static constexpr const char* ROW_STYLE = "pickerScreenRow";

    ~GroupingEditList() override;

    components::InputTopBar* inputBar() const { return inputBar_; }
    // The bar's input once the bar is made.
    platform::ui::TextInput* input() const { return inputBar_ ? inputBar_->input() : nullptr; }
    platform::ui::List* list() const { return list_; }

protected:
    GroupingEditList(const QString& title, const QString& prompt, const GroupingCalls<T>& calls);

    void createContent() override;
    void listenToModel() override;
    void showModel() override;
    void done() override;
    void cancel() override;

private:
    // The offered item at `index`; none outside the list.
    typename GroupingCalls<T>::Item offeredAt(int index) const;
    void showSelection();

    QString prompt_;
    const GroupingCalls<T>& calls_;
    QPointer<components::InputTopBar> inputBar_;
    QPointer<platform::ui::List> list_;
    platform::events::Subscription drillDowns_;
    platform::events::Subscription drillDownTaps_;
};

extern template class GroupingEditList<model::Project>;
extern template class GroupingEditList<model::Context>;

} // namespace tivora::ui::views
