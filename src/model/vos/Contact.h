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

// A person to whom tasks are assigned (a task names one in assignedToId) or with whom
// they are shared. Every setter announces a "propertyChange" with details when the
// value changes.
class Contact : public platform::events::EventDispatcher, public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    static constexpr const char* ENTITY_TYPE = "CONTACT";

    Contact() = default;
    // Takes over every property, through the setters.
    Contact(const Contact& other);
    Contact(Contact&& other) noexcept = default;
    Contact& operator=(Contact&& other) noexcept = default;
    // Updating a held contact goes through copyFrom, which announces the changes.
    Contact& operator=(const Contact&) = delete;

    void copyFrom(const Contact& other);

    // ISyncable; differences look at the name, then the e-mail address.
    std::string entityType() const override { return ENTITY_TYPE; }
    std::optional<std::string> id() const override { return id_; }
    std::optional<std::string> version() const override { return version_; }
    std::vector<std::string> getDifferences(const ISyncable& other) const override;
    std::optional<TypedValue> readProperty(std::string_view name) const override;

    // "<id>: <name>"; a missing id or name reads as empty.
    std::string toString() const;

    const Text& userId() const { return userId_; }
    void setUserId(Text v);
    const Date& createdOn() const { return createdOn_; }
    void setCreatedOn(Date v);
    void setId(Text v);
    const Text& name() const { return name_; }
    void setName(Text v);
    const Text& email() const { return email_; }
    void setEmail(Text v);
    bool isDirty() const { return isDirty_; }
    void setIsDirty(bool v);
    const Date& lastModifiedOn() const { return lastModifiedOn_; }
    void setLastModifiedOn(Date v);
    void setVersion(Text v);

    // The columns of table contact; all of them are stored and sent.
    static const platform::fields::FieldTable<Contact>& fields();
    static const platform::fields::FieldTable<Contact>& storedFields() { return fields(); }

private:
    Text userId_;
    Date createdOn_;
    Text id_;
    Text name_;
    Text email_;
    bool isDirty_ = false;
    Date lastModifiedOn_;
    Text version_;
};

} // namespace tivora::model
