/*
 * Reads a style object's fields by name as style values. read() finds the field in the chain of
 * tables and calls its stored function, which fetches the member and converts it with the valueOf
 * overload for its type. An empty optional or a null picture gives undefined.
 */
#include "styles/StyleFields.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

using platform::ui::StyleValue;

// Keeps only a pointer to the base table, which must outlive this one.
StyleFields::StyleFields(std::initializer_list<Field> fields, const StyleFields* base) : fields_(fields), base_(base) {}

StyleValue StyleFields::read(const IStyle& style, std::string_view name) const
{
    // The class's own table comes first, so a name declared in both hides the base's field.
    for (const StyleFields* table = this; table; table = table->base_)
        for (const Field& field : table->fields_)
            if (field.name == name)
                return field.read(style);
    return {};
}

StyleValue StyleFields::valueOf(const std::vector<int>& numbers)
{
    // Converts number by number; an empty list gives an empty array, not undefined.
    return std::vector<StyleValue>(numbers.begin(), numbers.end());
}

StyleValue StyleFields::valueOf(const std::vector<double>& numbers)
{
    return std::vector<StyleValue>(numbers.begin(), numbers.end());
}

StyleValue StyleFields::valueOf(const std::optional<platform::ui::ClassReference>& reference)
{
    return reference ? StyleValue(*reference) : StyleValue();
}

StyleValue StyleFields::valueOf(const std::optional<std::vector<int>>& numbers)
{
    return numbers ? valueOf(*numbers) : StyleValue();
}

StyleValue StyleFields::valueOf(const ui::ImageClassRef* picture)
{
    return picture ? StyleAssets::styleValueOf(*picture) : StyleValue();
}

} // namespace tivora::styles
