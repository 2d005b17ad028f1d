#pragma once

#include <QString>
#include <vector>

#include "platform/ui/TextFormat.h"

namespace tivora::platform::ui {

// Text with a format per range. Paragraphs are separated by '\n'; a paragraph's
// alignment, margins and spacing come from the format of its first character.
struct StyledText
{
    struct Run
    {
        int start;
        int length;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    QString text;
    // Back to back, covering the whole text.
    std::vector<Run> runs;

    bool operator==(const StyledText&) const = default;

    static StyledText plain(const QString& text, const TextFormat& format);
    // HTML as text fields take it (b, i, u, br, p with align, font with face, size in
    // pixels and color, a with href), each run's format laid over `base`. Nothing is
    // ever loaded: images and style sheets the text names are left out. Spaces and
    // line breaks of the source are kept.
    static StyledText fromHtml(const QString& html, const TextFormat& base);

    // Lays `format` over the characters from `begin` up to `end`.
    void applyFormat(const TextFormat& format, int begin, int end);
    // The format of the character at `index` (of the last one past the end).
    TextFormat formatAt(int index) const;
};

} // namespace tivora::platform::ui
