/*
 * Keeps a component's style lookup in step with its style name, state and own styles, and carries
 * each change down to the style clients below it. Both ways in, initialized and
 * regenerateStyleCache, build the lookup first and then make the children, once; creationComplete_
 * marks that point. Later changes rebuild this lookup, then those of the children, and only then
 * send events, so a listener that reads a style finds the new value.
 */
#include "core/StyleClient.h"

#include <QPointer>

#include "core/ElementSizing.h"
#include "platform/ui/components/StyleableTextField.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/styles/StyleSheet.h"

namespace tivora::core {

using platform::ui::IStyleClient;
using platform::ui::StyleValue;

namespace {

// Calls `visit` for each child of `object`; children taken out meanwhile are passed
// over.
template <typename Visit> void forEachChild(platform::ui::DisplayObject& object, const Visit& visit)
{
    // The visit may run code that removes or deletes children, so the walk goes over a copy: a
    // deleted child reads as null, a moved one fails the parent test, and one added meanwhile is
    // not visited.
    std::vector<QPointer<platform::ui::DisplayObject>> children;
    for (int i = 0; i < object.numChildren(); ++i)
        children.emplace_back(object.getChildAt(i));
    for (auto& child : children)
        if (child && child->displayParent() == &object)
            visit(*child);
}

// The same for each child that is a style client.
template <typename Visit> void forEachChildClient(platform::ui::DisplayObject& object, const Visit& visit)
{
    forEachChild(object, [&visit](platform::ui::DisplayObject& child) {
        if (auto* client = dynamic_cast<IStyleClient*>(&child))
            visit(*client);
    });
}

} // namespace

const platform::ui::StyleTypes& StyleClient::staticStyleTypes()
{
    // Built on the first call and shared by all instances.
    static const platform::ui::StyleTypes types("StyleClient");
    return types;
}

StyleClient::StyleClient() = default;

StyleClient::~StyleClient() = default;

StyleValue StyleClient::getStyle(std::string_view name) const
{
    return styles_.get(name);
}

void StyleClient::setStyle(std::string_view name, StyleValue value)
{
    // The value goes in before the children rebuild, since their lookups may take it from this
    // one.
    styles_.setOwn(*this, name, std::move(value));
    // The clients below may take the value, inherited or through their style name.
    if (creationComplete_)
        forEachChildClient(*this, [](IStyleClient& child) { child.regenerateStyleCache(true); });
    styleChanged(name);
    notifyStyleChangeInChildren(name, true);
}

void StyleClient::setStyleName(platform::ui::StyleName name)
{
    // The same name again costs no rebuild and sends no event.
    if (name == styleName_)
        return;
    styleName_ = std::move(name);
    // Before the children exist the name is only stored; the build that precedes createChildren
    // comes later.
    if (!creationComplete_)
        return;
    rebuildStyles();
    styleChanged("styleName");
    notifyStyleChangeInChildren("styleName", true);
}

void StyleClient::setCurrentCSSState(const std::string& state)
{
    // The state is not compared with the present one, so setting it again rebuilds again. Unlike a
    // new style name, it rebuilds even before the children exist and sends no event.
    currentCSSState_ = state;
    setStateDeclaration();
}

void StyleClient::setStateDeclaration()
{
    rebuildStyles();
}

void StyleClient::rebuildStyles()
{
    // This lookup comes first because a child off the stage takes its sheet from its parent's
    // chain.
    styles_.build(*this, styleSheet());
    if (creationComplete_)
        forEachChildClient(*this, [](IStyleClient& child) { child.regenerateStyleCache(true); });
}

IStyleClient* StyleClient::styleParent() const
{
    return dynamic_cast<IStyleClient*>(displayParent());
}

const platform::ui::StyleSheet* StyleClient::styleSheet() const
{
    if (platform::ui::ComponentSystem* system = componentSystem())
        return &system->styleSheet();
    // A parent whose chain has no sheet is passed over, and the style name's client is asked next.
    if (const IStyleClient* parent = styleParent(); parent && parent->styleChain().sheet())
        return parent->styleChain().sheet();
    if (const IStyleClient* source = styleName_.client(); source && source->styleChain().sheet())
        return source->styleChain().sheet();
    platform::ui::ComponentSystem* application = platform::ui::ComponentSystem::application();
    return application ? &application->styleSheet() : nullptr;
}

std::vector<const platform::ui::StyleDeclaration*> StyleClient::classStyleDeclarations() const
{
    std::vector<const platform::ui::StyleDeclaration*> declarations;
    if (const platform::ui::StyleSheet* sheet = styleSheet())
        sheet->collect(styleTypes(), {}, {}, declarations);
    return declarations;
}

void StyleClient::regenerateStyleCache(bool recursive)
{
    styles_.build(*this, styleSheet());
    // Children made here are already part of the walk below, so they are regenerated in the same
    // call.
    stylesInitialized();
    // A framework text field that already takes its looks from a client shows them
    // anew.
    forEachChild(*this, [recursive](platform::ui::DisplayObject& child) {
        if (auto* client = dynamic_cast<IStyleClient*>(&child))
            client->regenerateStyleCache(recursive);
        else if (auto* field = dynamic_cast<platform::ui::StyleableTextField*>(&child); field && field->styleName())
            field->commitStyles();
    });
}

void StyleClient::styleChanged(std::string_view name)
{
    // "color" gives "colorChanged"; an empty name or "styleName" gives "allStylesChanged".
    std::string type =
        name.empty() || name == "styleName" ? std::string(ALL_STYLES_CHANGED) : std::string(name) + "Changed";
    if (!hasEventListener(type))
        return;
    platform::events::Event changed(type);
    dispatchEvent(changed);
}

void StyleClient::notifyStyleChangeInChildren(std::string_view name, bool recursive)
{
    forEachChildClient(*this, [name, recursive](IStyleClient& child) {
        child.styleChanged(name);
        child.notifyStyleChangeInChildren(name, recursive);
    });
}

void StyleClient::stylesInitialized()
{
    if (creationComplete_)
        return;
    // Set before createChildren, so that a call coming back here while the children are being made
    // does not make them twice.
    creationComplete_ = true;
    createChildren();
}

void StyleClient::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    // The base class settles the size first; drawing reads it back because an argument may be NaN.
    LightElement::setLayoutBoundsSize(width, height, postLayoutTransform);
    updateDisplayList(layoutWidth(), layoutHeight());
}

void StyleClient::updateDisplayList(double, double) {}

void StyleClient::invalidateDisplayList()
{
    if (isDrawableSize(layoutWidth(), layoutHeight()))
        updateDisplayList(layoutWidth(), layoutHeight());
}

void StyleClient::initialized()
{
    // Should this run again, the lookup is rebuilt but the children stay as they are.
    styles_.build(*this, styleSheet());
    stylesInitialized();
}

} // namespace tivora::core
