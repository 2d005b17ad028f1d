/*
 * Builds style values and reads them back leniently: each reader checks which alternative the
 * variant holds and falls back instead of failing when the kind does not fit. Numbers and colours
 * convert into each other on reading, but equality keeps them apart. Arrays and class references
 * sit behind shared pointers to const data, so copies share their contents.
 */
#include "platform/ui/styles/StyleValue.h"

namespace tivora::platform::ui {

StyleValue::StyleValue(std::vector<StyleValue> array)
    : value_(std::make_shared<const std::vector<StyleValue>>(std::move(array)))
{}

StyleValue::StyleValue(ClassReference reference) : value_(std::make_shared<const ClassReference>(std::move(reference)))
{}

StyleValue StyleValue::null()
{
    StyleValue value;
    value.value_ = Null{};
    return value;
}

StyleValue StyleValue::rgb(QRgb rgb)
{
    StyleValue value;
    value.value_ = Color{rgb};
    return value;
}

double StyleValue::number(double fallback) const
{
    if (const double* number = std::get_if<double>(&value_))
        return *number;
    // The packed colour is read as a plain integer: rgb(0x0000FF) gives 255.
    if (const Color* color = std::get_if<Color>(&value_))
        return color->rgb;
    return fallback;
}

QRgb StyleValue::color(QRgb fallback) const
{
    if (const Color* color = std::get_if<Color>(&value_))
        return color->rgb;
    if (const double* number = std::get_if<double>(&value_))
        return static_cast<QRgb>(*number);
    return fallback;
}

bool StyleValue::boolean(bool fallback) const
{
    const bool* flag = std::get_if<bool>(&value_);
    return flag ? *flag : fallback;
}

QString StyleValue::text(const QString& fallback) const
{
    const QString* text = std::get_if<QString>(&value_);
    return text ? *text : fallback;
}

const std::vector<StyleValue>& StyleValue::array() const
{
    // A static, so the reference returned for a value that is no array stays valid after the call.
    static const std::vector<StyleValue> none;
    const Array* array = std::get_if<Array>(&value_);
    return array ? **array : none;
}

const ClassReference* StyleValue::classReference() const
{
    const Class* reference = std::get_if<Class>(&value_);
    return reference ? reference->get() : nullptr;
}

bool StyleValue::operator==(const StyleValue& other) const
{
    if (kind() != other.kind())
        return false;
    // Arrays and class references are compared by content; the variant's own comparison would
    // compare the pointers and call two separately built arrays of 1 and 2 different.
    switch (kind()) {
    case Kind::Array:
        return array() == other.array();
    case Kind::Class:
        return *classReference() == *other.classReference();
    default:
        return value_ == other.value_;
    }
}

} // namespace tivora::platform::ui
