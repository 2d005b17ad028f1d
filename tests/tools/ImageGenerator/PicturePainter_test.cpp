// The layers of a recipe, drawn on small pictures at the three densities: what lands
// where, in which colour, and the message for a recipe that names what is not there.
#include <QColor>

#include <gmock/gmock.h>

#include "tools/ImageGenerator/ImageSetFixture.h"
#include "tools/ImageGenerator/PicturePainter.h"

namespace tivora::tools {
namespace {

using ::testing::HasSubstr;

// Each constant carries full alpha, so comparing a pixel with one also proves the pixel opaque.
// INK and ACCENT repeat values from the palette text in the fixture's constructor; change both
// together.
constexpr QRgb PAPER = 0xFFFFFFFF;
constexpr QRgb INK = 0xFF102030;
constexpr QRgb ACCENT = 0xFF2B6CB0;

// Tests use paint() for recipes that must work and failure() for recipes that must be refused.
// Both go through draw(), which builds a new painter from the same palette and glyphs for each
// picture.
class PicturePainterTest : public ::testing::Test
{
protected:
    // The palette text must parse, since the result is dereferenced at once. It has one colour to
    // a line, with a tab between name and value.
    PicturePainterTest()
    {
        std::string error;
        palette = *Palette::parse("paper\t0xFFFFFF\nink\t0x102030\naccent\t0x2B6CB0\nshadow\t0x000000\n", error);
    }

    // A refused recipe is recorded as a test failure with its message, and the caller gets a null
    // image. At the default density of 160 a recipe's unit is one pixel.
    QImage paint(const std::string& recipe, QSize size, std::optional<int> density = 160)
    {
        std::string error;
        std::optional<QImage> image = draw(recipe, size, density, error);
        EXPECT_TRUE(image) << recipe << ": " << error;
        // ARGB32 keeps colour apart from alpha, so a half-clear edge pixel still reads as its own
        // colour and not as a darkened one.
        return image ? image->convertToFormat(QImage::Format_ARGB32) : QImage();
    }

    std::string failure(const std::string& recipe)
    {
        std::string error;
        EXPECT_FALSE(draw(recipe, QSize(8, 8), 160, error)) << recipe;
        return error;
    }

