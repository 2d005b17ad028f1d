/*
 * Files declarations under the part of a selector before the colon, each entry holding a plain
 * declaration and one for each state. declaration makes what is missing, while find and collect
 * only look. `declared` tells a plain selector that was asked for from an entry that exists only
 * for its states.
 */
#include "platform/ui/styles/StyleSheet.h"

namespace tivora::platform::ui {

namespace {

// "List:disabled" is "List" in the state "disabled"; a selector without ":" has none.
std::pair<std::string_view, std::string_view> split(std::string_view selector)
{
    // Only the first colon splits: "List:a:b" has the state "a:b", and "List:" counts as "List".
    std::size_t colon = selector.find(':');
    if (colon == std::string_view::npos)
        return {selector, {}};
    return {selector.substr(0, colon), selector.substr(colon + 1)};
}

} // namespace

StyleDeclaration& StyleSheet::declaration(std::string_view selector)
{
    auto [base, state] = split(selector);
    auto found = entries_.find(base);
    if (found == entries_.end())
        found = entries_.emplace(std::string(base), Entry()).first;
    Entry& entry = found->second;
    if (state.empty()) {
        // Asking for "List:disabled" alone makes the entry without passing here, so find("List")
        // still gives none.
        entry.declared = true;
        return entry.plain;
    }
    auto declared = entry.states.find(state);
    if (declared == entry.states.end())
        declared = entry.states.emplace(std::string(state), StyleDeclaration()).first;
    return declared->second;
}

const StyleDeclaration* StyleSheet::find(std::string_view selector) const
{
    auto [base, state] = split(selector);
    auto found = entries_.find(base);
    if (found == entries_.end())
        return nullptr;
    const Entry& entry = found->second;
    if (state.empty())
        return entry.declared ? &entry.plain : nullptr;
    auto declared = entry.states.find(state);
    return declared == entry.states.end() ? nullptr : &declared->second;
}

std::vector<std::string> StyleSheet::selectors() const
{
    std::vector<std::string> all;
    for (const auto& [base, entry] : entries_) {
        if (entry.declared)
            all.push_back(base);
        for (const auto& [state, declaration] : entry.states)
            all.push_back(base + ":" + state);
    }
    return all;
}

void StyleSheet::add(const Entry* entry, const std::string& state, std::vector<const StyleDeclaration*>& into) const
{
    if (!entry)
        return;
    // The plain declaration goes in before the state's, so that the state wins when the chain
    // overlays them in order.
    if (entry->declared)
        into.push_back(&entry->plain);
    if (state.empty())
        return;
    auto declared = entry->states.find(state);
    if (declared != entry->states.end())
        into.push_back(&declared->second);
}

void StyleSheet::collect(const StyleTypes& types, const std::vector<std::string>& classNames, const std::string& state,
                         std::vector<const StyleDeclaration*>& into) const
{
    auto entryOf = [this](std::string_view base) -> const Entry* {
        auto found = entries_.find(base);
        return found == entries_.end() ? nullptr : &found->second;
    };
    const auto& names = types.names();
    // Walked from the back so that the client's own class comes last and overrides its base
    // classes.
    for (auto type = names.rbegin(); type != names.rend(); ++type)
        add(entryOf(*type), state, into);
    // Class selectors follow the types and so override them. For the names "a" and "b" in the
    // state "disabled" the order is ".a", ".a:disabled", ".b", ".b:disabled", which puts a plain
    // ".b" above ".a:disabled".
    for (const std::string& name : classNames) {
        std::string selector = "." + name;
        add(entryOf(selector), state, into);
    }
}

} // namespace tivora::platform::ui
