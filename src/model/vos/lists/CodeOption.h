#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tivora::model {

// A filter choice that stands for a code: an energy, a flag, a due-date range or a time
// estimate; for the custom estimate (code 4) `value` holds its minutes. The "- Any -"
// choice on top of a picker has no code.
class CodeOption
{
public:
    using Text = std::optional<std::string>;

    CodeOption() = default;
    explicit CodeOption(std::optional<std::uint32_t> id, Text name = std::nullopt, std::uint32_t value = 0)
        : id_(id), name_(std::move(name)), value_(value)
    {}

    const std::optional<std::uint32_t>& id() const { return id_; }
    void setId(std::optional<std::uint32_t> v) { id_ = v; }
    const Text& name() const { return name_; }
    void setName(Text v) { name_ = std::move(v); }
    // The icon style name of a flag choice.
    const Text& icon() const { return icon_; }
    void setIcon(Text v) { icon_ = std::move(v); }
    std::uint32_t value() const { return value_; }
    void setValue(std::uint32_t v) { value_ = v; }

    bool operator==(const CodeOption&) const = default;

private:
    std::optional<std::uint32_t> id_;
    Text name_;
    Text icon_;
    std::uint32_t value_ = 0;
};

} // namespace tivora::model
