#pragma once

#include <QRgb>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleValue.h"

namespace tivora::ui {
class ImageClassRef;
} // namespace tivora::ui

namespace tivora::styles {

class IStyle;

// The table of a style class's public fields by name, made once per class and
// chained to its base class's table: a name the class does not declare is looked up
// in its base's. A field reads as a style value by its type: a number (int, double),
// a colour (QRgb, unsigned), a boolean, a text, an array (of ints or numbers), a
// class reference (none: undefined), or a style value as it stands.
//
//     const StyleFields& ButtonStyles::fields()
//     {
//         static const StyleFields table({StyleFields::field("gap", &ButtonStyles::gap), ...},
//                                        &ComponentStyles::fields());
//         return table;
//     }
class StyleFields
{
public:
    struct Field
    {
        std::string name;
        std::function<platform::ui::StyleValue(const IStyle&)> read;
    };

    StyleFields(std::initializer_list<Field> fields, const StyleFields* base = nullptr);

    template <typename T, typename M> static Field field(std::string name, M T::*member)
    {
        return {std::move(name),
                [member](const IStyle& style) { return valueOf(static_cast<const T&>(style).*member); }};
    }

    // Undefined when neither this table nor a base's has the name.
    platform::ui::StyleValue read(const IStyle& style, std::string_view name) const;

    static platform::ui::StyleValue valueOf(const platform::ui::StyleValue& value) { return value; }
    static platform::ui::StyleValue valueOf(bool value) { return value; }
    static platform::ui::StyleValue valueOf(int value) { return value; }
    static platform::ui::StyleValue valueOf(double value) { return value; }
    static platform::ui::StyleValue valueOf(unsigned int rgb) { return platform::ui::StyleValue::rgb(rgb); }
    static platform::ui::StyleValue valueOf(const QString& text) { return text; }
    static platform::ui::StyleValue valueOf(const std::string& text) { return QString::fromStdString(text); }
    static platform::ui::StyleValue valueOf(const std::vector<int>& numbers);
    static platform::ui::StyleValue valueOf(const std::vector<double>& numbers);
    static platform::ui::StyleValue valueOf(const platform::ui::ClassReference& reference) { return reference; }
    static platform::ui::StyleValue valueOf(const std::optional<platform::ui::ClassReference>& reference);
    static platform::ui::StyleValue valueOf(const std::optional<std::vector<int>>& numbers);
    static platform::ui::StyleValue valueOf(const ui::ImageClassRef* picture);

private:
    std::vector<Field> fields_;
    const StyleFields* base_;
};

} // namespace tivora::styles
