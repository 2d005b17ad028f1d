#pragma once

#include "platform/fields/Value.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tivora::platform::fields {

// The declared type of a field, which `Value` alone does not tell: it decides how a
// value is bound, written as text and sent over the wire.
enum class FieldType { Text, Integer, Real, Boolean, Date };

template <typename T> struct Field
{
    std::string name;
    FieldType type;
    std::function<Value(const T&)> get;
    std::function<void(T&, const Value&)> set;
};

namespace detail {
template <typename V> constexpr FieldType fieldTypeOf()
{
    using U = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<U, bool>)
        return FieldType::Boolean;
    else if constexpr (std::is_integral_v<U>)
        return FieldType::Integer;
    else if constexpr (std::is_same_v<U, double> || std::is_same_v<U, std::optional<double>>)
        return FieldType::Real;
    else if constexpr (std::is_same_v<U, date::OptionalDate>)
        return FieldType::Date;
    else
        return FieldType::Text;
}

template <typename V> Value asValue(const V& v)
{
    using U = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<U, bool>)
        return toValue(v);
    else if constexpr (std::is_integral_v<U>)
        return toValue(static_cast<std::int64_t>(v));
    else
        return toValue(v);
}

template <typename V> std::remove_cvref_t<V> fromValue(const Value& v)
{
    using U = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<U, bool>)
        return toBoolean(v);
    else if constexpr (std::is_integral_v<U>)
        return static_cast<U>(toInteger(v));
    else if constexpr (std::is_same_v<U, double>)
        return toReal(v);
    else if constexpr (std::is_same_v<U, std::optional<double>>)
        return toOptionalReal(v);
    else if constexpr (std::is_same_v<U, date::OptionalDate>)
        return toDate(v);
    else if constexpr (std::is_same_v<U, std::optional<std::string>>)
        return toOptionalText(v);
    else
        return toText(v);
}
} // namespace detail

// A field read through a getter and written through a setter of the value class, so
// a write by name announces what a write by code announces.
template <typename T, typename R, typename A>
Field<T> field(std::string name, R (T::*getter)() const, void (T::*setter)(A))
{
    return Field<T>{std::move(name), detail::fieldTypeOf<R>(),
                    [getter](const T& object) { return detail::asValue((object.*getter)()); },
                    [setter](T& object, const Value& v) { (object.*setter)(detail::fromValue<A>(v)); }};
}

// The one table of a class's fields by name, in declaration order.
template <typename T> class FieldTable
{
public:
    FieldTable(std::initializer_list<Field<T>> fields) : fields_(fields) {}
    explicit FieldTable(std::vector<Field<T>> fields) : fields_(std::move(fields)) {}

    const std::vector<Field<T>>& fields() const { return fields_; }
    const Field<T>* find(std::string_view name) const
    {
        for (const auto& f : fields_)
            if (f.name == name)
                return &f;
        return nullptr;
    }
    // Reads a field by name; none for a name the table does not hold.
    std::optional<Value> get(const T& object, std::string_view name) const
    {
        if (const Field<T>* f = find(name))
            return f->get(object);
        return std::nullopt;
    }
    // Writes a field by name; returns false for a name the table does not hold.
    bool set(T& object, std::string_view name, const Value& v) const
    {
        const Field<T>* f = find(name);
        if (!f)
            return false;
        f->set(object, v);
        return true;
    }

private:
    std::vector<Field<T>> fields_;
};

} // namespace tivora::platform::fields
