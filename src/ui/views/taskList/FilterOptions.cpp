/*
 * Turns the values found in a task list into sorted filter rows. Each method gathers its values,
 * sorts them by code or by name, and hands them to fill(), which replaces the old rows and adds
 * the prompt. The sorts are stable, so equal entries keep the order they came in.
 */
#include "ui/views/taskList/FilterOptions.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "model/constants/Energy.h"
#include "model/constants/FilterDate.h"
#include "model/constants/Flag.h"
#include "model/constants/Time.h"
#include "ui/helpers/FilterListHelper.h"
#include "utils/TimeUtils.h"

namespace tivora::ui::views {

namespace {

using model::CodeOption;

// Ignores case and takes a missing name as empty, so unnamed entries come before named ones;
// "home" and "Home" count as equal.
bool nameBefore(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    return QString::compare(QString::fromStdString(a.value_or("")), QString::fromStdString(b.value_or("")),
                            Qt::CaseInsensitive) < 0;
}

// Sorts by code and not by label, so the rows follow the numbering of the constants.
template <typename Label>
std::vector<CodeOption> codeRows(const platform::collections::ObservableList<std::uint32_t>& codes, Label label)
{
    std::vector<CodeOption> rows;
    rows.reserve(codes.length());
    for (std::uint32_t code : codes)
        rows.emplace_back(code, label(code));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CodeOption& a, const CodeOption& b) { return a.id() < b.id(); });
    return rows;
}

template <typename Item> void fill(platform::collections::ObservableList<Item>& rows, std::vector<Item> values)
{
    // Noted before the move, after which `values` can no longer be relied on.
    const bool any = !values.empty();
    rows.setSource(std::move(values));
    // The prompt is added only when there are values, so a list with none gives no rows at all.
    if (any)
        FilterListHelper::addPrompt(rows);
}

} // namespace

void FilterOptions::fillFlags(IFilterPresenter::Codes& rows, model::TaskList& list)
{
    auto values = codeRows(list.flags(), [](std::uint32_t code) { return model::Flag::getLabel(code); });
    // Each row was built with a code, so its id is set and can be dereferenced.
    for (auto& row : values)
        row.setIcon(FilterListHelper::getFlagIcon(*row.id()));
    fill(rows, std::move(values));
    // No flags means no prompt either, and so no row 0 to change.
    if (rows.empty())
        return;
    // The prompt row is changed as a copy and then put back, giving it the icon of no flag.
    auto prompt = rows.getItemAt(0);
    prompt.setIcon(FilterListHelper::getFlagIcon(model::Flag::NONE));
    rows.setItemAt(std::move(prompt), 0);
}

void FilterOptions::fillEnergies(IFilterPresenter::Codes& rows, model::TaskList& list)
{
    fill(rows, codeRows(list.energies(), [](std::uint32_t code) { return model::Energy::getLabel(code); }));
}

void FilterOptions::fillTimes(IFilterPresenter::Codes& rows, model::TaskList& list)
{
    std::vector<CodeOption> values;
    values.reserve(list.times().length());
    for (const auto& time : list.times()) {
        const std::uint32_t code = time.id().value_or(model::Time::NONE);
        // Custom times share one code, so each is labelled by its own minutes and carries them as
        // its value; the other codes have a fixed label.
        if (code == model::Time::CUSTOM)
            values.emplace_back(code, utils::TimeUtils::getFormattedSpanFromMinutes(time.value()), time.value());
        else
            values.emplace_back(code, model::Time::getLabel(code));
    }
    // The value settles the order within a code: custom times of 90 and 45 minutes have equal ids
    // and come out as 45, 90.
    std::stable_sort(values.begin(), values.end(), [](const CodeOption& a, const CodeOption& b) {
        return a.id() != b.id() ? a.id() < b.id() : a.value() < b.value();
    });
    fill(rows, std::move(values));
}

void FilterOptions::fillTags(IFilterPresenter::Tags& rows, model::TaskList& list, const TagsIndex& index)
{
    std::vector<IFilterPresenter::TagPtr> values;
    for (const auto& id : list.tags()) {
        // An id that the index lacks, or holds as null, gets no row; the sort below can then
        // dereference every tag.
        auto found = index.find(id);
        if (found != index.end() && found->second)
            values.push_back(found->second);
    }
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return nameBefore(a->name(), b->name()); });
    fill(rows, std::move(values));
}

void FilterOptions::fillNames(IFilterPresenter::Names& rows,
                              const platform::collections::ObservableList<model::NamedOption>& values)
{
    // Sorts a copy, so the order of the list passed in does not change.
    std::vector<model::NamedOption> sorted = values.items();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return nameBefore(a.name(), b.name()); });
    fill(rows, std::move(sorted));
}

void FilterOptions::fillDates(IFilterPresenter::Codes& rows, model::TaskList& list)
{
    fill(rows, codeRows(list.dates(), [](std::uint32_t code) { return model::FilterDate::getLabel(code); }));
}

} // namespace tivora::ui::views
