#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tivora::platform::ui {

class IStyleClient;

// What a client's `styleName` holds: nothing, a text of class selector names
// separated by blanks, or another style client whose styles it takes (a skin passes
// itself to its parts). The other client must outlive this one's use of it.
class StyleName
{
public:
    StyleName() = default;
    StyleName(std::string names) : value_(std::move(names)) {}
    StyleName(const char* names) : value_(std::string(names)) {}
    StyleName(const IStyleClient* client) : value_(client) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    // None unless the name is another client.
    const IStyleClient* client() const;
    // The class selector names, in their order; none for a client.
    std::vector<std::string> classNames() const;
    bool operator==(const StyleName& other) const = default;

private:
    std::variant<std::monostate, std::string, const IStyleClient*> value_;
};

} // namespace tivora::platform::ui
