/*
 * Turns a loosely typed value into display text by trying one exact type after another; the first
 * match decides, and anything else gives an empty string.
 */
#include "platform/ui/components/ItemList.h"

#include <string>

namespace tivora::platform::ui {

QString textOf(const std::any& value)
{
    if (const auto* text = std::any_cast<QString>(&value))
        return *text;
    if (const auto* text = std::any_cast<std::string>(&value))
        return QString::fromStdString(*text);
    if (const auto* text = std::any_cast<const char*>(&value))
        return QString::fromUtf8(*text);
    // The cast matches exact types, without conversions: a bool is not caught here, and a long or
    // float falls through to the empty result.
    if (const auto* number = std::any_cast<int>(&value))
        return QString::number(*number);
    if (const auto* number = std::any_cast<double>(&value))
        return QString::number(*number);
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

} // namespace tivora::platform::ui
