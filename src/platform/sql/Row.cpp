/*
 * Builds rows and looks up their values by column name. Names sit in a sorted list that rows can
 * share, and a name's position there is also the position of its value, so every lookup is a
 * binary search followed by one index.
 */
#include "platform/sql/Row.h"

#include <algorithm>
#include <stdexcept>

namespace tivora::platform::sql {

namespace {
// Gives default-made rows an empty list to point at, so lookups on them need no null check.
const std::shared_ptr<const RowColumns>& noColumns()
{
    static const auto none = std::make_shared<const RowColumns>(std::vector<std::string>{});
    return none;
}
} // namespace

std::optional<std::size_t> RowColumns::indexOf(std::string_view name) const
{
    // The search stops at the first name not less than the one asked for, which may be a different
    // one: with "id" and "name", "key" lands on "name" and must count as absent.
    auto found = std::lower_bound(names_.begin(), names_.end(), name);
    if (found == names_.end() || *found != name)
        return std::nullopt;
    return static_cast<std::size_t>(found - names_.begin());
}

Row::Row() : columns_(noColumns()) {}

Row::Row(std::initializer_list<std::pair<std::string, fields::Value>> entries)
{
    std::map<std::string, fields::Value, std::less<>> sorted;
    for (const auto& [name, value] : entries)
        sorted.insert_or_assign(name, value);
    std::vector<std::string> names;
    names.reserve(sorted.size());
    values_.reserve(sorted.size());
    for (auto& [name, value] : sorted) {
        names.push_back(name);
        values_.push_back(std::move(value));
    }
    columns_ = std::make_shared<const RowColumns>(std::move(names));
}

// Expects one value for each name, in the same sorted order.
Row::Row(std::shared_ptr<const RowColumns> columns, std::vector<fields::Value> values)
    : columns_(std::move(columns)), values_(std::move(values))
{}

Row::const_iterator Row::find(std::string_view name) const
{
    auto index = columns_->indexOf(name);
    return index ? const_iterator{this, *index} : end();
}

const fields::Value& Row::at(std::string_view name) const
{
    auto index = columns_->indexOf(name);
    if (!index)
        throw std::out_of_range("no column " + std::string(name));
    return values_[*index];
}

bool Row::operator==(const Row& other) const
{
    return (columns_ == other.columns_ || columns_->names() == other.columns_->names()) && values_ == other.values_;
}

} // namespace tivora::platform::sql
