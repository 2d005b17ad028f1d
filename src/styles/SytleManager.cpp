/*
 * Stores style objects in one map shared by the whole app and finds them by name or class.
 */
#include "styles/SytleManager.h"

#include <map>
#include <typeinfo>

#include "core/Component.h"

namespace tivora::styles {

namespace {

std::map<SytleManager::Key, std::shared_ptr<IStyle>>& styles()
{
    // Made on first use, so registration works even during static initialization.
    static std::map<SytleManager::Key, std::shared_ptr<IStyle>> registered;
    return registered;
}

} // namespace

void SytleManager::addCSSStyleDeclaration(const Key& key, std::shared_ptr<IStyle> style)
{
    styles()[key] = std::move(style);
}

std::shared_ptr<IStyle> SytleManager::getCSSStyleDeclaration(const Key& key)
{
    auto found = styles().find(key);
    return found == styles().end() ? nullptr : found->second;
}

std::shared_ptr<IStyle> SytleManager::getCSSStyleDeclaration(const core::Component& component)
{
    // An empty name still counts as a name and is looked up as such; only an absent one leads to
    // the class.
    if (const std::optional<std::string>& name = component.styleName())
        return getCSSStyleDeclaration(Key(*name));
    return getCSSStyleDeclaration(Key(std::type_index(typeid(component))));
}

} // namespace tivora::styles
