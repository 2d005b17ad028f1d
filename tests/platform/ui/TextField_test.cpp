/*
 * Checks how a TextField measures, wraps, imports HTML and paints, and how font names resolve.
 * Expected sizes come from a second field, from the line metrics or from the fixed gutter, so
 * glyph widths are not written into the tests. Fields that size themselves come from one helper,
 * which sets the format before the text. Only the last test puts fields on a stage and examines
 * pixels.
 */
#include <QFontInfo>
#include <QStringList>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Fonts.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/TextField.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::inkBox;
using testing::ui::Rgb;
using testing::ui::StageHarness;

// Sets size and font only; the other attributes stay as TextFormat starts them, and a test that
// needs one sets it on the result.
TextFormat sized(double size, QString font = Fonts::SANS)
{
    TextFormat format;
    format.size = size;
    format.font = font;
    return format;
}

// The default format goes in before the text, so that the text set last is laid out with it.
std::unique_ptr<TextField> autoSized(const QString& text, const TextFormat& format)
{
    auto field = std::make_unique<TextField>();
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(text);
    return field;
}

// The first line's caret positions run from 0 at its start to its width at its end,
// the width of each beginning laid out alone; a position off the line has none.
TEST(TextField, CursorToXMeasuresTheFirstLine)
{
    // The text has 18 characters, so positions 0 to 18 are valid: 18 is the caret after the last
    // letter, while -1 and 19 give -1.
    const QString text = "Renew the passport";
    auto field = autoSized(text, sized(16));
    EXPECT_DOUBLE_EQ(field->cursorToX(0), 0);
    EXPECT_NEAR(field->cursorToX(static_cast<int>(text.size())), field->textWidth(), 0.01);
    // Position 5 is the end of "Renew". The tolerance of half a pixel allows for small differences
    // between a word measured within a line and the same word alone.
    EXPECT_NEAR(field->cursorToX(5), autoSized(text.left(5), sized(16))->textWidth(), 0.5);
    EXPECT_EQ(field->cursorToX(-1), -1);
    EXPECT_EQ(field->cursorToX(static_cast<int>(text.size()) + 1), -1);
    // An empty line ends at position 0, so 1 is already past it.
    EXPECT_EQ(autoSized("", sized(16))->cursorToX(1), -1);
}
// A field that sizes itself to its text keeps 2 pixels of gutter on every side.
TEST(TextField, AutoSizedFieldIsItsTextPlusTheGutter)
{
    struct Case
    {
        QString text;
        double size;
    };
    const std::vector<Case> cases = {
        {"A", 12}, {"Task added to Today", 14}, {"Two\nlines", 12}, {"WWWWWWWWWWWWWWWWWWWWWWWW", 24}, {"", 12},
    };
    for (const Case& c : cases) {
        auto field = autoSized(c.text, sized(c.size));
        // The 4 is the gutter on two opposite sides, 2 + 2.
        EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 4) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 4) << c.text.toStdString();
        // Requires a positive width exactly when there is text, so a measure stuck at zero could
        // not satisfy the sums above.
        EXPECT_EQ(field->textWidth() > 0, !c.text.isEmpty()) << c.text.toStdString();
    }
    // Empty text measures 0 by 0, without the height of a blank line, which leaves a box of gutter
    // only, 4 by 4.
    auto empty = autoSized("", sized(12));
    EXPECT_EQ(empty->width(), 4);
    EXPECT_EQ(empty->height(), 4);
}

TEST(TextField, GenericNamesAreTheEmbeddedFamilies)
{
    struct Case
    {
        QString name;
        QString family;
    };
    // The last case is a real family name, which has to come back unchanged.
    const std::vector<Case> cases = {
        {Fonts::SANS, "DejaVu Sans"},
        {Fonts::SERIF, "DejaVu Serif"},
        {Fonts::TYPEWRITER, "DejaVu Sans Mono"},
        {"DejaVu Serif", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fonts::familyOf(c.name), c.family) << c.name.toStdString();
        // QFontInfo reports the font Qt really matched, not the one requested, so a family that
        // failed to load would show here as its substitute.
        EXPECT_EQ(QFontInfo(sized(14, c.name).qfont()).family(), c.family) << c.name.toStdString();
        EXPECT_EQ(QFontInfo(sized(14, c.name).qfont()).pixelSize(), 14) << c.name.toStdString();
    }
}

