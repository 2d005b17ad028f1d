#pragma once

#include <QImage>
#include <filesystem>

#include "tools/ImageGenerator/Manifest.h"
#include "tools/ImageGenerator/Palette.h"

namespace tivora::testing::images {

// The sources in assets/images, read once: the manifest the build drew from and its
// palette.
std::filesystem::path imagesFolder();
const tools::Manifest& sourceManifest();
const tools::Palette& sourcePalette();
// The picture of a manifest entry as the app has it compiled in.
QImage builtPicture(const tools::ManifestEntry& entry);

} // namespace tivora::testing::images
