#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vos/ISyncable.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// A label of tasks (a task holds any number of tag ids in its tags text), with the
// number of its task links, its last use, and the totals of its open and overdue tasks
// that the tag store's full read fills.
class Tag : public platform::events::EventDispatcher, public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    static constexpr const char* ENTITY_TYPE = "TAG";
    // Announced (a plain event) when the name changes; nothing else announces anything.
    static constexpr const char* NAME_CHANGE = "nameChange";

    Tag() = default;
    // Takes over every property, through the setters.
    Tag(const Tag& other);
    Tag(Tag&& other) noexcept = default;
    Tag& operator=(Tag&& other) noexcept = default;
    // Updating a held tag goes through copyFrom, which announces the change.
    Tag& operator=(const Tag&) = delete;

    void copyFrom(const Tag& other);

    // ISyncable; differences look at the name only.
    std::string entityType() const override { return ENTITY_TYPE; }
    std::optional<std::string> id() const override { return id_; }
    std::optional<std::string> version() const override { return version_; }
    std::vector<std::string> getDifferences(const ISyncable& other) const override;
    std::optional<TypedValue> readProperty(std::string_view name) const override;

    void setId(Text v) { id_ = std::move(v); }
    const Text& userId() const { return userId_; }
    void setUserId(Text v) { userId_ = std::move(v); }
    const Text& name() const { return name_; }
    void setName(Text v);
    std::int32_t taskCount() const { return taskCount_; }
    void setTaskCount(std::int32_t v) { taskCount_ = v; }
    bool isDirty() const { return isDirty_; }
    void setIsDirty(bool v) { isDirty_ = v; }
    const Date& lastUsed() const { return lastUsed_; }
    void setLastUsed(Date v) { lastUsed_ = v; }
    const Date& lastModifiedOn() const { return lastModifiedOn_; }
    void setLastModifiedOn(Date v) { lastModifiedOn_ = v; }
    void setVersion(Text v) { version_ = std::move(v); }
    const Date& createdOn() const { return createdOn_; }
    void setCreatedOn(Date v) { createdOn_ = v; }
    const std::optional<double>& totalTasks() const { return totalTasks_; }
    void setTotalTasks(std::optional<double> v) { totalTasks_ = v; }
    const std::optional<double>& totalAlertTasks() const { return totalAlertTasks_; }
    void setTotalAlertTasks(std::optional<double> v) { totalAlertTasks_ = v; }

    // Every property rows fill by name: the columns of table tag, then the totals (not
    // stored, never sent).
    static const platform::fields::FieldTable<Tag>& fields();
    // The columns of table tag: what the store writes and the sync protocol sends.
    static const platform::fields::FieldTable<Tag>& storedFields();

private:
    Text id_;
    Text userId_;
    Text name_;
    std::int32_t taskCount_ = 0;
    bool isDirty_ = false;
    Date lastUsed_;
    Date lastModifiedOn_;
    Text version_;
    Date createdOn_;
    std::optional<double> totalTasks_;
    std::optional<double> totalAlertTasks_;
};

} // namespace tivora::model
