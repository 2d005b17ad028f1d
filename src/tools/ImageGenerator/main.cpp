// Draws the app's pictures at build time, from the manifest, the palette and the glyphs
// of assets/images, and lists them in the resource file that is compiled into the UI.
// It draws into memory only, so it needs no window system and no application object.
#include <iostream>

#include "tools/ImageGenerator/ImageSetWriter.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: tivora_image_generator IMAGES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    tivora::tools::ImageSetOutcome outcome =
        tivora::tools::writeImageSet(tivora::tools::ImageSetSources::in(argv[1]), argv[2]);
    if (!outcome.error.empty()) {
        std::cerr << "tivora_image_generator: " << outcome.error << "\n";
        return 1;
    }
    return 0;
}
