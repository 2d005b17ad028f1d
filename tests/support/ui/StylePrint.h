/*
 * Writes a style value as short text, one form for each kind; it stands in the value's own
 * namespace so that googletest finds it by argument-dependent lookup.
 */
#pragma once

#include <ostream>

#include "platform/ui/styles/StyleValue.h"

namespace tivora::platform::ui {

// How test failures show a style value.
inline void PrintTo(const StyleValue& value, std::ostream* out)
{
    switch (value.kind()) {
    case StyleValue::Kind::Undefined:
        *out << "undefined";
        break;
    case StyleValue::Kind::Null:
        *out << "null";
        break;
    case StyleValue::Kind::Number:
        *out << value.number();
        break;
    // A stream stays in hex until told otherwise, so decimal is put back for whatever the test
    // prints next.
    case StyleValue::Kind::Color:
        *out << "colour 0x" << std::hex << value.color() << std::dec;
        break;
    case StyleValue::Kind::Boolean:
        *out << (value.boolean() ? "true" : "false");
        break;
    case StyleValue::Kind::Text:
        *out << '"' << value.text().toStdString() << '"';
        break;
    // Only the length is shown, so two different arrays of equal size read alike.
    case StyleValue::Kind::Array:
        *out << "array of " << value.array().size();
        break;
    case StyleValue::Kind::Class:
        *out << "class " << value.classReference()->name();
        break;
    }
}

} // namespace tivora::platform::ui
