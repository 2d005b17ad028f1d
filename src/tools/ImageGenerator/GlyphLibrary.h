#pragma once

#include <QSvgRenderer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace tivora::tools {

// The SVG glyphs of assets/images/glyphs, one file a glyph, drawn in black on a viewBox
// of pixels at 160 DPI. Each file is read once, when a recipe first names it.
class GlyphLibrary
{
public:
    explicit GlyphLibrary(std::filesystem::path folder);
    GlyphLibrary(const GlyphLibrary&) = delete;
    GlyphLibrary& operator=(const GlyphLibrary&) = delete;
    ~GlyphLibrary();

    // The glyph of that name; null when there is no such file or it is not SVG.
    QSvgRenderer* find(const std::string& name);
    std::filesystem::path fileOf(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<QSvgRenderer>, std::less<>> loaded_;
};

} // namespace tivora::tools