    Palette palette;
    // The glyph tests read the drawings in the images folder, so a redrawn plus can move the
    // extents measured below.
    GlyphLibrary glyphs{testing::images::imagesFolder() / "glyphs"};

private:
    std::optional<QImage> draw(const std::string& recipe, QSize size, std::optional<int> density, std::string& error)
    {
        PicturePainter painter(palette, glyphs);
        return painter.paint({PictureSet::Top, "sample", density, size, std::nullopt, recipe, 1}, error);
    }
};

TEST_F(PicturePainterTest, ABorderedRectangleHasItsLineAroundItsFill)
{
    // 1 pixel at 160 DPI is 2 at 240 (1.5 rounded) and 2 at 320.
    for (auto [density, width] : {std::pair{160, 1}, {240, 2}, {320, 2}}) {
        QImage image = paint("rect(fill=paper, line=ink)", QSize(10, 8), density);
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(image.pixel(x, 0), INK) << density;
            EXPECT_EQ(image.pixel(x, 7), INK) << density;
        }
        // These three columns pin the line's inner edge on both sides. At 240 the line covers
        // columns 0 and 1, column 2 is the first of the fill, and column 7 (9 - 2) is the last
        // before the right line.
        EXPECT_EQ(image.pixel(width - 1, 4), INK) << density;
        EXPECT_EQ(image.pixel(width, 4), PAPER) << density;
        EXPECT_EQ(image.pixel(9 - width, 4), PAPER) << density;
    }
}

TEST_F(PicturePainterTest, InsetsAndSizesPlaceTheRectangle)
{
    QImage inset = paint("rect(fill=ink, inset=2)", QSize(8, 8));
    // An inset of 2 leaves columns 2 to 5 of the 8, so columns 1 and 6 are the nearest that must
    // stay clear.
    EXPECT_EQ(qAlpha(inset.pixel(1, 4)), 0);
    EXPECT_EQ(inset.pixel(2, 4), INK);
    EXPECT_EQ(inset.pixel(5, 5), INK);
    EXPECT_EQ(qAlpha(inset.pixel(6, 4)), 0);
    // Sides that are not named stay at the picture's edge: the ink covers columns 3 to 7 and rows
    // 1 to 7, down to the last corner.
    QImage sides = paint("rect(fill=ink, left=3, top=1)", QSize(8, 8));
    EXPECT_EQ(qAlpha(sides.pixel(2, 4)), 0);
    EXPECT_EQ(qAlpha(sides.pixel(4, 0)), 0);
    EXPECT_EQ(sides.pixel(7, 7), INK);
    // At 320 DPI: at (2, 4), 6 by 4.
    QImage placed = paint("rect(fill=ink, x=1, y=2, w=3, h=2)", QSize(10, 10), 320);
    // The ink ends at column 7 and row 7, so 8 is the first clear pixel in both directions.
    EXPECT_EQ(placed.pixel(2, 4), INK);
    EXPECT_EQ(placed.pixel(7, 7), INK);
    EXPECT_EQ(qAlpha(placed.pixel(8, 4)), 0);
    EXPECT_EQ(qAlpha(placed.pixel(1, 4)), 0);
    EXPECT_EQ(qAlpha(placed.pixel(4, 8)), 0);
}

TEST_F(PicturePainterTest, ARingLeavesWhatLiesUnderItsMiddle)
{
    // The line lies inside the diameter: the centre of pixel (8, 1) is about 6.5 from the middle,
    // within the band from 6 to 8. The corner pixel is more than 10 away and keeps the paper.
    QImage image = paint("fill(paper) + circle(line=ink, width=2, d=16)", QSize(16, 16));
    EXPECT_EQ(image.pixel(8, 8), PAPER);
    EXPECT_EQ(image.pixel(8, 1), INK);
    EXPECT_EQ(image.pixel(1, 8), INK);
    EXPECT_EQ(image.pixel(0, 0), PAPER);
}

TEST_F(PicturePainterTest, BandsLieAlongOneEdgeAtTheScaledThickness)
{
    // At 240 the bottom band is 1.5 rounded to 2 pixels, rows 4 and 5, and the left band is 3
    // pixels, columns 0 to 2.
    QImage image = paint("band(ink, at=bottom, size=1) + band(accent, at=left, size=2)", QSize(6, 6), 240);
    EXPECT_EQ(image.pixel(5, 5), INK);
    EXPECT_EQ(image.pixel(5, 4), INK);
    EXPECT_EQ(qAlpha(image.pixel(5, 3)), 0);
    EXPECT_EQ(image.pixel(2, 0), ACCENT);
    EXPECT_EQ(qAlpha(image.pixel(3, 0)), 0);
}

// A glyph takes the tint whole, and is drawn at its box times the scale.
TEST_F(PicturePainterTest, AGlyphIsTintedAndScaledToItsBox)
{
    for (auto [density, side] : {std::pair{160, 12}, {240, 18}, {320, 24}}) {
        QImage image = paint("glyph(plus, accent, box=12)", QSize(30, 30), density);
        QRect ink;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                // A default QRect is null, and uniting with it gives the other rectangle, so the
                // first visible pixel starts the bounds without a special case.
                ink = ink.united(QRect(x, y, 1, 1));
                // Faint edge pixels keep too few bits of their colour to compare.
                if (qAlpha(pixel) > 100) {
                    EXPECT_LE(std::abs(qBlue(pixel) - qBlue(ACCENT)) + std::abs(qRed(pixel) - qRed(ACCENT)), 4)
                        << density << " at " << x << ", " << y;
                }
            }
        // The plus of the 24-unit glyph spans 14 of its units, plus the round caps.
        EXPECT_NEAR(ink.width(), side * 16 / 24.0, 1.5) << density;
        // QRect::center() rounds down, so ink centred on the 30 pixels can report 14; the
        // tolerance of 1 allows for that.
        EXPECT_NEAR(ink.center().x(), 15, 1) << density;
    }
}

