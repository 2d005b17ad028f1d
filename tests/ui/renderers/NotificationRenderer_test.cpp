#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TextUtil.h"
#include "model/vos/Notification.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/StyleSource.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/NotificationRenderer.h"

namespace tivora::ui::renderers {
namespace {

using platform::date::fromLocalFields;

constexpr int WIDTH = 320;

std::shared_ptr<model::Notification> notification(const std::string& type, bool read,
                                                  const std::string& title = "Buy milk",
                                                  const std::string& description = "Added to Today",
                                                  platform::date::CalendarFields created = {2026, 3, 5, 9, 30, 0, 0})
{
    auto made = std::make_shared<model::Notification>();
    made->setType(type);
    made->setIsRead(read);
    made->setTitle(title);
    made->setDescription(description);
    made->setCreatedOn(fromLocalFields(created));
    return made;
}

// Rows of the activity list on a white stage at 160 DPI, the clock on 10 March 2026.
class ActivityRows : public ::testing::Test
{
protected:
    ActivityRows()
    {
        harness.loop().setWallClock(fromLocalFields({2026, 3, 10, 10, 0, 0, 0}));
        harness.stage().setColor(Qt::white);
        harness.components();
    }

    NotificationRenderer& add(std::shared_ptr<model::Notification> entry)
    {
        auto made = std::make_unique<NotificationRenderer>();
        made->setData(std::any(std::move(entry)));
        NotificationRenderer& row = *harness.add(std::move(made));
        row.setLayoutBoundsSize(WIDTH, std::nan(""));
        return row;
    }
    QRgb styleColor(NotificationRenderer& row, const char* name) { return row.getStyle(name).color(0); }
    QRgb detailColor(NotificationRenderer& row)
    {
        return core::TextUtil::getStyleClient(row.getStyle("h4").text().toStdString())->getStyle("color").color(0);
    }

    testing::ui::StageHarness harness{160, QSize(WIDTH, 480)};
};

// Each kind shows its icon; "TASK_COMPLETED" and "TASK_UNCOMPLETED" share one, every
// error type the alert one, and an unknown kind none.
TEST_F(ActivityRows, IconByTheEntrysKind)
{
    struct Case
    {
        const char* type;
        const char* icon;
    };
    const Case cases[] = {
        {"ERROR", "notificationIconAlert"},
        {"ERROR_LOGIN", "notificationIconAlert"},
        {"TASK_ADDED", "notificationIconAdd"},
        {"TASK_COMPLETED", "notificationIconComplete"},
        {"TASK_UNCOMPLETED", "notificationIconComplete"},
        {"TASK_DELETED", "notificationIconTrash"},
        {"TASK_UPDATED", "notificationIconEdit"},
        {"SHARED", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotificationRenderer::iconStyleOf(c.type), c.icon) << c.type;
        NotificationRenderer& row = add(notification(c.type, false));
        EXPECT_EQ(row.icon() != nullptr, *c.icon != 0) << c.type;
    }
}

// Unread titles take "color", unread errors "errorColor"; a read entry takes
// "readColor" for title and description and shows its icon at 0.4. The date keeps
// its own text style's colour.
TEST_F(ActivityRows, ReadUnreadAndErrorColours)
{
    struct Case
    {
        const char* type;
        bool read;
        const char* title;
        bool readDescription;
        double iconAlpha;
    };
    const Case cases[] = {
        {"TASK_ADDED", false, "color", false, 1},
        {"ERROR_LOGIN", false, "errorColor", false, 1},
        {"ERROR_LOGIN", true, "readColor", true, 0.4},
        {"TASK_UPDATED", true, "readColor", true, 0.4},
    };
    for (const Case& c : cases) {
        NotificationRenderer& row = add(notification(c.type, c.read));
        const std::string name = std::string(c.type) + (c.read ? " read" : " unread");
        EXPECT_EQ(row.titleField()->textColor() & 0xFFFFFF, styleColor(row, c.title) & 0xFFFFFF) << name;
        const QRgb description = c.readDescription ? styleColor(row, "readColor") : detailColor(row);
        EXPECT_EQ(row.descriptionField()->textColor() & 0xFFFFFF, description & 0xFFFFFF) << name;
        EXPECT_EQ(row.dateField()->textColor() & 0xFFFFFF, detailColor(row) & 0xFFFFFF) << name;
        EXPECT_EQ(row.titleShadow()->textColor() & 0xFFFFFF, 0xFFFFFFu) << name;
        ASSERT_NE(row.icon(), nullptr) << name;
        EXPECT_DOUBLE_EQ(row.icon()->alpha(), c.iconAlpha) << name;
    }
}

// This year's dates leave the year out; another year's carry it.
TEST_F(ActivityRows, ShortDateWithTheYearOnlyForAnotherYear)
{
    EXPECT_EQ(add(notification("TASK_ADDED", false, "a", "b", {2026, 3, 5, 9, 0, 0, 0})).dateField()->text(), "Mar 5");
    EXPECT_EQ(add(notification("TASK_ADDED", false, "a", "b", {2011, 3, 5, 9, 0, 0, 0})).dateField()->text(),
              "Mar 5, 2011");
}

// A long title is cut before the date and its shadow shows the same cut text one pixel
// lower; a long description is cut short of the right padding, also beside an icon.
TEST_F(ActivityRows, LongTitleNeverRunsUnderTheDate)
{
    const std::string title = "A task whose title is far too long to stand beside its date on one row";
    const std::string description = "And a description that is also much longer than the row is wide, by far";
    for (const char* type : {"TASK_ADDED", "SHARED"}) {
        NotificationRenderer& row = add(notification(type, false, title, description, {2011, 3, 5, 9, 0, 0, 0}));
        const platform::ui::TextField& shown = *row.titleField();
        EXPECT_TRUE(shown.text().endsWith("...")) << type;
        EXPECT_LE(shown.x() + shown.textWidth(), row.dateField()->x()) << type;
        EXPECT_EQ(row.titleShadow()->text(), shown.text()) << type;
        EXPECT_DOUBLE_EQ(row.titleShadow()->y(), shown.y() + 1) << type;
        const platform::ui::TextField& about = *row.descriptionField();
        EXPECT_TRUE(about.text().endsWith("...")) << type;
        EXPECT_LE(about.x() + about.textWidth(), WIDTH - row.getStyle("paddingRight").number(0)) << type;
        EXPECT_DOUBLE_EQ(about.y(), shown.y() + shown.textHeight()) << type;
        EXPECT_DOUBLE_EQ(row.dateField()->x() + row.dateField()->textWidth(),
                         WIDTH - row.getStyle("paddingRight").number(0))
            << type;
    }
}

// A row given an entry without icon drops the icon it showed; filled again it takes
// every value of the new entry.
TEST_F(ActivityRows, ReusedRowReplacesEveryValue)
{
    NotificationRenderer& row = add(notification("ERROR", false, "Sync failed", "Try again"));
    ASSERT_NE(row.icon(), nullptr);
    row.setData(std::any(notification("SHARED", true, "Shared", "With Ann")));
    EXPECT_EQ(row.icon(), nullptr);
    EXPECT_EQ(row.titleField()->text(), "Shared");
    EXPECT_EQ(row.descriptionField()->text(), "With Ann");
    EXPECT_EQ(row.titleField()->textColor() & 0xFFFFFF, styleColor(row, "readColor") & 0xFFFFFF);
}

} // namespace
} // namespace tivora::ui::renderers
