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

// A named grouping of tasks (a task names it in projectId), with the totals of its open
// and overdue tasks that the project store's reads fill.
class Project : public platform::events::EventDispatcher, public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    static constexpr const char* ENTITY_TYPE = "PROJECT";

    Project() = default;
    // Takes over everything but createdOn, through the setters (see copyFrom).
    Project(const Project& other);
    // A move keeps every property, so containers that relocate projects lose nothing.
    Project(Project&& other) noexcept = default;
    Project& operator=(Project&& other) noexcept = default;
    // Updating a held project goes through copyFrom, which announces the change.
    Project& operator=(const Project&) = delete;

    // Copies id, name, isDirty, lastModifiedOn, version, the two totals and userId.
    void copyFrom(const Project& other);

    // ISyncable; differences look at the name only.
    std::string entityType() const override { return ENTITY_TYPE; }
    std::optional<std::string> id() const override { return id_; }
    std::optional<std::string> version() const override { return version_; }
    std::vector<std::string> getDifferences(const ISyncable& other) const override;
    std::optional<TypedValue> readProperty(std::string_view name) const override;

    void setId(Text v) { id_ = std::move(v); }
    const Text& userId() const { return userId_; }
    void setUserId(Text v) { userId_ = std::move(v); }
    const Date& createdOn() const { return createdOn_; }
    void setCreatedOn(Date v) { createdOn_ = v; }
    const Text& name() const { return name_; }
    // Announces a plain "propertyChange" (no details) when the name changes.
    void setName(Text v);
    bool isDirty() const { return isDirty_; }
    void setIsDirty(bool v) { isDirty_ = v; }
    const Date& lastModifiedOn() const { return lastModifiedOn_; }
    void setLastModifiedOn(Date v) { lastModifiedOn_ = v; }
    void setVersion(Text v) { version_ = std::move(v); }
    std::int32_t totalTasks() const { return totalTasks_; }
    void setTotalTasks(std::int32_t v) { totalTasks_ = v; }
    std::int32_t totalAlertTasks() const { return totalAlertTasks_; }
    void setTotalAlertTasks(std::int32_t v) { totalAlertTasks_ = v; }

    // Every property rows fill by name: the columns of table project, then the totals
    // (not stored, never sent).
    static const platform::fields::FieldTable<Project>& fields();
    // The columns of table project: what the store writes and the sync protocol sends.
    static const platform::fields::FieldTable<Project>& storedFields();

private:
    Text id_;
    Text userId_;
    Date createdOn_;
    Text name_;
    bool isDirty_ = false;
    Date lastModifiedOn_;
    Text version_;
    std::int32_t totalTasks_ = 0;
    std::int32_t totalAlertTasks_ = 0;
};

} // namespace tivora::model
