/*
 * Merges the layers of a client's styles into one table, weakest first, so that a later layer
 * overwrites an earlier one and a read needs a single look-up. The own values are also kept apart
 * from the merged table, which lets build start afresh: clearing one brings back what a weaker
 * layer gives.
 */
#include "platform/ui/styles/StyleChain.h"

#include <vector>

#include "platform/ui/styles/IStyleClient.h"
#include "platform/ui/styles/InheritingStyles.h"
#include "platform/ui/styles/StyleSheet.h"

namespace tivora::platform::ui {

namespace {

void overlay(StyleTable& table, const StyleTable& over)
{
    for (const auto& [name, value] : over)
        table.insert_or_assign(name, value);
}

} // namespace

StyleValue StyleChain::get(std::string_view name) const
{
    const StyleTable& table = merged_ ? *merged_ : own_.values();
    auto found = table.find(name);
    return found == table.end() ? StyleValue() : found->second;
}

void StyleChain::setOwn(const IStyleClient& owner, std::string_view name, StyleValue value)
{
    own_.setStyle(name, std::move(value));
    if (merged_)
        build(owner, sheet_);
}

void StyleChain::build(const IStyleClient& owner, const StyleSheet* sheet)
{
    sheet_ = sheet;
    // A client that takes another's styles shares that one's table while it sets
    // nothing of its own.
    if (const IStyleClient* source = owner.styleName().client()) {
        const StyleChain& chain = source->styleChain();
        if (own_.empty() && chain.merged_) {
            // The table is const and shared: when the other client builds again it gets another
            // table, and this chain keeps the old one until it is built too.
            merged_ = chain.merged_;
            return;
        }
        auto table = std::make_shared<StyleTable>(chain.merged_ ? *chain.merged_ : chain.own_.values());
        overlay(*table, own_.values());
        merged_ = std::move(table);
        return;
    }
    auto table = std::make_shared<StyleTable>();
    if (sheet)
        if (const StyleDeclaration* global = sheet->global())
            overlay(*table, global->values());
    // A "fontSize" of 12 in "global", 14 from the parent and 16 from a type selector ends as 16,
    // and an own value of 18 would replace that too.
    if (const IStyleClient* parent = owner.styleParent())
        for (std::string_view name : INHERITING_STYLES) {
            // Only undefined is skipped, so a null from the parent overrides "global".
            StyleValue inherited = parent->getStyle(name);
            if (!inherited.isUndefined())
                table->insert_or_assign(std::string(name), std::move(inherited));
        }
    if (sheet) {
        std::vector<const StyleDeclaration*> declarations;
        sheet->collect(owner.styleTypes(), owner.styleName().classNames(), owner.currentCSSState(), declarations);
        for (const StyleDeclaration* declaration : declarations)
            overlay(*table, declaration->values());
    }
    overlay(*table, own_.values());
    merged_ = std::move(table);
}

} // namespace tivora::platform::ui
