#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/FieldTable.h"

namespace tivora::model {

// A property value together with its declared type, as the change log and the wire
// need it.
struct TypedValue
{
    platform::fields::FieldType type;
    platform::fields::Value value;
};

// What every value synchronised with the account service offers.
class ISyncable
{
public:
    virtual ~ISyncable() = default;

    // The fixed kind of the class: "TASK", "PROJECT", "RECURRENCE" ...
    virtual std::string entityType() const = 0;
    virtual std::optional<std::string> id() const = 0;
    virtual std::optional<std::string> version() const = 0;
    // The names of the properties in which this record differs from `other`, another
    // (as a rule older) copy of the same record; empty when `other` is of another class.
    virtual std::vector<std::string> getDifferences(const ISyncable& other) const = 0;
    // Reads a public property by name; every name that getDifferences returns is one.
    virtual std::optional<TypedValue> readProperty(std::string_view name) const = 0;
};

// Reads a property of `object` through its class's field table.
template <typename T>
std::optional<TypedValue> readField(const platform::fields::FieldTable<T>& table, const T& object,
                                    std::string_view name)
{
    if (const auto* field = table.find(name))
        return TypedValue{field->type, field->get(object)};
    return std::nullopt;
}

// The names among `compared`, in their order, of the fields whose values differ between
// `newer` and `other`; nothing when `other` is not a `T`. Values compare as their field
// forms, so a missing text differs from an empty one and dates compare by instant.
template <typename T>
std::vector<std::string> differingFields(const T& newer, const ISyncable& other,
                                         std::initializer_list<std::string_view> compared)
{
    const auto* older = dynamic_cast<const T*>(&other);
    if (!older)
        return {};
    std::vector<std::string> differences;
    for (std::string_view name : compared)
        if (T::fields().get(newer, name) != T::fields().get(*older, name))
            differences.emplace_back(name);
    return differences;
}

} // namespace tivora::model
