#pragma once

#include <QRgb>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/ui/TextField.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/styles/StyleSource.h"

namespace tivora::core {

// The labels of the light components: plain text fields styled from a style source
// (a style client of either family, a raw style object, or a declaration of the
// style sheet), texts cut short with "...", and small helpers for formats and
// colours. Cuts count and cut whole characters as the reader sees them (grapheme
// clusters), so a cut never splits a surrogate pair or a combining sequence.
class TextUtil
{
public:
    // What a text field adds to the height of its text.
    static constexpr int TEXTFIELD_MARGINS = 4;

    // Cuts the field's text to fit `width`: the first characters of the uncut text
    // followed by "...", as many as fit, starting from an estimate by the average
    // character width less 3 and going down one at a time; "..." alone stays even
    // when it is wider. True when it cut, false when the text fitted.
    static bool adjustTextSize(platform::ui::TextField& field, int width);
    // The characters before the start of `line` less the last 4 of them, followed by
    // "..." ("..." alone when there are no more than 4); a line the field does not
    // have leaves the text as it is.
    static void adjustMultilineTextSize(platform::ui::TextField& field, int line);

    // A field whose default format is read from `source` (none: the formats'
    // defaults), drawn with embedded fonts when its font is embedded, selectable as
    // asked, sizing itself as asked; "textDropShadow" true gives a small shadow
    // (distance 2, 45 degrees, black, alpha 0.3, blur 2 x 2), an array the shadow
    // those values describe, anything else none.
    static std::unique_ptr<platform::ui::TextField>
    createSimpleTextField(const platform::ui::StyleSource* source, bool selectable = false,
                          platform::ui::TextField::AutoSize autoSize = platform::ui::TextField::AutoSize::Left,
                          bool full = false);

    // A style source as it stands.
    static const platform::ui::StyleSource* getStyleClient(const platform::ui::StyleSource& source) { return &source; }
    // The application's style sheet's class selector "." + name; none when the sheet
    // does not declare it.
    static const platform::ui::StyleSource* getStyleClient(std::string_view styleName);
    // Any other object: the declaration named by its class's qualified name, its
    // namespaces joined by "." ("tivora.components.Label").
    template <typename T>
    requires(!std::is_convertible_v<const T&, const platform::ui::StyleSource&> &&
             !std::is_convertible_v<const T&, std::string_view>) static const
        platform::ui::StyleSource* getStyleClient(const T& object)
    {
        return declarationNamed(qualifiedName(typeid(object)));
    }
    static std::string qualifiedName(const std::type_info& type);

    // The text styles of `source`: always bold ("fontWeight" "bold"), italic
    // ("fontStyle" "italic"), the font (the first available of "fontFamily", after
    // bold and italic are known), and the colour, size and leading it sets; with
    // `full` also alignment ("start" left, "end" right), margins, indents, spacing,
    // bullet, underline and kerning ("auto" and "on" on, "default" and "off" off).
    static platform::ui::TextFormat readTextFormat(const platform::ui::StyleSource& source, bool full = false);
    // The alignment, bold, colour, italic, font, size and leading of `format`; with
    // `full` every other field too.
    static platform::ui::TextFormat cloneTextFormat(const platform::ui::TextFormat& format, bool full = false);
    // Sets the text colour only when it differs, so an unchanged row redraws nothing.
    static void changeColor(platform::ui::TextField& field, QRgb color);

private:
    static const platform::ui::StyleSource* declarationNamed(const std::string& selector);
    // Where a cut of the field's text, whose characters end at `ends`, most likely
    // falls, read from its current layout: at most `estimate` characters.
    static int likelyCut(const platform::ui::TextField& field, const std::vector<int>& ends, int estimate, int width);
};

} // namespace tivora::core
