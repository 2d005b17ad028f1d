/*
 * Exercises a table that maps field names to the getters and setters of a class, so that a record
 * can be read and written by name. The sample record mixes optional and plain members, and its
 * static table lists them once for all tests. Writes go from a Value through a conversion into the
 * setter; reads go from the getter back to a Value. The tests cover the order and types of the
 * fields, conversions, clearing, and names the table does not have.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fields/FieldTable.h"

namespace tivora::platform::fields {
namespace {

// A value class in the shape of the app's records: optional texts, booleans, codes,
// dates and unset reals, each behind a getter and a setter.
class Record
{
public:
    // Returned by reference, while the id getter returns a copy; the table accepts both shapes, as
    // it does setters taking a reference or a value.
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(const std::optional<std::string>& v)
    {
        title_ = v;
        ++writes;
    }
    bool isDone() const { return done_; }
    void setIsDone(bool v)
    {
        done_ = v;
        ++writes;
    }
    std::uint32_t flag() const { return flag_; }
    void setFlag(std::uint32_t v) { flag_ = v; }
    date::OptionalDate dueDate() const { return dueDate_; }
    void setDueDate(date::OptionalDate v) { dueDate_ = v; }
    std::optional<double> estimate() const { return estimate_; }
    void setEstimate(std::optional<double> v) { estimate_ = v; }
    std::string id() const { return id_; }
    void setId(std::string v) { id_ = std::move(v); }

    static const FieldTable<Record>& fields()
    {
        // A local static is built once, on the first call, and shared by all records. The order of
        // this list is the order in which fields() gives the fields back.
        static const FieldTable<Record> table{
            field("id", &Record::id, &Record::setId),
            field("title", &Record::title, &Record::setTitle),
            field("isDone", &Record::isDone, &Record::setIsDone),
            field("flag", &Record::flag, &Record::setFlag),
            field("dueDate", &Record::dueDate, &Record::setDueDate),
            field("estimate", &Record::estimate, &Record::setEstimate),
        };
        return table;
    }

    // Raised only by setTitle and setIsDone, which lets a test see that the table goes through the
    // setters.
    int writes = 0;

private:
    std::string id_;
    std::optional<std::string> title_;
    bool done_ = false;
    std::uint32_t flag_ = 0;
    date::OptionalDate dueDate_;
    std::optional<double> estimate_;
};

TEST(FieldTable, ListsFieldsInOrderWithTheirTypes)
{
    std::vector<std::string> names;
    std::vector<FieldType> types;
    for (const auto& f : Record::fields().fields()) {
        names.push_back(f.name);
        types.push_back(f.type);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"id", "title", "isDone", "flag", "dueDate", "estimate"}));
    // An optional member has the type of what it holds, so id and title are both Text and dueDate
    // is a Date.
    EXPECT_EQ(types, (std::vector<FieldType>{FieldType::Text, FieldType::Text, FieldType::Boolean, FieldType::Integer,
                                             FieldType::Date, FieldType::Real}));
}

// A row fills a record by column name, converting what it carries to each member.
TEST(FieldTable, SetsByNameThroughTheSetters)
{
    // given
    Record record;
    const auto& table = Record::fields();
    // when
    EXPECT_TRUE(table.set(record, "title", Value{std::string("Buy milk")}));
    // The value need not have the member's own type: the text "1" becomes true, the text "3" the
    // number 3, the integer 90 the real 90.0, and the integer 17 the text "17".
    EXPECT_TRUE(table.set(record, "isDone", Value{std::string("1")}));
    EXPECT_TRUE(table.set(record, "flag", Value{std::string("3")}));
    EXPECT_TRUE(table.set(record, "dueDate", Value{std::int64_t{1741305600000}}));
    EXPECT_TRUE(table.set(record, "estimate", Value{std::int64_t{90}}));
    EXPECT_TRUE(table.set(record, "id", Value{std::int64_t{17}}));
    // then
    EXPECT_EQ(record.title(), std::string("Buy milk"));
    EXPECT_TRUE(record.isDone());
    EXPECT_EQ(record.flag(), 3u);
    EXPECT_EQ(record.dueDate(), date::fromMs(1741305600000));
    EXPECT_EQ(record.estimate(), 90.0);
    EXPECT_EQ(record.id(), "17");
    // Six fields were set, but only the setters of title and isDone count.
    EXPECT_EQ(record.writes, 2);
}

TEST(FieldTable, NoneClearsOptionalMembers)
{
    Record record;
    // The members start out empty, so they are filled first; otherwise a set that did nothing
    // would pass. The date is the epoch, which must be cleared to no date and not be confused with
    // 0.
    record.setTitle("x");
    record.setDueDate(date::fromMs(0));
    record.setEstimate(1.5);
    const auto& table = Record::fields();

    table.set(record, "title", Value{});
    table.set(record, "dueDate", Value{});
    table.set(record, "estimate", Value{});

    EXPECT_EQ(record.title(), std::nullopt);
    EXPECT_EQ(record.dueDate(), std::nullopt);
    EXPECT_EQ(record.estimate(), std::nullopt);
}

TEST(FieldTable, GetsByNameAsStored)
{
    Record record;
    record.setTitle(std::string(""));
    record.setIsDone(true);
    record.setFlag(2);
    record.setDueDate(date::fromMs(-86400000));
    const auto& table = Record::fields();

    // An empty title is still a title and comes back as empty text, not as none.
    EXPECT_EQ(table.get(record, "title"), Value{std::string("")});
    EXPECT_EQ(table.get(record, "isDone"), Value{std::int64_t{1}});
    EXPECT_EQ(table.get(record, "flag"), Value{std::int64_t{2}});
    EXPECT_EQ(table.get(record, "dueDate"), Value{std::int64_t{-86400000}});
    // A known field without a value gives an engaged optional that holds an empty Value. An
    // unknown name gives std::nullopt instead, so callers can tell the two apart.
    EXPECT_EQ(table.get(record, "estimate"), Value{});
}

TEST(FieldTable, UnknownNamesAreRefused)
{
    Record record;
    const auto& table = Record::fields();
    // Names must match exactly: neither a different case nor a trailing space is forgiven.
    for (const char* name : {"", "Title", "title ", "userId"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(table.find(name), nullptr);
        EXPECT_EQ(table.get(record, name), std::nullopt);
        EXPECT_FALSE(table.set(record, name, Value{std::string("x")}));
    }
    EXPECT_EQ(record.writes, 0);
    EXPECT_EQ(record.title(), std::nullopt);
}

} // namespace
} // namespace tivora::platform::fields