TEST(TextField, EmbeddedFontsAreListedAfterTheDeviceFonts)
{
    std::vector<FontInfo> embedded = Fonts::enumerate(false);
    const std::vector<FontInfo> expected = {
        {"DejaVu Sans", "regular", FontInfo::Type::Embedded},
        {"DejaVu Sans", "bold", FontInfo::Type::Embedded},
        {"DejaVu Serif", "regular", FontInfo::Type::Embedded},
        {"DejaVu Serif", "bold", FontInfo::Type::Embedded},
        {"DejaVu Sans Mono", "regular", FontInfo::Type::Embedded},
        {"DejaVu Sans Mono", "bold", FontInfo::Type::Embedded},
    };
    EXPECT_EQ(embedded, expected);
    // The embedded fonts have to be the tail of the full list in the same order; the size check
    // keeps the iterator arithmetic below within the list.
    std::vector<FontInfo> all = Fonts::enumerate(true);
    ASSERT_GE(all.size(), embedded.size());
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), all.end() - static_cast<long>(embedded.size())));
    // Adding on the left avoids an unsigned subtraction. The loop covers what precedes the
    // embedded tail and does nothing if there are no device fonts.
    for (std::size_t i = 0; i + embedded.size() < all.size(); ++i)
        EXPECT_EQ(all[i].fontType, FontInfo::Type::Device);
}

TEST(TextField, KerningIsOffUnlessAskedFor)
{
    TextFormat kerned = sized(40);
    kerned.kerning = true;
    // A and V slant into each other, so kerning tightens each of the seven pairs; at size 40 that
    // has to save more than 4 pixels in total.
    double plain = autoSized("AVAVAVAV", sized(40))->textWidth();
    double asked = autoSized("AVAVAVAV", kerned)->textWidth();
    EXPECT_LT(asked, plain - 4);
}

TEST(TextField, HtmlSetsTheFormatsOfItsRanges)
{
    auto field = autoSized("", sized(12));
    field->setHtmlText("plain <b>bold</b> <i>it</i> <u>under</u> <font color=\"#FF0000\" size=\"20\" "
                       "face=\"DejaVu Serif\">big</font> <a href=\"https://x.example\">link</a> &amp; "
                       "<img src=\"file:///etc/passwd\">end");
    // Tags leave no characters behind: the entity becomes a plain ampersand and the image adds
    // nothing before "end".
    QString text = field->text();
    EXPECT_EQ(text, "plain bold it under big link & end");
    // Reads the format at a word's first occurrence, so a word looked up here must not occur
    // earlier inside another one. "it" is found at 11, after "plain bold ".
    auto at = [&](const char* word) { return field->textFormatAt(static_cast<int>(text.indexOf(word))); };
    EXPECT_FALSE(*at("plain").bold);
    EXPECT_TRUE(*at("bold").bold);
    EXPECT_TRUE(*at("it").italic);
    EXPECT_TRUE(*at("under").underline);
    EXPECT_EQ(*at("big").color, 0xFF0000u);
    EXPECT_EQ(*at("big").size, 20);
    EXPECT_EQ(*at("big").font, "DejaVu Serif");
    EXPECT_EQ(*at("link").url, "https://x.example");
    // The size of 20 ends with its font tag, so the last word is back at the default.
    EXPECT_EQ(*at("end").size, 12);
    EXPECT_EQ(field->htmlText().toStdString().find("<b>bold</b>") != std::string::npos, true);
}

TEST(TextField, HtmlBreaksAndParagraphs)
{
    auto field = autoSized("", sized(12));
    field->setHtmlText("one<br>two<p align=\"center\">three</p>  four   spaces");
    QStringList lines;
    // A line's text can include the break that ends it, so breaks are removed before comparing.
    for (int i = 0; i < field->numLines(); ++i)
        lines.push_back(field->lineText(i).remove('\n'));
    // The paragraph stands on its own line although no break surrounds it, and runs of spaces are
    // kept, not collapsed as a browser would.
    EXPECT_EQ(lines, (QStringList{"one", "two", "three", "  four   spaces"}));
    EXPECT_EQ(field->textFormatAt(static_cast<int>(field->text().indexOf("three"))).align, TextAlign::Center);
}

