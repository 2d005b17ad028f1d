#pragma once

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/fields/FieldTable.h"
#include "platform/sql/Row.h"
#include "platform/sql/RowSink.h"

namespace tivora::data {

// How the rows of a query reach the caller: a value class (any default-constructible
// class with a static `fields()` table) gets one new object per row, each selected
// column written through the field of the same name; columns without a field are
// left out. Names match without regard to case, as SQL names do. Plain records
// (platform::sql::Row) pass unchanged.
template <typename T> struct RowMapping
{
    using Item = std::shared_ptr<T>;

    // Fills the rows of one answer. The rows of a statement share their column names,
    // so the fields are looked up once and reused while the names stay the same; a row
    // with other names (rows of two statements joined under one key) is looked up afresh.
    class Filler
    {
    public:
        Item fill(const platform::sql::Row& row)
        {
            if (!sameColumns(row))
                resolve(row);
            auto item = std::make_shared<T>();
            auto field = fields_.begin();
            for (const auto& entry : row) {
                if (*field)
                    (*field)->set(*item, entry.second);
                ++field;
            }
            return item;
        }

    private:
        bool sameColumns(const platform::sql::Row& row) const
        {
            if (row.columns() == columns_)
                return true;
            if (row.size() != names_.size())
                return false;
            auto name = names_.begin();
            for (const auto& entry : row)
                if (entry.first != *name++)
                    return false;
            return true;
        }
        void resolve(const platform::sql::Row& row)
        {
            columns_ = row.columns();
            names_.clear();
            fields_.clear();
            for (const auto& entry : row) {
                names_.push_back(entry.first);
                fields_.push_back(find(entry.first));
            }
        }

        std::shared_ptr<const platform::sql::RowColumns> columns_;
        std::vector<std::string> names_;
        std::vector<const platform::fields::Field<T>*> fields_;
    };

    static Item fill(const platform::sql::Row& row) { return Filler().fill(row); }
    // The field a column of that name fills; none when the class has no such field.
    static const platform::fields::Field<T>* field(std::string_view column) { return find(column); }

private:
    static std::string folded(std::string_view name)
    {
        std::string out(name);
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }

    static const platform::fields::Field<T>* find(std::string_view column)
    {
        static const auto index = [] {
            std::unordered_map<std::string, const platform::fields::Field<T>*> byName;
            for (const auto& field : T::fields().fields())
                byName.emplace(folded(field.name), &field);
            return byName;
        }();
        auto found = index.find(folded(column));
        return found == index.end() ? nullptr : found->second;
    }
};

template <> struct RowMapping<platform::sql::Row>
{
    using Item = platform::sql::Row;
    struct Filler
    {
        const Item& fill(const platform::sql::Row& row) { return row; }
    };
    static const Item& fill(const platform::sql::Row& row) { return row; }
};

template <typename T> using RowList = std::vector<typename RowMapping<T>::Item>;
// The rows of a query: absent when the statement produced none (every write, a query
// that matched nothing); an empty list is a different answer (a skipped guarded write).
template <typename T> using Rows = std::optional<RowList<T>>;
// Plain records.
using Records = Rows<platform::sql::Row>;

// The rows of a statement filled as `T` while SQLite reads them (the request's sink),
// each column through the field of the same name, looked up once per statement.
template <typename T> class FilledRows final : public platform::sql::RowSink
{
public:
    void columns(const std::vector<std::string>& names) override
    {
        fields_.clear();
        for (const auto& name : names)
            fields_.push_back(RowMapping<T>::field(name));
    }
    void row(std::vector<platform::fields::Value>& values) override
    {
        auto item = std::make_shared<T>();
        for (std::size_t c = 0; c < values.size() && c < fields_.size(); ++c)
            if (fields_[c])
                fields_[c]->set(*item, values[c]);
        rows_.push_back(std::move(item));
    }
    // Absent when no row came, as for rows kept as records.
    Rows<T> take()
    {
        if (rows_.empty())
            return std::nullopt;
        return std::move(rows_);
    }

private:
    std::vector<const platform::fields::Field<T>*> fields_;
    RowList<T> rows_;
};

template <typename T> Rows<T> fillRows(const std::optional<std::vector<platform::sql::Row>>& data)
{
    if (!data)
        return std::nullopt;
    RowList<T> out;
    out.reserve(data->size());
    typename RowMapping<T>::Filler filler;
    for (const auto& row : *data)
        out.push_back(filler.fill(row));
    return out;
}

// The rows of a statement result as `T`: those its sink took, or its records filled now.
template <typename T> Rows<T> rowsOf(const platform::sql::StatementResult& result)
{
    if constexpr (!std::is_same_v<T, platform::sql::Row>)
        if (auto* filled = dynamic_cast<FilledRows<T>*>(result.sink.get()))
            return filled->take();
    return fillRows<T>(result.data);
}

// Every field of `item` as a named parameter (":title" ...): dates as milliseconds,
// booleans as 1 or 0.
template <typename T> platform::sql::Parameters parametersOf(const T& item)
{
    platform::sql::Parameters out;
    for (const auto& field : T::fields().fields())
        out.insert_or_assign(field.name, field.get(item));
    return out;
}

} // namespace tivora::data
