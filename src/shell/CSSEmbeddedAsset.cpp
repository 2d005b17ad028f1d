/*
 * Looks a picture up in the cache by its bare name, and only on a miss asks the lookup, with a
 * leading dot: "iconMenuInbox" becomes ".iconMenuInbox".
 */
#include "shell/CSSEmbeddedAsset.h"

#include <utility>

namespace tivora::shell {

CSSEmbeddedAsset::CSSEmbeddedAsset(Lookup lookup) : lookup_(std::move(lookup)) {}

std::optional<ui::ImageClassRef> CSSEmbeddedAsset::getAsset(const std::string& name)
{
    if (auto cached = cache_.find(name); cached != cache_.end())
        return cached->second;
    if (!lookup_)
        return std::nullopt;
    auto found = lookup_("." + name);
    if (found)
        cache_.emplace(name, *found);
    return found;
}

} // namespace tivora::shell
