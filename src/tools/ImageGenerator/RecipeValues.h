#pragma once

#include <QColor>
#include <QRect>
#include <optional>
#include <set>
#include <string>

#include "tools/ImageGenerator/Palette.h"
#include "tools/ImageGenerator/Recipe.h"

namespace tivora::tools {

// Reads the values of one recipe layer at one scale, and remembers the first value it
// could not read; `unused` then names a value no reader asked for, so that a misspelt
// name fails instead of being ignored.
class RecipeValues
{
public:
    RecipeValues(const RecipeLayer& layer, const Palette& palette, double scale);

    bool has(const std::string& name) const;
    // The value by position, as text.
    std::optional<std::string> word(size_t position);
    std::optional<QColor> colourAt(size_t position);
    std::optional<QColor> colour(const std::string& name);
    std::string text(const std::string& name, const std::string& otherwise);
    // A length at 160 DPI, scaled and rounded; `lineWidth` is at least 1.
    int length(const std::string& name, double otherwise);
    int lineWidth(const std::string& name, double otherwise);
    double number(const std::string& name, double otherwise);
    // The rectangle the geometry values give inside `box`: "inset" on every side, or
    // "left", "top", "right", "bottom" one side each; "w" and "h" give the size, placed at
    // "x", "y" or centred.
    QRect area(const QRect& box);

    // The first failure: a value that was not readable, or one no reader asked for.
    std::optional<std::string> failure() const;

private:
    std::optional<std::string> named(const std::string& name);
    std::optional<QColor> colourOf(const std::optional<std::string>& written);
    void fail(const std::string& why);

    const RecipeLayer& layer_;
    const Palette& palette_;
    double scale_;
    std::set<std::string> asked_;
    size_t positionsAsked_ = 0;
    std::optional<std::string> failure_;
};

} // namespace tivora::tools
