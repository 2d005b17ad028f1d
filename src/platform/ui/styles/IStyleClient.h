#pragma once

#include <string>
#include <string_view>

#include "platform/ui/styles/StyleName.h"
#include "platform/ui/styles/StyleSource.h"
#include "platform/ui/styles/StyleTypes.h"
#include "platform/ui/styles/StyleValue.h"

namespace tivora::platform::ui {

class StyleChain;

// What takes part in the style sheet's lookup. A client's value of a style is, the
// first that sets it: its own (`setStyle`); its class selectors (the later name first)
// or, when its `styleName` is another client, that client's values; its type
// selectors from its own class up to the base-most (each state variant first); for an
// inheriting style, its style parent's value; "global". Else the style is undefined.
// The lookup is cached in the client's chain, which is built again when the client's
// styles are regenerated, its style name or its CSS state changes.
class IStyleClient : public StyleSource
{
public:
    virtual const StyleTypes& styleTypes() const = 0;
    const std::string& className() const { return styleTypes().className(); }

    StyleValue getStyle(std::string_view name) const override = 0;
    virtual void setStyle(std::string_view name, StyleValue value) = 0;
    void clearStyle(std::string_view name) { setStyle(name, StyleValue()); }

    virtual const StyleName& styleName() const = 0;
    virtual void setStyleName(StyleName name) = 0;
    // The state whose pseudo-selectors apply; empty for none.
    virtual const std::string& currentCSSState() const = 0;
    // The client inheriting styles come from: the nearest client above in the display
    // list; none at the top.
    virtual IStyleClient* styleParent() const = 0;

    // Builds the chain again (and, recursive, those of the clients below), then tells
    // the client that its styles are known.
    virtual void regenerateStyleCache(bool recursive) = 0;
    // A style changed; empty or "styleName": all of them may have.
    virtual void styleChanged(std::string_view name) = 0;
    virtual void notifyStyleChangeInChildren(std::string_view name, bool recursive) = 0;
    virtual void stylesInitialized() = 0;

    // The cached lookup, which a client that takes this one's styles reads.
    virtual const StyleChain& styleChain() const = 0;
};

} // namespace tivora::platform::ui
