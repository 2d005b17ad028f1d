/*
 * Holds one tag row in memory and describes it by a static table that pairs each column name with
 * a getter and a setter, so generic row code can read and fill the object by column. The setters
 * just store what they get: none of them marks the tag dirty or stamps a modification time.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/date/Clock.h"
#include "platform/fields/FieldTable.h"

namespace tivora::test {

// A small value class over the columns of table `tag`, for tests of the typed rows
// and store conventions that need no real value class.
class SampleTag
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    const Text& id() const { return id_; }
    void setId(Text v) { id_ = std::move(v); }
    const Text& name() const { return name_; }
    void setName(Text v) { name_ = std::move(v); }
    int taskCount() const { return taskCount_; }
    void setTaskCount(int v) { taskCount_ = v; }
    bool isDirty() const { return isDirty_; }
    void setIsDirty(bool v) { isDirty_ = v; }
    const Date& lastUsed() const { return lastUsed_; }
    void setLastUsed(Date v) { lastUsed_ = v; }
    const Date& lastModifiedOn() const { return lastModifiedOn_; }
    void setLastModifiedOn(Date v) { lastModifiedOn_ = v; }
    const Text& version() const { return version_; }
    void setVersion(Text v) { version_ = std::move(v); }
    const Date& createdOn() const { return createdOn_; }
    void setCreatedOn(Date v) { createdOn_ = v; }

    static const platform::fields::FieldTable<SampleTag>& fields()
    {
        using platform::fields::field;
        // Built at the first call and shared by the later ones. A new column needs an entry here
        // besides its member and accessors, or code that goes through the table will not see it.
        static const platform::fields::FieldTable<SampleTag> table{
            field("id", &SampleTag::id, &SampleTag::setId),
            field("name", &SampleTag::name, &SampleTag::setName),
            field("taskCount", &SampleTag::taskCount, &SampleTag::setTaskCount),
            field("isDirty", &SampleTag::isDirty, &SampleTag::setIsDirty),
            field("lastUsed", &SampleTag::lastUsed, &SampleTag::setLastUsed),
            field("lastModifiedOn", &SampleTag::lastModifiedOn, &SampleTag::setLastModifiedOn),
            field("version", &SampleTag::version, &SampleTag::setVersion),
            field("createdOn", &SampleTag::createdOn, &SampleTag::setCreatedOn),
        };
        return table;
    }

private:
    Text id_;
    Text name_;
    // A fresh object starts at 7 and dirty, so a field left alone can be told from one that was
    // set to 0 or false.
    int taskCount_ = 7;
    bool isDirty_ = true;
    Date lastUsed_;
    Date lastModifiedOn_;
    Text version_;
    Date createdOn_;
};

} // namespace tivora::test
