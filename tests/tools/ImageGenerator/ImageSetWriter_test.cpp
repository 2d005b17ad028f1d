// The generator's whole step on a small set of sources in a temporary folder: the
// pictures and the resource file that lists them, or a message that names the line.
#include <QImage>
#include <fstream>

#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"
#include "tools/ImageGenerator/ImageSetFixture.h"
#include "tools/ImageGenerator/ImageSetWriter.h"
#include "tools/ImageGenerator/TextLines.h"

namespace tivora::tools {
namespace {

using ::testing::HasSubstr;

// Runs writeImageSet against two temporary folders, one for the sources and one for the results,
// so a check on the output never meets a source file.
class ImageSetWriterTest : public ::testing::Test
{
protected:
    // Writes the given manifest beside a fixed palette of two colours, so recipes here can name
    // only paper and slate. The glyphs come from the real images folder. Each stream is a
    // temporary that closes at the end of its statement, so both files are complete before the
    // paths are returned. A second call in one test overwrites the first manifest.
    ImageSetSources sourcesWith(const std::string& manifest)
    {
        std::ofstream(sources.path() / "manifest.tsv") << manifest;
        std::ofstream(sources.path() / "palette.tsv") << "paper\t0xFFFFFF\nslate\t0x3B4048\n";
        return {sources.path() / "manifest.tsv", sources.path() / "palette.tsv",
                testing::images::imagesFolder() / "glyphs"};
    }

    test::TemporaryFolder sources;
    test::TemporaryFolder output;
};

TEST_F(ImageSetWriterTest, WritesEveryPictureAndTheResourcesThatListThem)
{
    // One row for each output folder: images, assets and splash.
    ImageSetOutcome outcome =
        writeImageSet(sourcesWith("phone\tphone/static/240/tick\t240\t36x36\t-\tglyph(check, slate)\n"
                                  "style\tbar_160\t160\t4x45\t-\tfill(slate)\n"
                                  "splash\tsplash_160\t160\t32x48\t-\tfill(slate)\n"),
                      output.path());
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.written, 3);
    EXPECT_EQ(QImage(QString::fromStdString((output.path() / "images/phone/static/240/tick.png").string())).size(),
              QSize(36, 36));
    QImage bar(QString::fromStdString((output.path() / "assets/bar_160.png").string()));
    // Slate at full opacity, read inside the 4x45 bar.
    EXPECT_EQ(bar.pixel(2, 20), 0xFF3B4048u);
    EXPECT_FALSE(QImage(QString::fromStdString((output.path() / "splash/splash_160.png").string())).isNull());
    std::optional<std::string> resources = readFile(output.path() / IMAGE_SET_RESOURCES);
    ASSERT_TRUE(resources);
    // The files stand in manifest order, with paths relative to the output folder. The prefix is
    // the ":/pictures/" under which the compiled pictures are looked up.
    EXPECT_EQ(*resources, "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n"
                          "  <file>images/phone/static/240/tick.png</file>\n"
                          "  <file>assets/bar_160.png</file>\n"
                          "  <file>splash/splash_160.png</file>\n"
                          "</qresource>\n</RCC>\n");
}

TEST_F(ImageSetWriterTest, AFaultyLineStopsTheStepAndNamesTheLine)
{
    ImageSetOutcome outcome = writeImageSet(sourcesWith("top\tgood\t-\t4x4\t-\tfill(paper)\n"
                                                        "# the next one names a colour the palette lacks\n"
                                                        "top\tbad\t-\t4x4\t-\tfill(magenta)\n"),
                                            output.path());
    EXPECT_EQ(outcome.error, "manifest.tsv:3: bad: \"magenta\" is not a colour of the palette");
    EXPECT_EQ(outcome.written, 1);
    EXPECT_FALSE(std::filesystem::exists(output.path() / IMAGE_SET_RESOURCES)) << "no resources of a part of the set";
}

TEST_F(ImageSetWriterTest, MissingSourcesAreNamed)
{
    ImageSetSources missing = ImageSetSources::in(sources.path() / "nothing");
    EXPECT_THAT(writeImageSet(missing, output.path()).error, HasSubstr("cannot read"));
    ImageSetOutcome unreadable = writeImageSet(sourcesWith("top\ta\t-\tbig\t-\tfill(paper)\n"), output.path());
    EXPECT_THAT(unreadable.error, HasSubstr("manifest.tsv: line 1: the size must be WxH"));
}

} // namespace
} // namespace tivora::tools
