/*
 * Checks the app's whole style sheet: how its files divide the selectors between them, the order
 * they load in, and what the sheet resolves to at each screen density. Tests about single files
 * pass a SheetWriter over an empty StyleSheet to that file's declare function. Tests about the
 * finished sheet call AppStyleSheet::load and query the result, or put live components on a
 * StageHarness stage and ask them for their styles. The table in needs() drives the component
 * test, each row saying how to build a component and which styles it must find.
 */
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Fonts.h"
#include "platform/ui/components/ButtonBar.h"
#include "platform/ui/components/ButtonBarItem.h"
#include "platform/ui/components/LabelItemRenderer.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/ScrollBar.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/components/TextArea.h"
#include "platform/ui/components/TextInput.h"
#include "styles/sheet/AppStyleSheet.h"
#include "support/ui/StageHarness.h"
#include "widgets/callout/TooltipContainer.h"
#include "widgets/panels/WarningPanel.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::styles {
namespace {

namespace ui = platform::ui;

// A selector is declared by one file of the sheet only, so that a reader finds a
// component's looks in one place.
TEST(AppStyleSheetTest, EachSelectorInOneFileOnly)
{
    // Maps a selector to the file that declared it first. emplace leaves an existing entry alone,
    // so when a second file declares the same selector, fresh is false and at->second still names
    // the first file for the message.
    std::map<std::string, std::string> declaredBy;
    for (const AppStyleSheet::File& file : AppStyleSheet::files()) {
        // Each file writes into an empty sheet of its own, so selectors() lists just what that
        // file declares. With one sheet for all, the selectors of earlier files would turn up
        // again and be reported as duplicates.
        ui::StyleSheet alone;
        SheetWriter writer(alone, 160);
        file.declare(writer);
        for (const std::string& selector : alone.selectors()) {
            auto [at, fresh] = declaredBy.emplace(selector, file.name);
            EXPECT_TRUE(fresh) << selector << " is declared in " << at->second << " and in " << file.name;
        }
    }
}

TEST(AppStyleSheetTest, FilesLoadInTheSubsystemsOrder)
{
    // The whole list is compared in order, so adding, dropping or renaming a file fails here just
    // as moving one does.
    std::vector<std::string> names;
    for (const AppStyleSheet::File& file : AppStyleSheet::files())
        names.push_back(file.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ShellSheet", "FoundationSheet", "WidgetsSheet", "TaskEditSheet",
                                               "TaskListSheet", "ViewsSheet"}));
}

// What a component class reads of the sheet: the class selectors it looks up (as its
// style name), the skin and other classes it makes, the values it draws with.
struct Needs
{
    // Used in failure messages only; it need not be a class name, as the row for the error callout
    // shows.
    std::string component;
    // A factory and not an instance, because the test gives each component away to a harness and
    // needs a new one for every density.
    std::function<std::unique_ptr<ui::UIComponent>()> make;
    // Left empty when the component is to find its styles without a style name; the test then does
    // not call setStyleName.
    std::string styleName;
    // Styles that must hold a class reference, which is either a picture or something create() can
    // build.
    std::vector<std::string> classes;
    // Styles that must merely not be missing; their kind and value are not looked at.
    std::vector<std::string> values;
};

// Wraps construction without arguments. ScrollBar and TooltipContainer are built with arguments,
// so their rows in needs() carry a lambda instead.
template <typename T> std::function<std::unique_ptr<ui::UIComponent>()> maker()
{
    return [] { return std::make_unique<T>(); };
}

const std::vector<std::string> TEXT = {"fontFamily", "fontSize", "color"};
const std::vector<std::string> FOCUS = {"focusColor", "focusThickness", "focusAlpha"};

