/*
 * Reads the palette and the manifest, paints each manifest entry, saves it as a PNG and finally
 * writes the resource file that lists the pictures. The first failure ends the run, with its
 * reason in the outcome and the count of pictures written so far.
 */
#include "tools/ImageGenerator/ImageSetWriter.h"

#include <cmath>
#include <fstream>

#include "tools/ImageGenerator/GlyphLibrary.h"
#include "tools/ImageGenerator/Manifest.h"
#include "tools/ImageGenerator/Palette.h"
#include "tools/ImageGenerator/PicturePainter.h"

namespace tivora::tools {

namespace {

bool writeResources(const Manifest& manifest, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (const ManifestEntry& entry : manifest.entries())
        out << "  <file>" << entry.fileName() << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    // Flushing first brings out a write error that the buffer still hides, so that the stream's
    // state covers the whole file.
    return static_cast<bool>(out.flush());
}

} // namespace

ImageSetSources ImageSetSources::in(const std::filesystem::path& folder)
{
    return {folder / "manifest.tsv", folder / "palette.tsv", folder / "glyphs"};
}

ImageSetOutcome writeImageSet(const ImageSetSources& sources, const std::filesystem::path& output)
{
    ImageSetOutcome outcome;
    // The reason for a failed read goes straight into `outcome.error`, so the early returns need
    // no message of their own.
    std::optional<Palette> palette = Palette::read(sources.palette, outcome.error);
    if (!palette)
        return outcome;
    std::optional<Manifest> manifest = Manifest::read(sources.manifest, outcome.error);
    if (!manifest)
        return outcome;
    // One library serves the whole run, so a glyph used by many pictures is loaded once.
    GlyphLibrary glyphs(sources.glyphs);
    PicturePainter painter(*palette, glyphs);
    std::error_code failed;
    for (const ManifestEntry& entry : manifest->entries()) {
        std::string why;
        std::optional<QImage> picture = painter.paint(entry, why);
        std::filesystem::path file = output / entry.fileName();
        if (picture) {
            // The file says the density it is drawn for, whatever machine drew it.
            int dotsPerMeter = static_cast<int>(std::lround(entry.density.value_or(160) / 0.0254));
            // At 160 DPI this is 160 / 0.0254 = 6299.2, stored as 6299 dots a metre; 240 DPI gives
            // 9449.
            picture->setDotsPerMeterX(dotsPerMeter);
            picture->setDotsPerMeterY(dotsPerMeter);
            // The error code is not looked at: without its folder the save below fails and reports
            // the file.
            std::filesystem::create_directories(file.parent_path(), failed);
            if (!picture->save(QString::fromStdString(file.string()), "PNG"))
                why = "cannot write " + file.string();
        }
        if (!why.empty()) {
            outcome.error = sources.manifest.filename().string() + ":" + std::to_string(entry.line) + ": " +
                            entry.name + ": " + why;
            return outcome;
        }
        ++outcome.written;
    }
    // Comes last, so the list is written only after every picture it names has been saved.
    if (!writeResources(*manifest, output / IMAGE_SET_RESOURCES))
        outcome.error = "cannot write " + (output / IMAGE_SET_RESOURCES).string();
    return outcome;
}

} // namespace tivora::tools
