#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vos/ISyncable.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// A named grouping of tasks (a task names it in contextId), with the totals of its open
// and overdue tasks that the context store's reads fill. Every setter announces a
// "propertyChange" with details when the value changes.
class Context : public platform::events::EventDispatcher, public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    static constexpr const char* ENTITY_TYPE = "CONTEXT";

    Context() = default;
    // Takes over everything but createdOn and the totals, through the setters.
    Context(const Context& other);
    // A move keeps every property, so containers that relocate contexts lose nothing.
    Context(Context&& other) noexcept = default;
    Context& operator=(Context&& other) noexcept = default;
    // Updating a held context goes through copyFrom, which announces the changes.
    Context& operator=(const Context&) = delete;

    // Copies id, name, isDirty, lastModifiedOn, version and userId: a held context keeps
    // its createdOn and totals when it takes over a saved copy.
    void copyFrom(const Context& other);

    // ISyncable; differences look at the name only.
    std::string entityType() const override { return ENTITY_TYPE; }
    std::optional<std::string> id() const override { return id_; }
    std::optional<std::string> version() const override { return version_; }
    std::vector<std::string> getDifferences(const ISyncable& other) const override;
    std::optional<TypedValue> readProperty(std::string_view name) const override;

    void setId(Text v);
    const Text& userId() const { return userId_; }
    void setUserId(Text v);
    const Text& name() const { return name_; }
    void setName(Text v);
    const Date& lastModifiedOn() const { return lastModifiedOn_; }
    void setLastModifiedOn(Date v);
    void setVersion(Text v);
    bool isDirty() const { return isDirty_; }
    void setIsDirty(bool v);
    const Date& createdOn() const { return createdOn_; }
    void setCreatedOn(Date v);
    const std::optional<double>& totalTasks() const { return totalTasks_; }
    void setTotalTasks(std::optional<double> v);
    const std::optional<double>& totalAlertTasks() const { return totalAlertTasks_; }
    void setTotalAlertTasks(std::optional<double> v);

    // Every property rows fill by name: the columns of table context, then the totals
    // (not stored, never sent).
    static const platform::fields::FieldTable<Context>& fields();
    // The columns of table context: what the store writes and the sync protocol sends.
    static const platform::fields::FieldTable<Context>& storedFields();

private:
    Text id_;
    Text userId_;
    Text name_;
    Date lastModifiedOn_;
    Text version_;
    bool isDirty_ = true;
    Date createdOn_;
    std::optional<double> totalTasks_;
    std::optional<double> totalAlertTasks_;
};

} // namespace tivora::model
