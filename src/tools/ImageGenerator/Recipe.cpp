/*
 * Turns the text of a recipe into a list of layers, in the order written. parseRecipe cuts the
 * text at each " + " and hands every part to layerOf, which checks the kind and sorts the values
 * between parentheses into positional and named ones. The first part that fails ends the parse,
 * and its reason is what the caller gets.
 */
#include "tools/ImageGenerator/Recipe.h"

#include "tools/ImageGenerator/TextLines.h"

namespace tivora::tools {

namespace {

// A word is made of lower-case ASCII letters, digits and underscores, so "Rect" or "my-key" is
// refused.
bool isWord(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

std::optional<RecipeLayer> layerOf(std::string_view text, std::string& error)
{
    RecipeLayer layer;
    size_t open = text.find('(');
    // Without a parenthesis `open` is npos and substr takes the whole text, so a bare "mirror" is
    // a kind by itself.
    layer.kind = std::string(trimmed(text.substr(0, open)));
    if (!isWord(layer.kind)) {
        error = "\"" + std::string(text) + "\" does not start with a layer kind";
        return std::nullopt;
    }
    if (open == std::string_view::npos)
        return layer;
    if (text.back() != ')') {
        error = "the layer \"" + std::string(text) + "\" does not end with \")\"";
        return std::nullopt;
    }
    // Leaves out both parentheses: in "rect(fill=steel)" open is 4 and the size 16, so the 10
    // characters from index 5 remain.
    std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    if (trimmed(inside).empty())
        return layer;
    for (std::string_view part : splitOn(inside, ',')) {
        part = trimmed(part);
        size_t equals = part.find('=');
        std::string_view value = trimmed(equals == std::string_view::npos ? part : part.substr(equals + 1));
        if (value.empty()) {
            error = "an empty value in \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        if (equals == std::string_view::npos) {
            if (!layer.named.empty()) {
                error = "a value by position after a named one in \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            layer.positional.emplace_back(value);
            continue;
        }
        std::string key(trimmed(part.substr(0, equals)));
        // emplace refuses a key that is already there, which is how a repeated name is found.
        if (!isWord(key) || !layer.named.emplace(key, value).second) {
            error = "the name \"" + key + "\" in \"" + std::string(text) + "\" is not a word or is given twice";
            return std::nullopt;
        }
    }
    return layer;
}

} // namespace

std::optional<std::vector<RecipeLayer>> parseRecipe(std::string_view text, std::string& error)
{
    std::vector<RecipeLayer> layers;
    size_t start = 0;
    while (start <= text.size()) {
        size_t plus = text.find(" + ", start);
        std::string_view part = trimmed(text.substr(start, plus == std::string_view::npos ? plus : plus - start));
        std::optional<RecipeLayer> layer = layerOf(part, error);
        if (!layer)
            return std::nullopt;
        layers.push_back(std::move(*layer));
        if (plus == std::string_view::npos)
            break;
        // A separator at the very end still gives one more round with an empty part, which layerOf
        // refuses; empty text fails the same way.
        start = plus + 3;
    }
    return layers;
}

} // namespace tivora::tools
