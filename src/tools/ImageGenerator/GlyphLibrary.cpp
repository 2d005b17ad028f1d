/*
 * Turns a glyph name into an SVG renderer and keeps the result under that name. The library owns
 * the renderers, so a pointer it gave out is valid while the library lives.
 */
#include "tools/ImageGenerator/GlyphLibrary.h"

#include <QByteArray>

#include "tools/ImageGenerator/TextLines.h"

namespace tivora::tools {

GlyphLibrary::GlyphLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

GlyphLibrary::~GlyphLibrary() = default;

QSvgRenderer* GlyphLibrary::find(const std::string& name)
{
    auto known = loaded_.find(name);
    if (known != loaded_.end())
        return known->second.get();
    // Stays null for an unusable name or file; that null is stored too, so the file is not tried
    // again.
    std::unique_ptr<QSvgRenderer> renderer;
    // A name is a plain word, so that it cannot reach outside the glyph folder.
    bool plain = !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    if (std::optional<std::string> text = plain ? readFile(fileOf(name)) : std::nullopt) {
        renderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(*text));
        // An empty viewBox is refused because the painter divides by its sides.
        if (!renderer->isValid() || renderer->viewBoxF().isEmpty())
            renderer.reset();
    }
    return loaded_.emplace(name, std::move(renderer)).first->second.get();
}

std::filesystem::path GlyphLibrary::fileOf(const std::string& name) const
{
    return folder_ / (name + ".svg");
}

} // namespace tivora::tools
