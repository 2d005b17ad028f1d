#pragma once

#include <optional>
#include <string>

namespace tivora::model {

// A filter choice that names an item by identifier: a context or a person of a list,
// or the "- Any -" choice on top of a picker (no identifier).
class NamedOption
{
public:
    using Text = std::optional<std::string>;

    NamedOption() = default;
    NamedOption(Text id, Text name) : id_(std::move(id)), name_(std::move(name)) {}

    const Text& id() const { return id_; }
    void setId(Text v) { id_ = std::move(v); }
    const Text& name() const { return name_; }
    void setName(Text v) { name_ = std::move(v); }

    bool operator==(const NamedOption&) const = default;

private:
    Text id_;
    Text name_;
};

} // namespace tivora::model
