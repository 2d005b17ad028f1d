// The art rules, checked on every picture as the app has it compiled in: sizes and cuts
// that agree with the names and the style objects, repeats without seams, caps that
// mirror, one palette, no text, a splash that shows the mark on the splash colour.
#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <vector>

#include <gmock/gmock.h>

#include "tools/ImageGenerator/ImageSetFixture.h"
#include "tools/ImageGenerator/PictureChecks.h"
#include "tools/ImageGenerator/Recipe.h"
#include "tools/ImageGenerator/StyleAssetRules.h"

namespace tivora::testing::images {
namespace {

using tools::ManifestEntry;
using tools::PictureSet;

// The slice insets a style sheet image's file name ends in: "pill_normal_up_16_32" has
// 16 and 32.
std::vector<int> insetsOf(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') + 1);
    std::vector<int> insets;
    static const QRegularExpression TRAILING("(_\\d+)+$");
    QRegularExpressionMatch match = TRAILING.match(QString::fromStdString(name));
    if (match.hasMatch())
        for (const QString& part : match.captured(0).split('_', Qt::SkipEmptyParts))
            insets.push_back(part.toInt());
    return insets;
}

std::string describe(const std::optional<Cut>& cut)
{
    if (!cut)
        return "none";
    return std::to_string((*cut)[0]) + "," + std::to_string((*cut)[1]) + "," + std::to_string((*cut)[2]) + "," +
           std::to_string((*cut)[3]);
}

// How a style sheet image's insets cut it: one number is the left cap, the rest repeats;
// two are the left cap and the repeated band, with a right cap as wide as the left;
// three are the left cap, the band and the right cap; four are the widths of the left,
// top, right and bottom pieces; five are the left piece, the depth of a callout's tail
// in it, the top piece, the right piece and the bottom piece.
struct NamedCut
{
    std::optional<Cut> cut;
    std::optional<int> width;
    std::string failure;
};

NamedCut cutOfName(const std::vector<int>& n, QSize size)
{
    int w = size.width(), h = size.height();
    switch (n.size()) {
    case 0:
        return {std::nullopt, std::nullopt, ""};
    case 1:
        return {Cut{n[0], -1, -1, -1}, std::nullopt, w > n[0] ? "" : "no width beside the left cap"};
    case 2:
        return {Cut{n[0], -1, n[0] + n[1], -1}, 2 * n[0] + n[1], ""};
    case 3:
        return {Cut{n[0], -1, n[0] + n[1], -1}, n[0] + n[1] + n[2], ""};
    case 4:
        return {Cut{n[0], n[1], w - n[2], h - n[3]}, std::nullopt,
                w > n[0] + n[2] && h > n[1] + n[3] ? "" : "no centre between the pieces"};
    case 5:
        return {Cut{n[0], n[2], w - n[3], h - n[4]}, std::nullopt,
                w > n[0] + n[3] && h > n[2] + n[4] && n[1] <= n[0] ? "" : "no centre, or a tail wider than its piece"};
    default:
        return {std::nullopt, std::nullopt, "more than five insets"};
    }
}

class EveryPicture : public ::testing::Test
{
protected:
    const std::vector<ManifestEntry>& entries() const { return sourceManifest().entries(); }
};

// The compiled picture is the one the manifest describes, at its size.
TEST_F(EveryPicture, HasItsManifestSize)
{
    for (const ManifestEntry& entry : entries()) {
        QImage picture = builtPicture(entry);
        ASSERT_FALSE(picture.isNull()) << entry.fileName();
        EXPECT_EQ(picture.size(), entry.size) << entry.fileName();
    }
}

// A style sheet image is cut where its name says, and the cut leaves a middle to repeat.
TEST_F(EveryPicture, StyleSheetImagesAreCutAsTheirNamesSay)
{
    for (const ManifestEntry& entry : entries()) {
        if (!tools::isSheetImage(entry.set))
            continue;
        NamedCut named = cutOfName(insetsOf(entry.name), entry.size);
        EXPECT_EQ(named.failure, "") << entry.name;
        EXPECT_EQ(describe(entry.cut), describe(named.cut)) << entry.name;
        if (named.width) {
            EXPECT_EQ(entry.size.width(), *named.width) << entry.name << ": the caps and the band fix the width";
        }
    }
}

// The style objects' pictures have the sizes their styles lay them out at.
TEST_F(EveryPicture, StyleAssetsFitTheirStyles)
{
    using Kind = StyleAssetRule::Kind;
    int checked = 0;
    for (const ManifestEntry& entry : entries()) {
        if (entry.set != PictureSet::Style)
            continue;
        std::optional<StyleAssetRule> rule = styleAssetRule(entry.name);
        if (!rule)
            continue;
        ++checked;
        QImage picture = builtPicture(entry);
        QSize size = picture.size();
        switch (rule->kind) {
        case Kind::ThreeSlice:
            EXPECT_EQ(size, rule->size) << entry.name << ": L + R wide and minHeight high";
            EXPECT_EQ(describe(entry.cut), describe(rule->slices)) << entry.name;
            EXPECT_EQ(mirrorFailure(picture, rule->slices[0], rule->slices[2]), std::nullopt) << entry.name;
            break;
        case Kind::NineSlice:
            EXPECT_GT(size.width(), rule->slices[2]) << entry.name;
            EXPECT_GT(size.height(), rule->slices[3]) << entry.name;
            EXPECT_EQ(describe(entry.cut), describe(rule->slices)) << entry.name;
            break;
        case Kind::ExactSize:
            EXPECT_EQ(size, rule->size) << entry.name;
            break;
        case Kind::Height:
            EXPECT_EQ(size.height(), rule->size.height()) << entry.name;
            break;
        case Kind::FitsWithin:
            EXPECT_LE(size.width(), rule->size.width()) << entry.name;
            EXPECT_LE(size.height(), rule->size.height()) << entry.name;
            break;
        }
    }
    EXPECT_EQ(checked, 114) << "pictures with a rule";
}

// The backgrounds are repeated over their areas: those with a cut, those of the tiled
// and stretched folders, and the style objects' backgrounds and separators. Icons are
// shown whole.
bool isRepeated(const ManifestEntry& entry)
{
    const std::string& name = entry.name;
    return entry.cut || name.find("/tiled/") != std::string::npos || name.find("/stretched/") != std::string::npos ||
           name.find("background") != std::string::npos || name.find("Separator") != std::string::npos;
}

TEST_F(EveryPicture, RepeatsWithoutSeams)
{
    int repeated = 0;
    for (const ManifestEntry& entry : entries()) {
        if (entry.set == PictureSet::Splash || !isRepeated(entry))
            continue;
        ++repeated;
        EXPECT_EQ(seamFailure(builtPicture(entry), entry.cut), std::nullopt) << entry.name;
    }
    EXPECT_GT(repeated, 200);
}

TEST_F(EveryPicture, KeepsToThePalette)
{
    for (const ManifestEntry& entry : entries())
        EXPECT_EQ(paletteFailure(builtPicture(entry), sourcePalette()), std::nullopt) << entry.name;
}

// No picture carries text: its glyphs are shapes, and the recipes have no text layer.
TEST_F(EveryPicture, DrawsNoText)
{
    static const QRegularExpression TEXT("<\\s*(text|tspan|textPath|textArea|font|font-face|glyph)\\b");
    for (const ManifestEntry& entry : entries()) {
        std::string error;
        std::optional<std::vector<tools::RecipeLayer>> layers = tools::parseRecipe(entry.recipe, error);
        ASSERT_TRUE(layers) << entry.name << ": " << error;
        for (const tools::RecipeLayer& layer : *layers) {
            if (layer.kind != "glyph")
                continue;
            QFile file(
                QString::fromStdString((imagesFolder() / "glyphs" / (layer.positional.at(0) + ".svg")).string()));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.name;
            EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(TEXT)) << file.fileName().toStdString();
        }
    }
}

// The splash is the mark, alone in the middle, on the splash's fill 0x3B4048.
TEST_F(EveryPicture, SplashShowsTheMarkOnItsFill)
{
    const QRgb fill = qRgb(0x3B, 0x40, 0x48);
    for (const ManifestEntry& entry : entries()) {
        if (entry.set != PictureSet::Splash)
            continue;
        QImage picture = builtPicture(entry).convertToFormat(QImage::Format_ARGB32);
        QRect middle(picture.width() / 4, picture.height() / 4, picture.width() / 2, picture.height() / 2);
        int mark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                QRgb pixel = picture.pixel(x, y);
                ASSERT_EQ(qAlpha(pixel), 255) << entry.name << " is not opaque at " << x << ", " << y;
                if ((pixel & 0xFFFFFF) != (fill & 0xFFFFFF)) {
                    ASSERT_TRUE(middle.contains(x, y))
                        << entry.name << ": ink away from the middle at " << x << ", " << y;
                    ++mark;
                }
            }
        EXPECT_GT(mark, picture.width() * picture.height() / 50) << entry.name << ": the mark is missing";
    }
}

} // namespace
} // namespace tivora::testing::images
