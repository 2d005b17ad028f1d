/*
 * Gives the picture tests their shared data: the sources under TIVORA_IMAGES_DIR and the compiled
 * pictures that belong to manifest entries. A source is parsed on its first use and kept for the
 * rest of the run.
 */
#include "tools/ImageGenerator/ImageSetFixture.h"

#include <stdexcept>

#include "platform/ui/EmbeddedPictures.h"

namespace tivora::testing::images {

namespace pictures = platform::ui::EmbeddedPictures;

std::filesystem::path imagesFolder()
{
    return TIVORA_IMAGES_DIR;
}

namespace {

// A source the tests cannot do without: one that does not read fails the test at once.
template <typename T> T readSource(const char* file)
{
    std::string error;
    std::optional<T> source = T::read(imagesFolder() / file, error);
    if (!source)
        throw std::runtime_error(error);
    return *source;
}

} // namespace

const tools::Manifest& sourceManifest()
{
    // If the read throws, the static stays uninitialised and the next call tries again.
    static const tools::Manifest MANIFEST = readSource<tools::Manifest>("manifest.tsv");
    return MANIFEST;
}

const tools::Palette& sourcePalette()
{
    static const tools::Palette PALETTE = readSource<tools::Palette>("palette.tsv");
    return PALETTE;
}

QImage builtPicture(const tools::ManifestEntry& entry)
{
    switch (entry.set) {
    case tools::PictureSet::Style:
        return pictures::styleAsset(entry.name);
    case tools::PictureSet::Splash:
        // Without a density this asks for 0, which has no splash, so the picture is null.
        return pictures::splash(entry.density.value_or(0));
    default:
        return pictures::sheetImage(entry.name);
    }
}

} // namespace tivora::testing::images
