/*
 * Turns a client's text styles into a text format, asking getStyle once for each name. Each value
 * is checked by kind before its field is set, so a style of the wrong kind counts as one not set.
 * Unset fields therefore stay distinct from fields set to false or 0.
 */
#include "platform/ui/styles/TextStyles.h"

#include "platform/ui/styles/IStyleClient.h"

namespace tivora::platform::ui {

namespace {

// Stricter than StyleValue::number(): a colour or a missing value gives none, not its packed
// integer or 0.
std::optional<double> numberOf(const StyleValue& value)
{
    if (value.kind() == StyleValue::Kind::Number)
        return value.number();
    return std::nullopt;
}

} // namespace

std::optional<TextAlign> textAlignOf(const QString& text)
{
    if (text == "left" || text == "start")
        return TextAlign::Left;
    if (text == "right" || text == "end")
        return TextAlign::Right;
    if (text == "center")
        return TextAlign::Center;
    if (text == "justify")
        return TextAlign::Justify;
    return std::nullopt;
}

TextFormat textFormatOf(const IStyleClient& client)
{
    TextFormat format;
    if (StyleValue family = client.getStyle("fontFamily"); family.kind() == StyleValue::Kind::Text)
        format.font = family.text();
    format.size = numberOf(client.getStyle("fontSize"));
    // The mask keeps red, green and blue and drops the alpha bits: 0xFF336699 becomes 0x336699.
    if (StyleValue color = client.getStyle("color");
        color.kind() == StyleValue::Kind::Color || color.kind() == StyleValue::Kind::Number)
        format.color = color.color() & 0xFFFFFF;
    // Any text but "bold" sets false, which differs from leaving the field unset.
    if (StyleValue weight = client.getStyle("fontWeight"); weight.kind() == StyleValue::Kind::Text)
        format.bold = weight.text() == "bold";
    if (StyleValue style = client.getStyle("fontStyle"); style.kind() == StyleValue::Kind::Text)
        format.italic = style.text() == "italic";
    format.align = textAlignOf(client.getStyle("textAlign").text());
    format.leading = numberOf(client.getStyle("leading"));
    format.letterSpacing = numberOf(client.getStyle("letterSpacing"));
    // At most one side can be true, as each reader gives its fallback for the other's kind: true
    // and "on" turn kerning on, "off" turns it off.
    if (StyleValue kerning = client.getStyle("kerning"); !kerning.isMissing())
        format.kerning = kerning.boolean() || kerning.text() == "on";
    if (StyleValue decoration = client.getStyle("textDecoration"); decoration.kind() == StyleValue::Kind::Text)
        format.underline = decoration.text() == "underline";
    format.indent = numberOf(client.getStyle("textIndent"));
    return format;
}

} // namespace tivora::platform::ui
