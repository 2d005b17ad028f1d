#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fields/Value.h"

namespace tivora::platform::sql {

// The column names of a statement's rows in name order, made once per statement run
// and shared by every row it returns.
class RowColumns
{
public:
    explicit RowColumns(std::vector<std::string> sortedNames) : names_(std::move(sortedNames)) {}

    const std::vector<std::string>& names() const { return names_; }
    // The position of `name`, or none.
    std::optional<std::size_t> indexOf(std::string_view name) const;

private:
    std::vector<std::string> names_;
};

// One row as a record: the column's result name (its alias, else its name) to its
// value, in name order. Read like a map; the names are shared with the other rows of
// the statement, so a row costs one list of values.
class Row
{
public:
    struct Entry
    {
        const std::string& first;
        const fields::Value& second;
    };

    class const_iterator
    {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        const_iterator(const Row* row, std::size_t index) : row_(row), index_(index) {}

        Entry operator*() const { return Entry{row_->columns_->names()[index_], row_->values_[index_]}; }
        struct Arrow
        {
            Entry entry;
            const Entry* operator->() const { return &entry; }
        };
        Arrow operator->() const { return Arrow{**this}; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const Row* row_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;

    Row();
    // A record of its own (tests, answers made by code); of names given twice, the last counts.
    Row(std::initializer_list<std::pair<std::string, fields::Value>> entries);
    Row(std::shared_ptr<const RowColumns> columns, std::vector<fields::Value> values);

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, values_.size()}; }
    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }

    const_iterator find(std::string_view name) const;
    std::size_t count(std::string_view name) const { return find(name) == end() ? 0 : 1; }
    bool contains(std::string_view name) const { return count(name) == 1; }
    // The value of `name`; reading a column the row does not have is a caller's fault.
    const fields::Value& at(std::string_view name) const;

    // The shared column names; rows of one statement run share the same object.
    const std::shared_ptr<const RowColumns>& columns() const { return columns_; }

    bool operator==(const Row& other) const;

private:
    std::shared_ptr<const RowColumns> columns_;
    std::vector<fields::Value> values_;
};

// Named parameters of a statement: each key is bound as ":" + key.
using Parameters = std::map<std::string, fields::Value, std::less<>>;

class RowSink;

// The outcome of one statement.
struct StatementResult
{
    // The rows in the order SQLite returns them; absent (not an empty list) when the
    // statement produced none: after every write and after a query that matched nothing.
    std::optional<std::vector<Row>> data;
    // How many rows a write changed.
    std::int64_t rowsAffected = 0;
    // The sink that took the rows, when the request gave one; `data` is then absent.
    std::shared_ptr<RowSink> sink;
};

} // namespace tivora::platform::sql
