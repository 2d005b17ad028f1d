#pragma once

#include <QRgb>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/ui/styles/ClassReference.h"

namespace tivora::platform::ui {

// One value of a style: undefined (no declaration sets it), null (a declaration sets
// nothing, on purpose), a number, a colour, a boolean, a text ("none" is a text like
// any other), an array of values, or a class reference. Copies are cheap: arrays and
// class references are shared.
class StyleValue
{
public:
    enum class Kind { Undefined, Null, Number, Color, Boolean, Text, Array, Class };

    StyleValue() = default;
    StyleValue(double number) : value_(number) {}
    StyleValue(int number) : value_(static_cast<double>(number)) {}
    StyleValue(bool flag) : value_(flag) {}
    StyleValue(QString text) : value_(std::move(text)) {}
    StyleValue(const char* text) : value_(QString::fromUtf8(text)) {}
    StyleValue(std::vector<StyleValue> array);
    StyleValue(ClassReference reference);

    static StyleValue null();
    static StyleValue rgb(QRgb rgb);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    // Undefined or null: what a default stands in for.
    bool isMissing() const { return isUndefined() || isNull(); }

    // Each reads its own kind; a colour also reads as a number and a number as a
    // colour. Anything else gives the fallback.
    double number(double fallback = 0) const;
    QRgb color(QRgb fallback = 0) const;
    bool boolean(bool fallback = false) const;
    QString text(const QString& fallback = {}) const;
    // Empty for anything but an array.
    const std::vector<StyleValue>& array() const;
    // None for anything but a class reference.
    const ClassReference* classReference() const;

    bool operator==(const StyleValue& other) const;

private:
    struct Undefined
    {
        bool operator==(const Undefined&) const = default;
    };
    struct Null
    {
        bool operator==(const Null&) const = default;
    };
    struct Color
    {
        QRgb rgb;
        bool operator==(const Color&) const = default;
    };
    using Array = std::shared_ptr<const std::vector<StyleValue>>;
    using Class = std::shared_ptr<const ClassReference>;

    std::variant<Undefined, Null, double, Color, bool, QString, Array, Class> value_;
};

} // namespace tivora::platform::ui
