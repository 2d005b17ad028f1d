#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/styles/StyleDeclaration.h"

namespace tivora::platform::ui {

class IStyleClient;
class StyleSheet;

// The cached style lookup of one client: its own values, and every value its
// selectors, its style name and its style parent give, merged once when the chain is
// built, so that a read is one look-up.
class StyleChain
{
public:
    // Undefined when nothing sets the style (before the first build: only the
    // client's own values count).
    StyleValue get(std::string_view name) const;
    // The client's own value; the chain is built again with the same sheet.
    void setOwn(const IStyleClient& owner, std::string_view name, StyleValue value);
    const StyleDeclaration& own() const { return own_; }

    // Merges the lookup of `owner` from `sheet` (none: only its own values, its style
    // name's client and its parent count). A client named as the style name, and the
    // style parent, must have built theirs.
    void build(const IStyleClient& owner, const StyleSheet* sheet);
    bool built() const { return merged_ != nullptr; }
    const StyleSheet* sheet() const { return sheet_; }

private:
    StyleDeclaration own_;
    std::shared_ptr<const StyleTable> merged_;
    const StyleSheet* sheet_ = nullptr;
};

} // namespace tivora::platform::ui
