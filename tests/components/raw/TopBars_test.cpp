#include <QPointF>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "components/raw/TopBarEdit.h"
#include "components/raw/TopBarList.h"
#include "components/raw/TopBarMain.h"
#include "components/raw/TopBarPreference.h"
#include "core/TextUtil.h"
#include "platform/ui/Stage.h"
#include "styles/ButtonStyles.h"
#include "styles/SytleManager.h"
#include "styles/TopBarEditStyles.h"
#include "styles/TopBarPreferenceStyles.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components::raw {
namespace {

using platform::ui::TextField;
using styles::SytleManager;
using ::testing::ElementsAre;

// A button object as wide as asked whatever its label.
std::shared_ptr<styles::ButtonStyles> buttonOfWidth(int width)
{
    auto made = std::make_shared<styles::ButtonStyles>();
    made->minWidth = width;
    made->paddingLeft = 0;
    made->paddingRight = 0;
    return made;
}

// The bars on a 240 DPI stage with the phone's style objects, there paddings 15 and
// gap 6.
class TopBarTest : public ::testing::Test
{
protected:
    TopBarTest() { testing::ui::RawStyleSet::registerAll(harness); }

    template <typename T> T* place(std::unique_ptr<T> bar, double width, double y = 0)
    {
        T* placed = harness.add(std::move(bar));
        placed->setLayoutBoundsPosition(0, y);
        placed->setLayoutBoundsSize(width, placed->getPreferredBoundsHeight());
        return placed;
    }
    void tap(platform::ui::DisplayObject& button)
    {
        QPointF centre = button.localToGlobal(QPointF(button.width() / 2, button.height() / 2));
        harness.stage().pointer().press(centre);
        harness.stage().pointer().release(centre);
    }
    // What the field shows when `title` is cut to `room`.
    static QString cutTo(const TextField& like, const QString& title, int room)
    {
        TextField probe;
        probe.setDefaultTextFormat(like.defaultTextFormat());
        probe.setText(title);
        core::TextUtil::adjustTextSize(probe, room);
        return probe.text();
    }

