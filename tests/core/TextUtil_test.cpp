#include <QString>
#include <QTextBoundaryFinder>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/StyleClient.h"
#include "core/TextUtil.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/styles/StyleDeclaration.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/IStyle.h"
#include "styles/StyleFields.h"
#include "support/ui/FontCatalog.h"
#include "support/ui/StageHarness.h"

namespace tivora::components::probe {
// A class the sheet names by its qualified name.
struct Label
{};
} // namespace tivora::components::probe

namespace tivora::core {
namespace {

using platform::ui::DropShadowFilter;
using platform::ui::FontInfo;
using platform::ui::StyleDeclaration;
using platform::ui::StyleValue;
using platform::ui::TextAlign;
using platform::ui::TextField;
using platform::ui::TextFormat;

std::unique_ptr<TextField> fieldWith(const QString& text, double size = 14, QString font = platform::ui::Fonts::SANS)
{
    TextFormat format;
    format.font = font;
    format.size = size;
    auto field = std::make_unique<TextField>();
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(text);
    return field;
}

// Where the characters a reader sees end.
std::vector<int> boundaries(const QString& text)
{
    std::vector<int> ends{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ends.push_back(static_cast<int>(finder.position()));
    return ends;
}

struct CutCase
{
    QString text;
    int width;
};

// A cut keeps the first characters of the text, as many as fit before "...", from an
// estimate of width / average character width - 3 down: it fits, one more would not
// (or the estimate was reached), and it ends between two characters a reader sees, so
// an accented letter or an emoji is never split.
TEST(TextUtil, AdjustTextSizeKeepsTheLongestPrefixThatFits)
{
    const std::vector<CutCase> cases = {
        {"Call the plumber about the kitchen sink", 100},
        {"WWWWWWWWWWiiiiiiiiiiiiiiiiiiii", 120},
        {"iiiiiiiiiiiiiiiiiiiiWWWWWWWWWW", 120},
        {QString("Caf") + QChar(0x0065) + QChar(0x0301) + QString(" cre") + QChar(0x0301) + "me " +
             QString(8, QChar(0x0065)).replace("e", QString("e") + QChar(0x0301)),
         90},
        {QString::fromUtf8("Party 🎉🎉🎉🎉🎉🎉🎉🎉 with 🇫🇷🇫🇷🇫🇷 flags"), 110},
        {QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀"), 75},
        // Kerned pairs and ligatures, whose widths differ at the cut from the uncut line.
        {"AVATAR To Tavern WAVE LT AY", 95},
        {"office affluent fluffy waffle", 80},
    };
    for (const CutCase& c : cases) {
        auto field = fieldWith(c.text);
        double average = field->textWidth() / (static_cast<double>(boundaries(c.text).size()) - 1);
        int estimate = std::max(0, static_cast<int>(c.width / average - 3));

        ASSERT_TRUE(TextUtil::adjustTextSize(*field, c.width)) << c.text.toStdString();

        QString shown = field->text();
        ASSERT_TRUE(shown.endsWith("...")) << shown.toStdString();
        QString kept = shown.chopped(3);
        std::vector<int> ends = boundaries(c.text);
        auto at = std::find(ends.begin(), ends.end(), static_cast<int>(kept.size()));
        ASSERT_NE(at, ends.end()) << "cut inside a character: " << shown.toStdString();
        EXPECT_TRUE(c.text.startsWith(kept));
        int count = static_cast<int>(at - ends.begin());
        EXPECT_LE(count, estimate) << shown.toStdString();
        EXPECT_LE(field->textWidth(), c.width) << shown.toStdString();
        if (count < estimate) {
            auto longer = fieldWith(c.text.left(ends[static_cast<std::size_t>(count + 1)]) + "...");
            EXPECT_GT(longer->textWidth(), c.width) << "a longer cut fits: " << shown.toStdString();
        }
    }
}

// The cases the cut is defined by: a text that fits stays and answers false; a width
// narrower than "..." leaves "..." alone; an empty text has nothing to cut.
TEST(TextUtil, AdjustTextSizeEdges)
{
    auto fits = fieldWith("Buy milk");
    EXPECT_FALSE(TextUtil::adjustTextSize(*fits, 200));
    EXPECT_EQ(fits->text(), "Buy milk");
    EXPECT_FALSE(TextUtil::adjustTextSize(*fits, static_cast<int>(std::ceil(fits->textWidth()))));

    auto narrow = fieldWith("Renew the passport before the summer");
    EXPECT_TRUE(TextUtil::adjustTextSize(*narrow, 4));
    EXPECT_EQ(narrow->text(), "...");

    auto empty = fieldWith("");
    EXPECT_FALSE(TextUtil::adjustTextSize(*empty, -5));
    EXPECT_EQ(empty->text(), "");
}

// Twenty characters of one width into half their width: 10 - 3 characters are kept
// at the first try, and they fit.
TEST(TextUtil, AdjustTextSizeFirstEstimate)
{
    auto field = fieldWith("abcdefghijklmnopqrst", 20, platform::ui::Fonts::TYPEWRITER);
    int half = static_cast<int>(std::ceil(field->textWidth() / 2));

    EXPECT_TRUE(TextUtil::adjustTextSize(*field, half));

    EXPECT_EQ(field->text(), "abcdefg...");
}

// The text before a line, less its last 4 characters, then "..."; with 4 or fewer
// characters before the line only "..."; a line the field does not have changes
// nothing.
TEST(TextUtil, AdjustMultilineTextSizeCutsBeforeTheLine)
{
    struct Case
    {
        QString text;
        int line;
        QString expected;
    };
    const QString accent = QString("e") + QChar(0x0301);
    const std::vector<Case> cases = {
        {"First line here\nsecond\nthird", 1, "First line h..."},
        {"First line here\nsecond\nthird", 2, "First line here\nsec..."},
        {"ab\ncdef", 1, "..."},
        {"abc\ncdef", 1, "..."},
        {"x" + accent + accent + accent + accent + "\nnext", 1, "x" + accent + "..."},
        {"First line\nsecond", 9, "First line\nsecond"},
    };
    for (const Case& c : cases) {
        auto field = fieldWith("");
        field->setMultiline(true);
        field->setText(c.text);
        TextUtil::adjustMultilineTextSize(*field, c.line);
        EXPECT_EQ(field->text(), c.expected) << c.text.toStdString() << " line " << c.line;
    }
}

TEST(TextUtil, ChangeColorSetsADifferentColour)
{
    auto field = fieldWith("Today");
    TextUtil::changeColor(*field, 0x2B6CB0);
    EXPECT_EQ(field->textColor(), 0x2B6CB0u);
    TextUtil::changeColor(*field, 0xFF2B6CB0);
    EXPECT_EQ(field->textColor(), 0x2B6CB0u);
}

// What a field reads from its style source: weight, style, colour, the first
// available font, size and leading; the full format adds the paragraph styles.
TEST(TextUtil, ReadTextFormatFromADeclaration)
{
    StyleDeclaration styles = {{"fontWeight", "bold"},
                               {"fontStyle", "normal"},
                               {"color", StyleValue::rgb(0x336699)},
                               {"fontFamily", "Missing,_serif"},
                               {"fontSize", 18},
                               {"leading", 3},
                               {"textAlign", "end"},
                               {"textDecoration", "underline"},
                               {"kerning", "auto"},
                               {"letterSpacing", 1.5},
                               {"textIndent", 6}};

    TextFormat plain = TextUtil::readTextFormat(styles);
    EXPECT_EQ(plain.bold, true);
    EXPECT_EQ(plain.italic, false);
    EXPECT_EQ(plain.color, 0x336699u);
    EXPECT_EQ(plain.font, QString("_serif"));
    EXPECT_EQ(plain.size, 18);
    EXPECT_EQ(plain.leading, 3);
    EXPECT_EQ(plain.align, std::nullopt);
    EXPECT_EQ(plain.underline, std::nullopt);

    TextFormat full = TextUtil::readTextFormat(styles, true);
    EXPECT_EQ(full.align, TextAlign::Right);
    EXPECT_EQ(full.underline, true);
    EXPECT_EQ(full.kerning, true);
    EXPECT_EQ(full.letterSpacing, 1.5);
    EXPECT_EQ(full.indent, 6);

    TextFormat unset = TextUtil::readTextFormat(StyleDeclaration());
    EXPECT_EQ(unset.bold, false);
    EXPECT_EQ(unset.font, QString("_sans"));
    EXPECT_EQ(unset.color, std::nullopt);
    EXPECT_EQ(unset.size, std::nullopt);
}

// A style that holds no number (a raw style object's unset leading) sets nothing: a
// field of such a style lays out its lines as one without a leading.
TEST(TextUtil, NoNumberSetsNothing)
{
    const double noNumber = std::numeric_limits<double>::quiet_NaN();
    StyleDeclaration styles = {{"fontSize", 16}, {"leading", noNumber}, {"letterSpacing", noNumber}};
    TextFormat format = TextUtil::readTextFormat(styles, true);
    EXPECT_EQ(format.leading, std::nullopt);
    EXPECT_EQ(format.letterSpacing, std::nullopt);
    EXPECT_EQ(format.size, 16);

    std::unique_ptr<TextField> unset = TextUtil::createSimpleTextField(&styles);
    unset->setText("Due\nToday");
    StyleDeclaration withoutLeading = {{"fontSize", 16}};
    std::unique_ptr<TextField> plain = TextUtil::createSimpleTextField(&withoutLeading);
    plain->setText("Due\nToday");
    EXPECT_FALSE(std::isnan(unset->textHeight()));
    EXPECT_EQ(unset->textHeight(), plain->textHeight());
    EXPECT_EQ(unset->height(), plain->height());
}

TEST(TextUtil, FullFormatAlignmentAndKerning)
{
    struct Case
    {
        StyleValue align;
        std::optional<TextAlign> expected;
    };
    for (const Case& c : std::vector<Case>{{"start", TextAlign::Left},
                                           {"end", TextAlign::Right},
                                           {"center", TextAlign::Center},
                                           {"justify", TextAlign::Justify},
                                           {"sideways", std::nullopt}})
        EXPECT_EQ(TextUtil::readTextFormat(StyleDeclaration{{"textAlign", c.align}}, true).align, c.expected)
            << c.align.text().toStdString();
    struct Kerning
    {
        StyleValue value;
        std::optional<bool> expected;
    };
    for (const Kerning& k : std::vector<Kerning>{{"auto", true},
                                                 {"on", true},
                                                 {"default", false},
                                                 {"off", false},
                                                 {true, true},
                                                 {StyleValue(), std::nullopt}})
        EXPECT_EQ(TextUtil::readTextFormat(StyleDeclaration{{"kerning", k.value}}, true).kerning, k.expected)
            << k.value.text().toStdString();
}

TEST(TextUtil, CloneTextFormatCopiesWhatItIsAskedFor)
{
    TextFormat format;
    format.align = TextAlign::Center;
    format.bold = true;
    format.color = 0x123456;
    format.italic = true;
    format.font = "_serif";
    format.size = 17;
    format.leading = 2;
    format.underline = true;
    format.letterSpacing = 1;
    format.tabStops = std::vector<int>{40, 80};
    format.url = "https://example.org";

    TextFormat basic = TextUtil::cloneTextFormat(format);
    TextFormat expected;
    expected.align = TextAlign::Center;
    expected.bold = true;
    expected.color = 0x123456;
    expected.italic = true;
    expected.font = "_serif";
    expected.size = 17;
    expected.leading = 2;
    EXPECT_EQ(basic, expected);
    EXPECT_EQ(TextUtil::cloneTextFormat(format, true), format);
}

// "textDropShadow" true is a small fixed shadow, an array the shadow it describes,
// "none" or false none.
TEST(TextUtil, TextDropShadowFromTheStyle)
{
    auto shadowOf = [](StyleValue value) {
        StyleDeclaration styles = {{"textDropShadow", value}};
        return TextUtil::createSimpleTextField(&styles)->filters();
    };
    ASSERT_EQ(shadowOf(true).size(), 1u);
    EXPECT_EQ(std::get<DropShadowFilter>(shadowOf(true)[0]), (DropShadowFilter{2, 45, 0x000000, 0.3, 2, 2}));
    ASSERT_EQ(shadowOf(std::vector<StyleValue>{1, 90}).size(), 1u);
    EXPECT_EQ(std::get<DropShadowFilter>(shadowOf(std::vector<StyleValue>{1, 90})[0]).distance, 1);
    EXPECT_TRUE(shadowOf("none").empty());
    EXPECT_TRUE(shadowOf(false).empty());
    EXPECT_TRUE(shadowOf(StyleValue()).empty());
}

// A new field: its default format from the source, not selectable, sizing itself to
// the right, and drawn with embedded fonts only where the needed style is embedded.
TEST(TextUtil, CreateSimpleTextFieldFromItsSource)
{
    testing::ui::FontCatalog fonts{{{"Heavy Embedded", "bold", FontInfo::Type::Embedded}}};
    StyleDeclaration heavy = {{"fontFamily", "Heavy Embedded"}, {"fontWeight", "bold"}, {"fontSize", 15}};
    StyleDeclaration regular = {{"fontFamily", "Heavy Embedded"}, {"fontSize", 15}};

    auto field = TextUtil::createSimpleTextField(&heavy);
    EXPECT_EQ(field->defaultTextFormat().font, QString("Heavy Embedded"));
    EXPECT_EQ(field->defaultTextFormat().size, 15);
    EXPECT_FALSE(field->selectable());
    EXPECT_EQ(field->autoSize(), TextField::AutoSize::Left);
    EXPECT_TRUE(field->embedFonts());
    EXPECT_FALSE(TextUtil::createSimpleTextField(&regular)->embedFonts());

    auto none = TextUtil::createSimpleTextField(nullptr, true, TextField::AutoSize::None);
    EXPECT_TRUE(none->selectable());
    EXPECT_EQ(none->autoSize(), TextField::AutoSize::None);
    EXPECT_EQ(none->defaultTextFormat().font, QString("_sans"));
}

// A raw style object whose font differs from the sheet's.
class CaptionStyles : public styles::IStyle
{
public:
    double fontSize = 21;
    QString fontWeight = "bold";

    const std::string& currentCSSState() const override { return state_; }
    void setCurrentCSSState(const std::string& state) override { state_ = state; }

protected:
    const styles::StyleFields& styleFields() const override
    {
        static const styles::StyleFields table({styles::StyleFields::field("fontSize", &CaptionStyles::fontSize),
                                                styles::StyleFields::field("fontWeight", &CaptionStyles::fontWeight)});
        return table;
    }

private:
    std::string state_;
};

// The sources of a field's looks: a style client or a style object as they are, a
// style name as the sheet's class selector, any other object by its qualified class
// name; an undeclared name or class gives no source.
TEST(TextUtil, StyleSourcesResolve)
{
    testing::ui::StageHarness harness;
    platform::ui::StyleSheet sheet;
    sheet.declaration(".h4") = {{"fontSize", 19}};
    sheet.declaration("tivora.components.probe.Label") = {{"fontSize", 23}};
    sheet.declaration("StyleClient") = {{"fontSize", 13}};
    harness.components(std::move(sheet));
    auto* client = harness.add(std::make_unique<StyleClient>());
    CaptionStyles caption;

    EXPECT_EQ(TextUtil::getStyleClient(*client), client);
    EXPECT_EQ(TextUtil::getStyleClient(caption), &caption);
    ASSERT_TRUE(TextUtil::getStyleClient("h4"));
    EXPECT_EQ(TextUtil::getStyleClient("h4")->getStyle("fontSize").number(), 19);
    EXPECT_EQ(TextUtil::getStyleClient("h5"), nullptr);
    ASSERT_TRUE(TextUtil::getStyleClient(components::probe::Label()));
    EXPECT_EQ(TextUtil::getStyleClient(components::probe::Label())->getStyle("fontSize").number(), 23);
    EXPECT_EQ(TextUtil::getStyleClient(caption.fontWeight), nullptr);
    EXPECT_EQ(TextUtil::qualifiedName(typeid(components::probe::Label)), "tivora.components.probe.Label");

    EXPECT_EQ(TextUtil::createSimpleTextField(client)->defaultTextFormat().size, 13);
    EXPECT_EQ(TextUtil::createSimpleTextField(&caption)->defaultTextFormat().size, 21);
    EXPECT_EQ(TextUtil::createSimpleTextField(&caption)->defaultTextFormat().bold, true);
    EXPECT_EQ(TextUtil::createSimpleTextField(TextUtil::getStyleClient("h4"))->defaultTextFormat().size, 19);
}

} // namespace
} // namespace tivora::core
