/*
 * Converts the written values of a layer into colours, scaled lengths and rectangles. Reads by
 * name go through named() and reads by position through word(), and both note what was asked for.
 * A failed read does not stop the caller: it yields none or the fallback, and fail() keeps the
 * first reason. failure() compares the layer with what was asked, so it has to come after all the
 * reads. The layer and the palette are held by reference and must outlive this object.
 */
#include "tools/ImageGenerator/RecipeValues.h"

#include <charconv>
#include <cmath>

namespace tivora::tools {

RecipeValues::RecipeValues(const RecipeLayer& layer, const Palette& palette, double scale)
    : layer_(layer), palette_(palette), scale_(scale)
{}

// Does not count as asking: a value that is only tested here and never read is still reported by
// failure().
bool RecipeValues::has(const std::string& name) const
{
    return layer_.named.contains(name);
}

std::optional<std::string> RecipeValues::word(size_t position)
{
    // Noted before the range check, as the highest place asked for plus one, so failure() can tell
    // surplus values from used ones.
    positionsAsked_ = std::max(positionsAsked_, position + 1);
    if (position >= layer_.positional.size()) {
        fail(layer_.kind + " needs a value in place " + std::to_string(position + 1));
        return std::nullopt;
    }
    return layer_.positional[position];
}

std::optional<QColor> RecipeValues::colourAt(size_t position)
{
    return colourOf(word(position));
}

std::optional<QColor> RecipeValues::colour(const std::string& name)
{
    return colourOf(named(name));
}

std::optional<QColor> RecipeValues::colourOf(const std::optional<std::string>& written)
{
    if (!written)
        return std::nullopt;
    std::optional<QColor> colour = palette_.colourOf(*written);
    if (!colour)
        fail("\"" + *written + "\" is not a colour of the palette");
    return colour;
}

std::string RecipeValues::text(const std::string& name, const std::string& otherwise)
{
    return named(name).value_or(otherwise);
}

double RecipeValues::number(const std::string& name, double otherwise)
{
    std::optional<std::string> value = named(name);
    if (!value)
        return otherwise;
    double number = 0;
    auto [stop, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    // The whole text must be used up, so "12px" fails. from_chars also accepts "inf" and "nan",
    // which isfinite turns away.
    if (error != std::errc() || stop != value->data() + value->size() || !std::isfinite(number)) {
        fail(name + " must be a number, not \"" + *value + "\"");
        return otherwise;
    }
    return number;
}

int RecipeValues::length(const std::string& name, double otherwise)
{
    // The fallback is scaled like a written value: 5 at scale 1.5 is 7.5 and becomes 8.
    return static_cast<int>(std::lround(number(name, otherwise) * scale_));
}

int RecipeValues::lineWidth(const std::string& name, double otherwise)
{
    return std::max(1, length(name, otherwise));
}

QRect RecipeValues::area(const QRect& box)
{
    int inset = length("inset", 0);
    // `inset` is already scaled, so it is chosen here and not passed as the fallback of length,
    // which would scale it a second time.
    int left = has("left") ? length("left", 0) : inset;
    int top = has("top") ? length("top", 0) : inset;
    int right = has("right") ? length("right", 0) : inset;
    int bottom = has("bottom") ? length("bottom", 0) : inset;
    QRect inner = box.adjusted(left, top, -right, -bottom);
    int width = has("w") ? length("w", 0) : inner.width();
    int height = has("h") ? length("h", 0) : inner.height();
    // A written x counts from the box, not from the inset area. Without it the rectangle is
    // centred in that area: a box 40 wide from 0 with inset 4 and w 10, at scale 1, gives 4 + (32
    // - 10) / 2 = 15.
    int x = has("x") ? box.left() + length("x", 0) : inner.left() + (inner.width() - width) / 2;
    int y = has("y") ? box.top() + length("y", 0) : inner.top() + (inner.height() - height) / 2;
    return QRect(x, y, width, height);
}

std::optional<std::string> RecipeValues::failure() const
{
    if (failure_)
        return failure_;
    for (const auto& [name, value] : layer_.named)
        if (!asked_.contains(name))
            return layer_.kind + " has no value \"" + name + "\"";
    if (layer_.positional.size() > positionsAsked_)
        return layer_.kind + " takes " + std::to_string(positionsAsked_) + " values by position, not " +
               std::to_string(layer_.positional.size());
    return std::nullopt;
}

std::optional<std::string> RecipeValues::named(const std::string& name)
{
    asked_.insert(name);
    auto value = layer_.named.find(name);
    if (value == layer_.named.end())
        return std::nullopt;
    return value->second;
}

void RecipeValues::fail(const std::string& why)
{
    if (!failure_)
        failure_ = why;
}

} // namespace tivora::tools
