/*
 * Builds a node that owns its children; chain and client come later.
 */
#include "navigators/NavigatorSection.h"

namespace tivora::navigators {

NavigatorSection::NavigatorSection(std::string name, Children children)
    : name_(std::move(name)), children_(std::move(children))
{}

} // namespace tivora::navigators