TEST(TextField, WrappedLinesFitTheBoxAndJoinToTheText)
{
    TextField field;
    field.setDefaultTextFormat(sized(12));
    field.setWordWrap(true);
    field.setWidth(120);
    QString text = "A task list with a rather long title that has to wrap onto several lines";
    field.setText(text);
    ASSERT_GT(field.numLines(), 2);
    QString joined;
    for (int i = 0; i < field.numLines(); ++i) {
        // Text may use the box less its gutter, 120 - 4 = 116 pixels.
        EXPECT_LE(field.lineMetrics(i).width, 120 - 4) << i;
        // Each line has to start where the earlier ones end, so no character, such as the space at
        // a wrap, is dropped or counted twice.
        EXPECT_EQ(field.lineOffset(i), joined.size()) << i;
        joined += field.lineText(i);
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(field.width(), 120);
    // Setting a width resizes the box and must not stretch the text through the scale.
    EXPECT_EQ(field.scaleX(), 1);
}

TEST(TextField, LeadingGoesBetweenLines)
{
    TextFormat spaced = sized(12);
    spaced.leading = 6;
    auto tight = autoSized("1\n2\n3", sized(12));
    auto loose = autoSized("1\n2\n3", spaced);
    EXPECT_EQ(loose->numLines(), 3);
    // Three lines have two gaps, 2 * 6 = 12; the last line adds no leading below itself.
    EXPECT_DOUBLE_EQ(loose->textHeight() - tight->textHeight(), 12);
    LineMetrics first = loose->lineMetrics(0);
    EXPECT_DOUBLE_EQ(first.height, first.ascent + first.descent + 6);
}

TEST(TextField, ColourChangesTheWholeTextAndWhatFollows)
{
    auto field = autoSized("before", sized(12));
    field->setTextColor(0x336699);
    EXPECT_EQ(field->textColor(), 0x336699u);
    // Replacing the text must not bring back the default format's colour.
    field->setText("after");
    EXPECT_EQ(*field->textFormatAt(0).color, 0x336699u);
}

// The painted text stays inside the box, 2 pixels in; a fixed box cuts what does not
// fit.
TEST(TextField, InkStaysInsideTheBox)
{
    StageHarness harness;
    harness.stage().setColor(Qt::white);
    auto* free = harness.stage().content().addChild(autoSized("Inbox 12", sized(16)));
    free->setPos(10, 10);
    auto* cut = harness.stage().content().addChild(std::make_unique<TextField>());
    cut->setDefaultTextFormat(sized(16));
    cut->setText("A much longer text than its box");
    cut->setWidth(80);
    cut->setHeight(30);
    cut->setPos(10, 60);
    QImage image = renderToImage(harness.stage(), QSize(320, 120));
    testing::ui::writeShot("TextField", "ink", 160, image);
    Rgb white{255, 255, 255};
    // Searches only the top 50 rows, so that the second field, placed at y 60, cannot add to this
    // ink.
    auto ink = inkBox(image, image.rect().intersected(QRect(0, 0, 320, 50)), white, 40);
    ASSERT_TRUE(ink);
    QRect box(10, 10, static_cast<int>(free->width()), static_cast<int>(free->height()));
    // Going in by 2 and out again by 1 leaves one pixel of tolerance for softened glyph edges.
    EXPECT_TRUE(box.adjusted(2, 2, -2, -2).adjusted(-1, -1, 1, 1).contains(*ink))
        << ink->x() << "," << ink->y() << " " << ink->width() << "x" << ink->height();
    auto cutInk = inkBox(image, QRect(0, 55, 320, 60), white, 40);
    ASSERT_TRUE(cutInk);
    // The box's last column is 10 + 80 - 1 = 89, so the bound of 90 allows one pixel over.
    EXPECT_LE(cutInk->right(), 10 + 80);
}

} // namespace
} // namespace tivora::platform::ui
