#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/vos/lists/TaskList.h"
#include "ui/views/taskList/IFilterPresenter.h"

namespace tivora::ui::views {

// Fills the option lists of the filters from a task list's values: one row per value,
// sorted (codes by number, a custom estimate by its minutes, names ignoring case, ties
// kept in the list's order), under a "- Any -" row when there is any.
class FilterOptions
{
public:
    using TagsIndex = std::map<std::string, IFilterPresenter::TagPtr>;

    static void fillFlags(IFilterPresenter::Codes& rows, model::TaskList& list);
    static void fillEnergies(IFilterPresenter::Codes& rows, model::TaskList& list);
    static void fillTimes(IFilterPresenter::Codes& rows, model::TaskList& list);
    // Only the tags the index knows.
    static void fillTags(IFilterPresenter::Tags& rows, model::TaskList& list, const TagsIndex& index);
    static void fillNames(IFilterPresenter::Names& rows,
                          const platform::collections::ObservableList<model::NamedOption>& values);
    static void fillDates(IFilterPresenter::Codes& rows, model::TaskList& list);
};

} // namespace tivora::ui::views
