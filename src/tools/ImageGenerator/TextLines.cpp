/*
 * Small text readers that the parsers build on. contentLines cuts its text with splitOn and tests
 * each line with trimmed. The pieces these return are views into the caller's text, which must
 * stay alive and unchanged while they are used.
 */
#include "tools/ImageGenerator/TextLines.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tivora::tools {

std::vector<TextLine> contentLines(std::string_view text)
{
    std::vector<TextLine> lines;
    int number = 0;
    for (std::string_view line : splitOn(text, '\n')) {
        // Counted before any line is skipped, so the number matches the place in the file.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (trimmed(line).empty() || line.front() == '#')
            continue;
        // The line is kept untrimmed, as leading or trailing tabs can mark empty columns.
        lines.push_back({number, line});
    }
    return lines;
}

std::vector<std::string_view> splitOn(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // Empty parts are kept: "a,,b" gives three parts, and empty text gives one empty part.
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string_view trimmed(std::string_view text)
{
    const char* blanks = " \t";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes a leading minus but no plus or blank, and a number too large for int is an
    // error, so it gives none.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::string> readFile(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    if (!input)
        return std::nullopt;
    std::ostringstream content;
    content << input.rdbuf();
    return content.str();
}

} // namespace tivora::tools
