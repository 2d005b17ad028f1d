#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivora::tools {

// The helpers the generator's readers share: the content lines of a tab-separated file
// (blank lines and lines starting with "#" left out), with their line numbers.
struct TextLine
{
    int number;
    std::string_view text;
};

std::vector<TextLine> contentLines(std::string_view text);
std::vector<std::string_view> splitOn(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);
// A whole decimal number, sign allowed; none for anything else.
std::optional<int> wholeNumber(std::string_view text);
std::optional<std::string> readFile(const std::filesystem::path& file);

// The file read and parsed by `parse(text, error)`; on a failure none, and the reason,
// led by the file's name, in `error`.
template <typename Parse>
auto readAndParse(const std::filesystem::path& file, std::string& error, Parse parse) -> decltype(parse("", error))
{
    std::optional<std::string> text = readFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto parsed = parse(*text, error);
    if (!parsed)
        error = file.filename().string() + ": " + error;
    return parsed;
}

} // namespace tivora::tools
