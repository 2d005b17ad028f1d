/*
 * Tests how a style object answers fields by name and how the manager stores objects under keys.
 * Two small probe classes chain their field tables, the derived one pointing to its base's, and a
 * lookup through an IStyle reference has to start at the derived table. The second test registers
 * probes under a name and under a class, then replaces one of them to show that the two kinds of
 * key do not affect each other.
 */
#include <memory>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "styles/IStyle.h"
#include "styles/StyleFields.h"
#include "styles/SytleManager.h"

namespace tivora::styles {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

// A base style class and one derived from it, as the per-density style classes are.
class BaseProbeStyles : public IStyle
{
public:
    // The derived probe declares paddingTop again, so its objects hold two fields of that name, 4
    // here and 9 there. The test uses this to show which table is asked first.
    int paddingTop = 4;
    double gap = 2.5;
    QString titleStyle = "h4";

    const std::string& currentCSSState() const override { return state_; }
    // Only stores the state; no field of a probe depends on it.
    void setCurrentCSSState(const std::string& state) override { state_ = state; }

    static const StyleFields& fields()
    {
        // Static, so the table exists once per class and outlives the derived table that keeps the
        // chain to it.
        static const StyleFields table({StyleFields::field("paddingTop", &BaseProbeStyles::paddingTop),
                                        StyleFields::field("gap", &BaseProbeStyles::gap),
                                        StyleFields::field("titleStyle", &BaseProbeStyles::titleStyle)});
        return table;
    }

protected:
    // Virtual, so a lookup through an IStyle reference gets the table of the object's real class.
    const StyleFields& styleFields() const override { return fields(); }

private:
    std::string state_;
};

class DerivedProbeStyles : public BaseProbeStyles
{
public:
    int paddingTop = 9;
    QRgb color = 0x336699;
    bool drawExtendedtArea = true;
    std::vector<int> slices = {5, -1, 10, -1};
    // Left unset on purpose: a declared field without a value must read as undefined, just like an
    // undeclared name.
    std::optional<ClassReference> background;
    std::optional<ClassReference> icon = ClassReference::picture("plus");

    static const StyleFields& fields()
    {
        // The last argument links the base's table, which is how gap and titleStyle are found on a
        // derived object although they are not listed here.
        static const StyleFields table({StyleFields::field("paddingTop", &DerivedProbeStyles::paddingTop),
                                        StyleFields::field("color", &DerivedProbeStyles::color),
                                        StyleFields::field("drawExtendedtArea", &DerivedProbeStyles::drawExtendedtArea),
                                        StyleFields::field("slices", &DerivedProbeStyles::slices),
                                        StyleFields::field("background", &DerivedProbeStyles::background),
                                        StyleFields::field("icon", &DerivedProbeStyles::icon)},
                                       &BaseProbeStyles::fields());
        return table;
    }

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

// A style object answers its public fields by name, its own class's first, then its
// base's; a name no class declares is undefined.
TEST(IStyle, ReadsFieldsThroughTheChainedTables)
{
    DerivedProbeStyles styles;
    const IStyle& style = styles;

    // 9 and not 4: the derived field hides the base's field of the same name.
    EXPECT_EQ(style.getStyle("paddingTop"), StyleValue(9));
    EXPECT_EQ(style.getStyle("gap"), StyleValue(2.5));
    EXPECT_EQ(style.getStyle("titleStyle"), StyleValue("h4"));
    EXPECT_EQ(style.getStyle("color"), StyleValue::rgb(0x336699));
    EXPECT_EQ(style.getStyle("drawExtendedtArea"), StyleValue(true));
    EXPECT_EQ(style.getStyle("slices"), StyleValue(std::vector<StyleValue>{5, -1, 10, -1}));
    EXPECT_TRUE(style.getStyle("background").isUndefined());
    ASSERT_TRUE(style.getStyle("icon").classReference());
    EXPECT_EQ(style.getStyle("icon").classReference()->name(), "plus");
    EXPECT_TRUE(style.getStyle("paddingBottom").isUndefined());

    // Fields are read when asked: a changed field reads changed.
    styles.gap = 7;
    // The table holds pointers to members and not copies of values, so the new number shows
    // without registering anything again.
    EXPECT_EQ(style.getStyle("gap"), StyleValue(7.0));
}

// The two classes serve only as keys through typeid and are never instantiated.
class RegisteredProbe
{};
class OtherProbe
{};

// Keys are names compared as text and classes compared by identity; registering a
// key again replaces its object.
TEST(SytleManager, KeysByNameAndByClass)
{
    auto byName = std::make_shared<BaseProbeStyles>();
    auto byClass = std::make_shared<DerivedProbeStyles>();
    auto replacement = std::make_shared<BaseProbeStyles>();

    SytleManager::addCSSStyleDeclaration(std::string("RegisteredProbe"), byName);
    SytleManager::addCSSStyleDeclaration(std::type_index(typeid(RegisteredProbe)), byClass);

    // The key is put together at run time, so it matches only if the text is compared and not the
    // address of a string.
    EXPECT_EQ(SytleManager::getCSSStyleDeclaration(std::string("Registered") + "Probe"), byName);
    EXPECT_EQ(SytleManager::getCSSStyleDeclaration(std::type_index(typeid(RegisteredProbe))), byClass);
    EXPECT_EQ(SytleManager::getCSSStyleDeclaration(std::type_index(typeid(OtherProbe))), nullptr);
    EXPECT_EQ(SytleManager::getCSSStyleDeclaration(std::string("otherProbe")), nullptr);

    SytleManager::addCSSStyleDeclaration(std::string("RegisteredProbe"), replacement);
    EXPECT_EQ(SytleManager::getCSSStyleDeclaration(std::string("RegisteredProbe")), replacement);
    // The class key with the same spelling still leads to its own object after the name key was
    // replaced.
    EXPECT_EQ(SytleManager::getCSSStyleDeclaration(std::type_index(typeid(RegisteredProbe))), byClass);
}

} // namespace
} // namespace tivora::styles