    testing::ui::StageHarness harness{240};
    const QString longTitle = QStringLiteral("Everything that waits for the weekend, and a little more");
};

// The title's room: the paddings and, with two buttons, twice the wider one and the
// gap, so the title keeps equal margins; with one button, that button and the gap.
TEST_F(TopBarTest, TitleRoomBetweenTheButtons)
{
    SytleManager::addCSSStyleDeclaration(std::string("wide90"), buttonOfWidth(90));
    SytleManager::addCSSStyleDeclaration(std::string("wide120"), buttonOfWidth(120));
    auto editStyles = std::make_shared<styles::TopBarEditStyles>();
    editStyles->leftButtonStyle = "wide90";
    editStyles->rightButtonStyle = "wide120";
    SytleManager::addCSSStyleDeclaration(std::type_index(typeid(TopBarEdit)), editStyles);
    auto preferenceStyles = std::make_shared<styles::TopBarPreferenceStyles>();
    preferenceStyles->leftButtonStyle = "wide90";
    SytleManager::addCSSStyleDeclaration(std::type_index(typeid(TopBarPreference)), preferenceStyles);

    struct Case
    {
        const char* bar;
        std::function<std::unique_ptr<TopBarBase>()> make;
        int room;
    };
    const std::vector<Case> cases = {
        {"edit", [] { return std::make_unique<TopBarEdit>(); }, 480 - 30 - 2 * 126},
        {"preference", [] { return std::make_unique<TopBarPreference>(); }, 480 - 30 - 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        std::unique_ptr<TopBarBase> made = c.make();
        made->setLeftLabel("A");
        made->setRightLabel("B");
        made->setTitle(longTitle);
        TopBarBase* bar = place(std::move(made), 480);
        ASSERT_EQ(bar->leftButton()->getLayoutBoundsWidth(), 90);
        if (bar->rightButton()) {
            ASSERT_EQ(bar->rightButton()->getLayoutBoundsWidth(), 120);
        }
        EXPECT_EQ(bar->titleField()->text(), cutTo(*bar->titleField(), longTitle, c.room));
        EXPECT_LE(bar->titleField()->textWidth(), c.room);
    }
}

// A cut title stays cut when the bar grows; setting the title again shows it whole.
TEST_F(TopBarTest, CutStaysUntilTheTitleIsSetAgain)
{
    auto* bar = place(std::make_unique<TopBarPreference>(), 320);
    const QString title = "Notifications and reminders";
    bar->setTitle(title);
    ASSERT_TRUE(bar->titleField()->text().endsWith("..."));
    const QString cut = bar->titleField()->text();

    bar->setLayoutBoundsSize(720, bar->getPreferredBoundsHeight());
    EXPECT_EQ(bar->titleField()->text(), cut);

    bar->setTitle(title);
    EXPECT_EQ(bar->titleField()->text(), title);
}

// A title set before the bar is made shows once it is; null shows empty.
TEST_F(TopBarTest, TitleBeforeTheChildrenExist)
{
    auto made = std::make_unique<TopBarMain>();
    made->setTitle("Tivora");
    EXPECT_EQ(made->titleField(), nullptr);
    auto* bar = place(std::move(made), 480);
    ASSERT_NE(bar->titleField(), nullptr);
    EXPECT_EQ(bar->titleField()->text(), "Tivora");
    bar->setTitle(QString());
    EXPECT_EQ(bar->titleField()->text(), "");
}

// The title's box is centred on the whole bar, not on the room beside the buttons,
// and the bar is as high as its style's least height whatever it holds.
TEST_F(TopBarTest, TitleCentredOnTheBar)
{
    auto* bar = place(std::make_unique<TopBarList>(), 480);
    bar->setTitle("Today");
    const TextField& title = *bar->titleField();
    EXPECT_NEAR(title.x() + title.width() / 2, 240, 0.5);
    EXPECT_NEAR(title.y() + title.height() / 2, bar->getLayoutBoundsHeight() / 2, 0.5);
    EXPECT_EQ(bar->getPreferredBoundsHeight(),
              static_cast<int>(SytleManager::getCSSStyleDeclaration(*bar)->getStyle("minHeight").number()));
}

// A title that centred would run under a button is moved just clear of it and, when
// even the space between the buttons is too narrow, cut to that space; a short title
// stays in the middle of the bar.
TEST_F(TopBarTest, TitleNeverUnderAButton)
{
    struct Case
    {
        const char* bar;
        std::function<std::unique_ptr<TopBarBase>()> make;
        QString title;
        bool centred;
    };
    const QString shortTitle = "Today";
    const std::vector<Case> cases = {
        {"preference, long", [] { return std::make_unique<TopBarPreference>(); }, longTitle, false},
        {"preference, short", [] { return std::make_unique<TopBarPreference>(); }, shortTitle, true},
        {"list, long", [] { return std::make_unique<TopBarList>(); }, longTitle, false},
        {"list, short", [] { return std::make_unique<TopBarList>(); }, shortTitle, true},
        {"edit, long", [] { return std::make_unique<TopBarEdit>(); }, longTitle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        std::unique_ptr<TopBarBase> made = c.make();
        made->setTitle(c.title);
        TopBarBase* bar = place(std::move(made), 480);
        const TextField& title = *bar->titleField();
        const double gap = bar->getStyle("gap").number(0);
        Button* right = bar->rightButton();
        if (auto* list = dynamic_cast<TopBarList*>(bar))
            right = list->editButton();
        const double from = bar->leftButton()->getLayoutBoundsX() + bar->leftButton()->getLayoutBoundsWidth() + gap;
        const double to = right ? right->getLayoutBoundsX() - gap : 480 - bar->getStyle("paddingRight").number(0);
        const double textLeft = title.x() + TextField::GUTTER;
        EXPECT_GE(textLeft, from - 0.01);
        EXPECT_LE(textLeft + title.textWidth(), to + 0.01);
        if (c.centred)
            EXPECT_NEAR(title.x() + title.width() / 2, 240, 0.5);
        else
            EXPECT_TRUE(title.text().endsWith("...")) << title.text().toStdString();
    }
}

// The list bar's buttons: "Back" at the left padding, add at the right padding, edit
// a gap left of add, or at the right padding without add; without both only "Back".
TEST_F(TopBarTest, ListBarButtons)
{
    auto* full = place(std::make_unique<TopBarList>(), 480);
    ASSERT_TRUE(full->leftButton() && full->rightButton() && full->editButton());
    EXPECT_EQ(full->leftButton()->label(), "Back");
    EXPECT_EQ(full->leftButton()->getLayoutBoundsX(), 15);
    EXPECT_EQ(full->rightButton()->getLayoutBoundsX() + full->rightButton()->getLayoutBoundsWidth(), 480 - 15);
    EXPECT_EQ(full->editButton()->getLayoutBoundsX() + full->editButton()->getLayoutBoundsWidth(),
              full->rightButton()->getLayoutBoundsX() - 6);

    auto noAdd = std::make_unique<TopBarList>();
    noAdd->showAdd = false;
    auto* withoutAdd = place(std::move(noAdd), 480);
    EXPECT_EQ(withoutAdd->rightButton(), nullptr);
    ASSERT_NE(withoutAdd->editButton(), nullptr);
    EXPECT_EQ(withoutAdd->editButton()->getLayoutBoundsX() + withoutAdd->editButton()->getLayoutBoundsWidth(),
              480 - 15);

    auto bare = std::make_unique<TopBarList>();
    bare->showAdd = false;
    bare->showEdit = false;
    auto* backOnly = place(std::move(bare), 480);
    EXPECT_EQ(backOnly->rightButton(), nullptr);
    EXPECT_EQ(backOnly->editButton(), nullptr);
    ASSERT_NE(backOnly->leftButton(), nullptr);
    EXPECT_EQ(backOnly->leftButton()->label(), "Back");
}

// Each button's release becomes the bar's own event, sent on the bar and not bubbling.
TEST_F(TopBarTest, ReleasesBecomeTheBarsEvents)
{
    struct Case
    {
        const char* bar;
        std::function<std::unique_ptr<TopBarBase>()> make;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"list", [] { return std::make_unique<TopBarList>(); }, {"cancel", "addItem", "editItem"}},
        {"main", [] { return std::make_unique<TopBarMain>(); }, {"preferences", "addItem"}},
        {"edit", [] { return std::make_unique<TopBarEdit>(); }, {"cancel", "done"}},
        {"preference", [] { return std::make_unique<TopBarPreference>(); }, {"cancel"}},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        TopBarBase* bar = place(c.make(), 480, y);
        y += bar->getLayoutBoundsHeight();
        std::vector<std::string> heard;
        std::vector<platform::events::Subscription> listening;
        for (const char* type : {"cancel", "addItem", "editItem", "preferences", "done"})
            listening.push_back(bar->listen(type, [&heard, bar](platform::events::Event& e) {
                EXPECT_EQ(e.target, bar);
                EXPECT_FALSE(e.bubbles);
                heard.push_back(e.type);
            }));
        std::vector<platform::ui::DisplayObject*> buttons = {bar->leftButton(), bar->rightButton()};
        if (auto* list = dynamic_cast<TopBarList*>(bar))
            buttons.push_back(list->editButton());
        for (platform::ui::DisplayObject* button : buttons)
            if (button)
                tap(*button);
        EXPECT_EQ(heard, c.events);
    }
}

} // namespace
} // namespace tivora::components::raw
