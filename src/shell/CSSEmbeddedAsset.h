#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ui/model/ImageClassRef.h"

namespace tivora::shell {

// The embedded pictures the app's style sheet declares by selector: the menu, picker,
// flag and notification icons. One instance for the app, built at start-up with the
// style sheet's lookup; what it finds is kept, so each selector is read once.
class CSSEmbeddedAsset
{
public:
    // The picture the style "asset" of the declaration `selector` (".iconMenuInbox")
    // names, or none when the sheet has no such declaration or it sets no "asset".
    using Lookup = std::function<std::optional<ui::ImageClassRef>(const std::string& selector)>;

    // Without a lookup (the app without a window) no selector has a picture.
    explicit CSSEmbeddedAsset(Lookup lookup = {});

    // The picture of the selector "." followed by `name`. None is not kept: a later call
    // looks again.
    std::optional<ui::ImageClassRef> getAsset(const std::string& name);

private:
    Lookup lookup_;
    std::map<std::string, ui::ImageClassRef, std::less<>> cache_;
};

} // namespace tivora::shell