TEST_F(PicturePainterTest, MirrorMakesTheRightHalfTheLeftOne)
{
    // With 7 columns, column x takes its pixels from 6 - x on the right half: 0 and 1 land on 6
    // and 5, while column 3 is its own mirror image and stays clear.
    QImage image = paint("rect(fill=ink, x=0, y=0, w=2, h=4) + mirror", QSize(7, 4));
    EXPECT_EQ(image.pixel(5, 1), INK);
    EXPECT_EQ(image.pixel(6, 3), INK);
    EXPECT_EQ(qAlpha(image.pixel(3, 1)), 0);
}

TEST_F(PicturePainterTest, AShadowFallsSoftlyUnderItsShape)
{
    // The inset leaves rows 6 to 23, and dy moves them to 8 to 25. Row 26 is therefore just past
    // the edge, where only the blur can reach, and row 0 lies beyond the blur.
    QImage image = paint("shadow(inset=6, dy=2, blur=4, radius=2)", QSize(30, 30));
    EXPECT_EQ(image.pixel(15, 17) & 0xFFFFFF, 0u) << "the shadow's colour";
    EXPECT_GT(qAlpha(image.pixel(15, 17)), qAlpha(image.pixel(15, 26)));
    EXPECT_GT(qAlpha(image.pixel(15, 26)), 0) << "softened past its edge";
    EXPECT_EQ(qAlpha(image.pixel(15, 0)), 0);
}

TEST_F(PicturePainterTest, ABeakPointsItsWay)
{
    QImage down = paint("beak(ink, dir=down)", QSize(12, 6));
    EXPECT_EQ(down.pixel(6, 0), INK);
    EXPECT_EQ(qAlpha(down.pixel(0, 5)), 0);
    // Close to the tip the slanted sides cover pixels only in part, so this asks for some ink and
    // not for the full colour.
    EXPECT_GT(qAlpha(down.pixel(6, 4)), 0);
    QImage left = paint("beak(ink, dir=left)", QSize(6, 12));
    EXPECT_EQ(left.pixel(5, 6), INK);
    EXPECT_EQ(qAlpha(left.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(left.pixel(1, 6)), 0);
}

TEST_F(PicturePainterTest, RefusesWhatARecipeCannotMean)
{
    struct Case
    {
        const char* recipe;
        const char* reason;
    };
    // Each reason is only a part of the message, so the rest of its wording can change freely. The
    // cases also fix that a value given twice is refused instead of the last one winning, and that
    // a glyph name with a path in it is answered like a missing glyph.
    const Case cases[] = {
        {"sparkle(ink)", "unknown layer \"sparkle\""},
        {"fill(magenta)", "\"magenta\" is not a colour of the palette"},
        {"fill()", "fill needs a value in place 1"},
        {"fill(ink, paper)", "fill takes 1 values by position, not 2"},
        {"rect(fill=ink, colour=paper)", "rect has no value \"colour\""},
        {"rect(fill=ink, radius=round)", "radius must be a number"},
        {"rect(line=ink, corners=some)", "corners must be"},
        {"rect(radius=2)", "needs a fill or a line"},
        {"glyph(sparkle, ink)", "there is no glyph"},
        {"glyph(../palette, ink)", "there is no glyph"},
        {"band(ink, at=middle)", "a band lies at the top, bottom, left or right"},
        {"beak(ink, dir=sideways)", "a beak points up, down, left or right"},
        {"fill(ink", "does not end with \")\""},
        {"fill(ink) + + mirror", "does not start with a layer kind"},
        {"rect(fill=ink, fill=paper)", "is not a word or is given twice"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(failure(c.recipe), HasSubstr(c.reason)) << c.recipe;
}

} // namespace
} // namespace tivora::tools
