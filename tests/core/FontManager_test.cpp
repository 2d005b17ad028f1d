#include <QString>
#include <vector>

#include <gtest/gtest.h>

#include "core/FontManager.h"
#include "support/ui/FontCatalog.h"

namespace tivora::core {
namespace {

using platform::ui::FontInfo;
using platform::ui::TextFormat;

TextFormat styled(bool bold, bool italic, QString font = {})
{
    TextFormat format;
    format.bold = bold;
    format.italic = italic;
    if (!font.isEmpty())
        format.font = font;
    return format;
}

class FontManagerTest : public ::testing::Test
{
protected:
    // Device fonts in any style; embedded fonts only in the styles they carry.
    testing::ui::FontCatalog fonts{{
        {"Device Sans", "regular", FontInfo::Type::Device},
        {"Plain Embedded", "regular", FontInfo::Type::Embedded},
        {"Heavy Embedded", "bold", FontInfo::Type::Embedded},
        {"Compact Italic", "italic", FontInfo::Type::EmbeddedCompact},
    }};
};

// The first available name of a list, the default when none is; a single name stands
// as it is; names are not trimmed.
TEST_F(FontManagerTest, GetFontNameTakesTheFirstAvailable)
{
    struct Case
    {
        QString family;
        bool bold;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"", false, "_sans"},
        {"Missing,Device Sans", false, "Device Sans"},
        {"Missing, Device Sans", false, "_sans"},
        {"Missing", false, "Missing"},
        {"Missing,Other", false, "_sans"},
        {"Missing,_serif,Device Sans", false, "_serif"},
        {"Heavy Embedded,Plain Embedded", false, "Plain Embedded"},
        {"Heavy Embedded,Plain Embedded", true, "Heavy Embedded"},
        {"Missing,Device Sans", true, "Device Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontManager::getFontName(c.family, styled(c.bold, false)), c.expected)
            << c.family.toStdString() << (c.bold ? " bold" : "");
    EXPECT_EQ(FontManager::getFontName("", styled(false, false), "_typewriter"), "_typewriter");
}

// Embedded only when the font is no device font and is embedded in the style the text
// needs: a bold text of a font embedded in regular only is drawn with device fonts.
TEST_F(FontManagerTest, EmbeddedOnlyInTheNeededStyle)
{
    struct Case
    {
        TextFormat format;
        bool embedded;
    };
    const std::vector<Case> cases = {
        {styled(false, false, "Plain Embedded"), true},
        {styled(true, false, "Plain Embedded"), false},
        {styled(true, false, "Heavy Embedded"), true},
        {styled(false, false, "Heavy Embedded"), false},
        {styled(false, true, "Compact Italic"), true},
        {styled(true, true, "Compact Italic"), false},
        {styled(false, false, "Device Sans"), false},
        {styled(false, false, "_sans"), false},
        {styled(false, false), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontManager::isFontEmbedded(c.format), c.embedded)
            << c.format.font.value_or("no font").toStdString() << " " << FontManager::getStyle(c.format).toStdString();
}

TEST_F(FontManagerTest, StyleNames)
{
    EXPECT_EQ(FontManager::getStyle(styled(false, false)), "regular");
    EXPECT_EQ(FontManager::getStyle(styled(true, false)), "bold");
    EXPECT_EQ(FontManager::getStyle(styled(false, true)), "italic");
    EXPECT_EQ(FontManager::getStyle(styled(true, true)), "boldItalic");
    EXPECT_EQ(FontManager::getStyle(TextFormat()), "regular");
}

// The fonts are read at the first question and kept: a font that appears later is not
// seen.
TEST_F(FontManagerTest, FontsAreReadOnceAndNeverAgain)
{
    EXPECT_FALSE(FontManager::hasFont("Late Font", styled(false, false)));

    fonts.add({"Late Font", "regular", FontInfo::Type::Device});

    EXPECT_FALSE(FontManager::hasFont("Late Font", styled(false, false)));
    EXPECT_EQ(fonts.reads(), 1);
}

} // namespace
} // namespace tivora::core
