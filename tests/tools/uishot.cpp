// Renders a named UI fixture at a density and size into a PNG, as the window would
// show it after the given number of frames.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/ui/Density.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Offscreen.h"
#include "support/ui/Fixtures.h"
#include "support/ui/StageHarness.h"

namespace {

// Prints to the error stream and returns 2, the exit code for a bad command line, so main can
// return the call directly. An empty problem prints the help alone.
int usage(const std::string& problem)
{
    if (!problem.empty())
        std::cerr << "uishot: " << problem << "\n";
    std::cerr << "Usage: uishot --fixture NAME --density D [--size WxH] [--frames N] --out FILE\n"
                 "  --density D   100 to 640 DPI\n"
                 "  --size WxH    100 to 4096 pixels a side (default: the phone size of the density)\n"
                 "  --frames N    frames run before the picture is taken (default 1)\n"
                 "Fixtures:";
    for (const auto& fixture : tivora::testing::ui::fixtures())
        std::cerr << " " << fixture.name;
    std::cerr << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    namespace ui = tivora::platform::ui;
    std::string fixtureName;
    std::string out;
    std::optional<int> density;
    std::optional<QSize> size;
    int frames = 1;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        // Options come in pairs, so a last word without a value is reported as such before its
        // name is even looked at.
        if (i + 1 >= argc)
            return usage("missing value after " + option);
        std::string value = argv[++i];
        if (option == "--fixture") {
            fixtureName = value;
        } else if (option == "--density") {
            // The assignment is the test: an empty optional means the text did not parse.
            if (!(density = ui::parseDensity(value)))
                return usage("bad density " + value);
        } else if (option == "--size") {
            if (!(size = ui::parseSize(value)))
                return usage("bad size " + value);
        } else if (option == "--frames") {
            frames = std::atoi(value.c_str());
            if (frames < 0 || frames > 100000)
                return usage("bad frame count " + value);
        } else if (option == "--out") {
            out = value;
        } else {
            return usage("unknown option " + option);
        }
    }
    // The required options are checked before Qt starts, so a bad command line fails early.
    const auto* fixture = tivora::testing::ui::findFixture(fixtureName);
    if (!fixture)
        return usage(fixtureName.empty() ? "no fixture named" : "no fixture " + fixtureName);
    if (!density)
        return usage("no density given");
    if (out.empty())
        return usage("no output file given");

    // Qt reads this variable when the application object is made, so it has to be set before that.
    // A platform the caller has chosen is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ui::Fonts::load();
    // Without --size the harness gets an invalid QSize, which stands for the density's phone size.
    tivora::testing::ui::StageHarness harness(*density, size.value_or(QSize()));
    fixture->build(harness);
    harness.advanceFrames(frames);
    // The size is asked of the stage, since the default one is not known here.
    QImage image = ui::renderToImage(harness.stage(), harness.stage().size());
    // The format is named, so the file is a PNG whatever its suffix.
    if (!image.save(QString::fromStdString(out), "PNG")) {
        std::cerr << "uishot: cannot write " << out << "\n";
        return 1;
    }
    std::cout << out << "\n";
    return 0;
}
