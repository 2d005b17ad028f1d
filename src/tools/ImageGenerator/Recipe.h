#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivora::tools {

// One layer of a recipe: "rect(fill=steel, radius=8)" is the kind "rect" with the named
// values fill and radius; "glyph(check, paper)" has two values by position.
struct RecipeLayer
{
    std::string kind;
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> named;
};

// A recipe's layers, bottom first: layers are joined by " + ". None, with the reason in
// `error`, when the text is not of that form.
std::optional<std::vector<RecipeLayer>> parseRecipe(std::string_view text, std::string& error);

} // namespace tivora::tools
