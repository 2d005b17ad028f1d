#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/styles/StyleDeclaration.h"
#include "platform/ui/styles/StyleTypes.h"

namespace tivora::platform::ui {

// The style declarations of an application, by selector: "global"; a type selector,
// the class name without namespace ("List"), which matches the class and every class
// derived from it; a class selector, "." and a name ("picker"), which matches clients
// whose `styleName` holds that name; either with a state, ":" and the state's name
// ("List:disabled"), which applies while the client's `currentCSSState` is that state.
class StyleSheet
{
public:
    static constexpr const char* GLOBAL = "global";

    // The declaration of a selector, made empty when the sheet has none yet.
    StyleDeclaration& declaration(std::string_view selector);
    // None when the sheet does not declare the selector.
    const StyleDeclaration* find(std::string_view selector) const;
    // Every declared selector, in order.
    std::vector<std::string> selectors() const;

    // The "global" declaration; none when the sheet has none.
    const StyleDeclaration* global() const { return find(GLOBAL); }
    // The declarations that apply to a client, from the lowest to the highest: the
    // type selectors from the base-most class to the client's own, each before its
    // state variant; the class selectors in the order of the names, each before its
    // state variant.
    void collect(const StyleTypes& types, const std::vector<std::string>& classNames, const std::string& state,
                 std::vector<const StyleDeclaration*>& into) const;

private:
    // A selector without its state, with the declarations of its states.
    struct Entry
    {
        StyleDeclaration plain;
        bool declared = false;
        std::map<std::string, StyleDeclaration, std::less<>> states;
    };

    void add(const Entry* entry, const std::string& state, std::vector<const StyleDeclaration*>& into) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace tivora::platform::ui
