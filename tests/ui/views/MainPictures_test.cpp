#include <QImage>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "components/PromptList.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/components/ItemList.h"
#include "shell/MenuPresenter.h"
#include "support/ui/Shots.h"
#include "ui/views/MainViewFixture.h"

namespace tivora::ui::views {
namespace {

using testing::MainViewFixture;
using ::tivora::testing::ui::writeShot;

class MainPictures : public ::testing::TestWithParam<int>
{
protected:
    QImage picture()
    {
        app.frames(2);
        return platform::ui::renderToImage(app.phone.stage(), app.phone.stage().size());
    }
    // The notices of the stored groupings fade out a second after they open.
    void noticesGone() { app.frames(120); }
    // Gives the rows of a sub-menu counters: a row per entry of `counts`, as
    // {open, overdue}.
    static void count(const shell::MenuPresenter::RowsPtr& rows,
                      std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> counts)
    {
        ASSERT_TRUE(rows);
        std::size_t i = 0;
        for (const auto& [open, overdue] : counts)
            if (i < rows->length())
                rows->getItemAt(i++)->updateConters(open, overdue);
    }

    MainViewFixture app{GetParam()};
};

// The whole window as the app starts: the main menu in the main view.
TEST_P(MainPictures, WindowOnTheMenu)
{
    ASSERT_TRUE(app.main);
    writeShot("MainPictures", "window-menu", GetParam(), picture());
}

// The project sub-menu: a project with open and overdue tasks, one all overdue, one
// with open tasks only, one without tasks, and a name too long for the row.
TEST_P(MainPictures, ProjectsWithCounters)
{
    for (const char* name : {"Garden", "Home renovation", "Tax return 2025", "Reading list",
                             "Plan the summer holiday in the mountains with the whole family"})
        app.storeProject(name);
    noticesGone();
    app.goTo("menu-projects");
    app.oneSlide();
    auto* presenter = app.phone.app().registry().find<shell::MenuPresenter>();
    ASSERT_TRUE(presenter);
    count(presenter->projects(), {{4, 1}, {0, 2}, {7, 0}, {0, 0}, {12, 3}});
    writeShot("MainPictures", "projects", GetParam(), picture());
}

// The context sub-menu, each context after an "@".
TEST_P(MainPictures, Contexts)
{
    for (const char* name : {"home", "office", "errands", "phone"})
        app.storeContext(name);
    noticesGone();
    app.goTo("menu-contexts");
    app.oneSlide();
    auto* presenter = app.phone.app().registry().find<shell::MenuPresenter>();
    ASSERT_TRUE(presenter);
    count(presenter->contexts(), {{3, 0}, {1, 1}, {0, 0}, {2, 0}});
    writeShot("MainPictures", "contexts", GetParam(), picture());
}

// The tag sub-menu before any tag is stored.
TEST_P(MainPictures, NoTags)
{
    app.goTo("menu-tags");
    app.oneSlide();
    writeShot("MainPictures", "tags-empty", GetParam(), picture());
}

// Halfway from the menu to Today: the menu leaving to the left, Today coming in.
TEST_P(MainPictures, SlideFromTheMenuToToday)
{
    app.goTo("today");
    app.frames(static_cast<int>(layouts::SlideLayoutBase::SLIDE_SECONDS * 1000 / 16 / 2));
    const auto* today = app.main->selectedElement();
    ASSERT_TRUE(today);
    EXPECT_EQ(today->name(), "today");
    EXPECT_GT(today->x(), 0) << "still coming in";
    EXPECT_LT(today->x(), app.phone.stage().stageWidth());
    writeShot("MainPictures", "slide-menu-today", GetParam(),
              platform::ui::renderToImage(app.phone.stage(), app.phone.stage().size()));
}

INSTANTIATE_TEST_SUITE_P(Densities, MainPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
