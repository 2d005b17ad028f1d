#include "tools/ImageGenerator/ImageSetFixture.h"

#include <stdexcept>

#include "platform/ui/EmbeddedPictures.h"

namespace tivora::testing::images {

namespace pictures = platform::ui::EmbeddedPictures;

std::filesystem::path imagesFolder()
{
    return TIVORA_IMAGES_DIR;
}

const tools::Manifest& sourceManifest()
{
    static const tools::Manifest MANIFEST = [] {
        std::string error;
        std::optional<tools::Manifest> manifest = tools::Manifest::read(imagesFolder() / "manifest.tsv", error);
        if (!manifest)
            throw std::runtime_error(error);
        return *manifest;
    }();
    return MANIFEST;
}

const tools::Palette& sourcePalette()
{
    static const tools::Palette PALETTE = [] {
        std::string error;
        std::optional<tools::Palette> palette = tools::Palette::read(imagesFolder() / "palette.tsv", error);
        if (!palette)
            throw std::runtime_error(error);
        return *palette;
    }();
    return PALETTE;
}

QImage builtPicture(const tools::ManifestEntry& entry)
{
    switch (entry.set) {
    case tools::PictureSet::Style:
        return pictures::styleAsset(entry.name);
    case tools::PictureSet::Splash:
        return pictures::splash(entry.density.value_or(0));
    default:
        return pictures::sheetImage(entry.name);
    }
}

} // namespace tivora::testing::images
