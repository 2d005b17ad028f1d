// The manifest and the palette the generator reads: each line it refuses names its line
// and the reason, so a mistake in the sources stops the build with a message.
#include <gmock/gmock.h>

#include "tools/ImageGenerator/Manifest.h"
#include "tools/ImageGenerator/Palette.h"

namespace tivora::tools {
namespace {

using ::testing::HasSubstr;

TEST(Manifest, ReadsEachFieldAndPlacesTheFilesBySet)
{
    std::string error;
    std::optional<Manifest> manifest =
        Manifest::parse("# a comment\n"
                        "\n"
                        "phone\tphone/tiled/240/tag_up_12_63\t240\t87x39\t12,-1,75,-1\tfill(paper)\n"
                        "top\tpaper_stack\t-\t64x64\t-\tfill(paper)\n"
                        "style\tblackButton_background_320\t320\t30x60\t10,-1,20,-1\tfill(coal)\n"
                        "splash\tsplash_160\t160\t320x480\t-\tfill(slate)\r\n",
                        error);
    ASSERT_TRUE(manifest) << error;
    const auto& entries = manifest->entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].fileName(), "images/phone/tiled/240/tag_up_12_63.png");
    // The scale is relative to density 160: 240 / 160 = 1.5. A "-" density gives 1.0.
    EXPECT_EQ(entries[0].scale(), 1.5);
    EXPECT_EQ(entries[0].size, QSize(87, 39));
    // These are positions, not widths: the left cap ends at 12 and the band of 63 ends at 12 + 63
    // = 75, which leaves 12 of the 87 columns for the right cap. -1 means no cut on that side.
    EXPECT_EQ(entries[0].cut, (std::array<int, 4>{12, -1, 75, -1}));
    EXPECT_EQ(entries[0].line, 3);
    EXPECT_EQ(entries[1].fileName(), "images/paper_stack.png");
    EXPECT_EQ(entries[1].density, std::nullopt);
    EXPECT_EQ(entries[1].scale(), 1.0);
    EXPECT_EQ(entries[1].cut, std::nullopt);
    EXPECT_EQ(entries[2].fileName(), "assets/blackButton_background_320.png");
    EXPECT_EQ(entries[3].fileName(), "splash/splash_160.png");
    EXPECT_EQ(entries[3].recipe, "fill(slate)");
    // A lookup needs the set as well as the name, so the same name under another set finds
    // nothing.
    EXPECT_NE(manifest->find(PictureSet::Top, "paper_stack"), nullptr);
    EXPECT_EQ(manifest->find(PictureSet::Phone, "paper_stack"), nullptr);
}

TEST(Manifest, RefusesALineItCannotRead)
{
    struct Case
    {
        const char* line;
        const char* reason;
    };
    // Each row has one fault, so the reason can come only from the check it is meant for. In the
    // cuts, -1 is the one negative number allowed, which is why -2 is refused. A recipe of blanks
    // counts as none.
    const Case cases[] = {
        {"phone\tphone/static/160/a\t160\t24x24\t-", "expected 6 fields"},
        {"tablet\ta\t160\t24x24\t-\tfill(paper)", "unknown set \"tablet\""},
        {"top\t../outside\t-\t24x24\t-\tfill(paper)", "not a plain picture name"},
        {"style\tassets/a_160\t160\t24x24\t-\tfill(paper)", "not a plain picture name"},
        {"top\ta.png\t-\t24x24\t-\tfill(paper)", "not a plain picture name"},
        {"phone\ta\t213\t24x24\t-\tfill(paper)", "the density must be"},
        {"style\ta_160\t-\t24x24\t-\tfill(paper)", "needs a density"},
        {"top\ta\t-\t24\t-\tfill(paper)", "the size must be"},
        {"top\ta\t-\t0x24\t-\tfill(paper)", "the size must be"},
        {"top\ta\t-\t5000x24\t-\tfill(paper)", "the size must be"},
        {"top\ta\t-\t24x24\t1,2,3\tfill(paper)", "the cut must be"},
        {"top\ta\t-\t24x24\t1,-2,3,4\tfill(paper)", "the cut must be"},
        {"top\ta\t-\t24x24\t-\t ", "no recipe"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Manifest::parse(std::string("# sources\n") + c.line + "\n", error)) << c.line;
        EXPECT_THAT(error, HasSubstr("line 2: ")) << c.line;
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.line;
    }
}

TEST(Manifest, RefusesAPictureNamedTwice)
{
    std::string error;
    // The size and recipe differ on purpose: two rows clash by the file they would write, even if
    // they describe different pictures.
    EXPECT_FALSE(Manifest::parse("top\ta\t-\t2x2\t-\tfill(paper)\ntop\ta\t-\t4x4\t-\tfill(coal)\n", error));
    EXPECT_THAT(error, HasSubstr("line 2: the picture images/a.png is named twice"));
    // The same name in another set is another file.
    EXPECT_TRUE(Manifest::parse("top\ta_160\t-\t2x2\t-\tfill(paper)\nstyle\ta_160\t160\t2x2\t-\tfill(paper)\n", error));
}

TEST(Manifest, ReadingAMissingFileSaysWhich)
{
    std::string error;
    EXPECT_FALSE(Manifest::read("/nonexistent/manifest.tsv", error));
    EXPECT_EQ(error, "cannot read /nonexistent/manifest.tsv");
}

TEST(Palette, ReadsNamedColoursAndTheirOpacities)
{
    std::string error;
    // The third column after slate's colour is accepted and does not disturb the name or the
    // value.
    std::optional<Palette> palette = Palette::parse("# name\tcolour\nslate\t0x3B4048\tbars\naccent\t0x2B6CB0\n", error);
    ASSERT_TRUE(palette) << error;
    EXPECT_EQ(palette->find("slate"), qRgb(0x3B, 0x40, 0x48));
    EXPECT_EQ(palette->find("ink"), std::nullopt);
    EXPECT_EQ(palette->colourOf("accent")->rgba(), qRgba(0x2B, 0x6C, 0xB0, 255));
    // The number after "@" is a percentage of full opacity: 255 * 20 / 100 = 51.
    EXPECT_EQ(palette->colourOf("accent@20")->alpha(), 51);
    EXPECT_EQ(palette->colourOf("accent@0")->alpha(), 0);
    // In turn: above 100, below 0, empty, not a number, wrong case, and a name the palette lacks.
    for (const char* bad : {"accent@101", "accent@-1", "accent@", "accent@x", "Accent", "sky@20"})
        EXPECT_EQ(palette->colourOf(bad), std::nullopt) << bad;
}

TEST(Palette, RefusesALineItCannotRead)
{
    // In turn: no tab, no 0x, too few digits, a digit that is not hexadecimal, a name given twice,
    // and a palette without colours.
    for (const char* text : {"slate 0x3B4048\n", "slate\t3B4048\n", "slate\t0x3B40\n", "slate\t0x3B404G\n",
                             "slate\t0x3B4048\nslate\t0x000000\n", "# only a comment\n"}) {
        std::string error;
        EXPECT_FALSE(Palette::parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
} // namespace tivora::tools