// Takes the first list by value and appends to that copy, so the shared TEXT and FOCUS lists stay
// as they are. Calls can be nested: the TextInput row joins its 9 own names with 3 from TEXT and 3
// from FOCUS, which makes 15.
std::vector<std::string> with(std::vector<std::string> values, const std::vector<std::string>& more)
{
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

const std::vector<Needs>& needs()
{
    // Built on the first call and kept for the rest of the run, so each density walks the same
    // rows. A class may have more than one row: TextInput has a second one for the styles of its
    // error callout.
    static const std::vector<Needs> all = {
        {"List", maker<ui::List>(), "", {"skinClass"}, {"backgroundColor", "borderColor", "borderThickness"}},
        {"LabelItemRenderer",
         maker<ui::LabelItemRenderer>(),
         "",
         {},
         with({"paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "minHeight", "backgroundColor",
               "selectedColor", "pressedColor", "separatorColor", "separatorThickness"},
              TEXT)},
        {"Scroller", maker<ui::Scroller>(), "", {"skinClass"}, {"interactionMode"}},
        {"ScrollBar",
         [] { return std::make_unique<ui::ScrollBar>(ui::ScrollBar::Direction::Vertical); },
         "",
         {},
         {"thumbColor", "thumbAlpha", "thumbThickness", "thumbMargin"}},
        {"SparkScroller",
         maker<widgets::SparkScroller>(),
         "",
         {"skinClass"},
         {"interactionMode", "horizontalScrollPolicy", "verticalScrollPolicy"}},
        {"ButtonBar", maker<ui::ButtonBar>(), "", {"skinClass"}, {"barColor", "borderColor", "cornerRadius", "gap"}},
        {"ButtonBarItem",
         maker<ui::ButtonBarItem>(),
         "",
         {},
         with({"selectedColor", "selectedTextColor", "pressedColor", "cornerRadius", "selectionInset", "minHeight",
               "fontWeight"},
              TEXT)},
        {"TextInput",
         maker<ui::TextInput>(),
         "",
         {"skinClass", "focusSkin"},
         with(with({"paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "backgroundColor", "borderColor",
                    "borderThickness", "cornerRadius", "promptColor"},
                   TEXT),
              FOCUS)},
        {"TextArea",
         maker<ui::TextArea>(),
         "",
         {"skinClass", "focusSkin"},
         with({"paddingLeft", "paddingTop", "promptColor", "lines"}, TEXT)},
        // An input's error callout and the account-switch warning.
        {"TextInput error callout", maker<ui::TextInput>(), "", {"errorSkin"}, {"popupErrorSkin"}},
        {"TooltipContainer",
         [] {
             return std::make_unique<widgets::TooltipContainer>(nullptr, nullptr, widgets::TooltipContainer::BOTTOM);
         },
         "errorCallout",
         {"backgroundSkin", "background", "tipTopBackgroundImage", "tipBottomBackgroundImage",
          "tipRightBackgroundImage", "tipLeftBackgroundImage"},
         with({"slices", "tipOffset", "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "titleStyle",
               "linkStyle"},
              TEXT)},
        {"WarningPanel",
         maker<widgets::WarningPanel>(),
         "",
         {"background"},
         with({"titleStyle", "checkboxStyle", "buttonStyle", "paddingLeft", "paddingTop", "paddingRight",
               "paddingBottom", "gap"},
              TEXT)},
    };
    return all;
}

class NeededDeclarationsTest : public ::testing::TestWithParam<int>
{};

// Every declaration a component class needs resolves at the density; a class
// reference makes an instance.
TEST_P(NeededDeclarationsTest, ResolveAtTheDensity)
{
    testing::ui::StageHarness harness(GetParam());
    harness.components();
    for (const Needs& need : needs()) {
        std::unique_ptr<ui::UIComponent> made = need.make();
        // The style name goes on before the component joins the stage, so the lookups below are
        // made with it in place.
        if (!need.styleName.empty())
            made->setStyleName(need.styleName);
        // Ownership moves to the harness here, so made must not be used any more; the plain
        // pointer that add returns serves for the lookups.
        ui::UIComponent* component = harness.add(std::move(made));
        for (const std::string& name : need.values)
            EXPECT_FALSE(component->getStyle(name).isMissing())
                << need.component << " " << name << " at " << GetParam();
        for (const std::string& name : need.classes) {
            const ui::ClassReference* reference = component->getStyle(name).classReference();
            // This has to be an ASSERT, since the next line goes through the pointer. It ends the
            // test for this density, so later rows go unchecked after a failure, while a missing
            // value above is only recorded and the loop goes on.
            ASSERT_NE(reference, nullptr) << need.component << " " << name << " at " << GetParam();
            // A picture reference passes by its kind alone, and create() is not called for it. For
            // another class the instance is made just to see that something comes out.
            EXPECT_TRUE(reference->isPicture() || reference->create() != nullptr)
                << need.component << " " << name << " makes nothing";
        }
    }
}

// 120 and 480 have no sizes of their own in the sheet, so these two runs show that the components
// still find all they need there.
INSTANTIATE_TEST_SUITE_P(Densities, NeededDeclarationsTest, ::testing::Values(120, 160, 240, 320, 480));

// Sizes follow the density: 240 and 320 take their own values, the rest 160's.
TEST(AppStyleSheetTest, DensityPicksItsColumn)
{
    std::map<int, double> fontSizes;
    for (int density : {120, 160, 240, 320, 480}) {
        ui::StyleSheet sheet;
        AppStyleSheet::load(sheet, density);
        fontSizes[density] = sheet.global()->getStyle("fontSize").number();
    }
    // The three columns keep one proportion: 14 * 240 / 160 = 21 and 14 * 320 / 160 = 28.
    EXPECT_EQ(fontSizes[160], 14);
    EXPECT_EQ(fontSizes[240], 21);
    EXPECT_EQ(fontSizes[320], 28);
    // Sizes are picked and not calculated. Scaling would give 10.5 at 120 and 42 at 480, but both
    // take the 14 of density 160.
    EXPECT_EQ(fontSizes[120], 14);
    EXPECT_EQ(fontSizes[480], 14);
}

// The notice's looks per density: its paddings, white bold text with air between
// wrapped lines; the panel's
// opacity is left to the notice.
TEST(AppStyleSheetTest, NoticeDeclarationsPerDensity)
{
    struct Case
    {
        int density;
        // Expected for both the left and the right padding; above likewise stands for both top and
        // bottom.
        int side;
        int above;
        int fontSize;
        int leading;
    };
    // Most of the numbers grow with the density, such as side 10, 15, 20, but leading goes 3, 4, 6
    // where scaling would give 4.5 at 240. Each expected value is therefore written out. The row
    // for 120 repeats the one for 160, the fallback column.
    for (const Case& c :
         std::vector<Case>{{160, 10, 6, 16, 3}, {240, 15, 9, 24, 4}, {320, 20, 12, 32, 6}, {120, 10, 6, 16, 3}}) {
        ui::StyleSheet sheet;
        AppStyleSheet::load(sheet, c.density);
        const ui::StyleDeclaration* notice = sheet.find("SuccessNotice");
        ASSERT_TRUE(notice) << c.density;
        EXPECT_EQ(notice->getStyle("paddingLeft"), ui::StyleValue(c.side)) << c.density;
        EXPECT_EQ(notice->getStyle("paddingRight"), ui::StyleValue(c.side)) << c.density;
        EXPECT_EQ(notice->getStyle("paddingTop"), ui::StyleValue(c.above)) << c.density;
        EXPECT_EQ(notice->getStyle("paddingBottom"), ui::StyleValue(c.above)) << c.density;
        EXPECT_EQ(notice->getStyle("fontSize"), ui::StyleValue(c.fontSize)) << c.density;
        EXPECT_EQ(notice->getStyle("leading"), ui::StyleValue(c.leading)) << c.density;
        EXPECT_EQ(notice->getStyle("fontWeight"), ui::StyleValue("bold"));
        EXPECT_EQ(notice->getStyle("fontFamily"), ui::StyleValue("_sans"));
        EXPECT_EQ(notice->getStyle("color").color(), 0xFFFFFFu);
        EXPECT_TRUE(notice->getStyle("backgroundAlpha").isUndefined());
    }
}

// Text measures and looks the same on every machine only with the fonts the app
// carries: every font a selector names is a generic one or a DejaVu family built in.
TEST(AppStyleSheetTest, EveryFontFamilyIsGenericOrBundled)
{
    std::set<QString> known = {ui::Fonts::SANS, ui::Fonts::SERIF, ui::Fonts::TYPEWRITER};
    // The bundled families are asked of Fonts at run time, so another DejaVu family is accepted
    // without an edit here. A listed font with a different prefix is not taken in.
    for (const ui::FontInfo& font : ui::Fonts::enumerate(false))
        if (font.fontName.startsWith("DejaVu"))
            known.insert(font.fontName);
    // Counts the declarations that name a font. Without the check at the end, a sheet in which no
    // selector named one would pass with nothing compared.
    int families = 0;
    for (int density : {160, 240, 320}) {
        ui::StyleSheet sheet;
        AppStyleSheet::load(sheet, density);
        for (const std::string& selector : sheet.selectors()) {
            ui::StyleValue family = sheet.find(selector)->getStyle("fontFamily");
            // A selector need not name a font; those that do not are skipped and not counted.
            if (family.isUndefined())
                continue;
            ++families;
            // One value may list several families separated by commas, and each must be known.
            // split does not trim, so a space after a comma stays part of the name and the lookup
            // fails.
            for (const QString& name : family.text().split(','))
                EXPECT_TRUE(known.contains(name)) << selector << " names the font \"" << name.toStdString() << "\"";
        }
    }
    EXPECT_GT(families, 0);
}

} // namespace
} // namespace tivora::styles
