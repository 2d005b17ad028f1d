#pragma once

#include <memory>
#include <string>

#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "platform/collections/ObservableList.h"

namespace tivora::ui::views {

class TaskEditPresenter;

// What the project and the context pickers read of the editor's presenter and ask of
// it: the same screens serve both, each with its own set.
template <typename T> struct GroupingCalls
{
    using Item = std::shared_ptr<T>;
    using Offered = std::shared_ptr<platform::collections::ObservableList<Item>>;

    const Offered& (TaskEditPresenter::*offered)() const;
    int (TaskEditPresenter::*selectedIndex)() const;
    // Announced when the offered list, and when the task's choice, changed.
    const char* itemsChanged;
    const char* selectionChanged;
    void (TaskEditPresenter::*add)(const std::string& name);
    void (TaskEditPresenter::*edit)(const Item& item);
    void (TaskEditPresenter::*choose)(const Item& item, bool back);
    void (TaskEditPresenter::*revert)();
    void (TaskEditPresenter::*rename)(const Item& item, const std::string& name);
    void (TaskEditPresenter::*remove)(const Item& item);
};

const GroupingCalls<model::Project>& projectCalls();
const GroupingCalls<model::Context>& contextCalls();

} // namespace tivora::ui::views
