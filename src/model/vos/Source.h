#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vos/ISyncable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// The origin of a task (a task names it in sourceId); the Inbox rows show its name.
// Every setter announces a "propertyChange" with details when the value changes.
class Source : public platform::events::EventDispatcher, public ISyncable
{
public:
    using Text = std::optional<std::string>;

    static constexpr const char* ENTITY_TYPE = "SOURCE";

    Source() = default;
    // Takes over id, name and userId, through the setters; the version stays behind.
    Source(const Source& other);
    // A move keeps every property, so containers that relocate sources lose nothing.
    Source(Source&& other) noexcept = default;
    Source& operator=(Source&& other) noexcept = default;
    // Updating a held source goes through copyFrom, which announces the changes.
    Source& operator=(const Source&) = delete;

    void copyFrom(const Source& other);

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
    // Held in memory only: table source has no version column.
    void setVersion(Text v);

    // Every property by name: the columns of table source, then the version (not stored).
    static const platform::fields::FieldTable<Source>& fields();
    // The columns of table source: what the store writes.
    static const platform::fields::FieldTable<Source>& storedFields();

private:
    Text id_;
    Text userId_;
    Text name_;
    Text version_;
};

} // namespace tivora::model
