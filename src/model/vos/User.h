#pragma once

#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// The local user and the account linked to it; the system holds one. The name and the
// e-mail address announce a "propertyChange" with details when they change; the other
// properties announce nothing.
class User : public platform::events::EventDispatcher
{
public:
    using Text = std::optional<std::string>;

    User() = default;
    // Takes over every property, through the setters.
    User(const User& other);
    User(User&& other) noexcept = default;
    User& operator=(User&& other) noexcept = default;
    // Updating the held user goes through copyFrom, which announces the changes.
    User& operator=(const User&) = delete;

    void copyFrom(const User& other);

    // Every stored row carries it as its userId.
    const Text& id() const { return id_; }
    void setId(Text v) { id_ = std::move(v); }
    const Text& name() const { return name_; }
    void setName(Text v);
    const Text& email() const { return email_; }
    void setEmail(Text v);
    // In clear while in memory; the account manager stores it enciphered. Never log it.
    const Text& password() const { return password_; }
    void setPassword(Text v) { password_ = std::move(v); }
    bool isRegistered() const { return isRegistered_; }
    void setIsRegistered(bool v) { isRegistered_ = v; }
    // The account's identifier at the sync service.
    const Text& registeredUserId() const { return registeredUserId_; }
    void setRegisteredUserId(Text v) { registeredUserId_ = std::move(v); }

    // The columns of table user; all of them are stored.
    static const platform::fields::FieldTable<User>& fields();
    static const platform::fields::FieldTable<User>& storedFields() { return fields(); }

private:
    Text id_;
    Text name_;
    Text email_;
    Text password_;
    bool isRegistered_ = false;
    Text registeredUserId_;
};

} // namespace tivora::model
