#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <variant>

namespace tivora::core {
class Component;
} // namespace tivora::core

namespace tivora::styles {

class IStyle;

// The registry of the raw components' style objects, one for the whole app: each
// style object is registered once, at start-up, under a style name (compared as
// text) or under a raw component class (compared by identity). Registering a key again
// replaces its object; nothing is ever removed.
class SytleManager
{
public:
    using Key = std::variant<std::string, std::type_index>;

    static void addCSSStyleDeclaration(const Key& key, std::shared_ptr<IStyle> style);
    // The object stored under the key; none when there is none.
    static std::shared_ptr<IStyle> getCSSStyleDeclaration(const Key& key);
    // The object of a raw component: under its style name when it has one, else under
    // its own class. There is no fallback: neither to the class's entry for an unknown
    // name, nor to a base class's entry for an unknown class.
    static std::shared_ptr<IStyle> getCSSStyleDeclaration(const core::Component& component);
};

} // namespace tivora::styles
