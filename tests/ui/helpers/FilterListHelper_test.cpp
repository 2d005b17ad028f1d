#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/Context.h"
#include "model/vos/Tag.h"
#include "model/vos/lists/CodeOption.h"
#include "model/vos/lists/NamedOption.h"
#include "ui/helpers/FilterListHelper.h"

namespace tivora::ui {
namespace {

using platform::collections::CollectionChangeKind;
using platform::collections::ObservableList;

// The "- Any -" choice goes on top of a picker, with no id, and the list announces it.
TEST(FilterListHelper, AddPromptPutsAnyChoiceOnTop)
{
    // given
    ObservableList<model::NamedOption> contexts({model::NamedOption("c1", "Home")});
    std::vector<std::size_t> insertedAt;
    auto watch = contexts.listen(
        ObservableList<model::NamedOption>::Event::COLLECTION_CHANGE, [&](platform::events::Event& event) {
            auto& change = platform::events::as<ObservableList<model::NamedOption>::Event>(event);
            if (change.kind == CollectionChangeKind::Add)
                insertedAt.push_back(change.location);
        });

    // when
    auto prompt = FilterListHelper::addPrompt(contexts);

    // then
    EXPECT_EQ(prompt, model::NamedOption(std::nullopt, "- Any -"));
    EXPECT_EQ(contexts.items(), (std::vector<model::NamedOption>{model::NamedOption(std::nullopt, "- Any -"),
                                                                 model::NamedOption("c1", "Home")}));
    EXPECT_EQ(insertedAt, std::vector<std::size_t>{0});
}

// Pickers of shared records get a new record of their class, which the list holds.
TEST(FilterListHelper, AddPromptMakesSharedRecords)
{
    // given
    auto work = std::make_shared<model::Tag>();
    work->setId("t1");
    work->setName("work");
    ObservableList<std::shared_ptr<model::Tag>> tags({work});
    ObservableList<std::shared_ptr<model::Context>> contexts;
    ObservableList<model::CodeOption> flags({model::CodeOption(2, "Green")});

    // when
    auto tagPrompt = FilterListHelper::addPrompt(tags);
    auto contextPrompt = FilterListHelper::addPrompt(contexts, "All contexts");
    auto flagPrompt = FilterListHelper::addPrompt(flags);

    // then
    EXPECT_EQ(tags.getItemAt(0), tagPrompt);
    EXPECT_EQ(tagPrompt->name(), "- Any -");
    EXPECT_FALSE(tagPrompt->id());
    EXPECT_EQ(tags.length(), 2u);
    EXPECT_EQ(contexts.getItemAt(0), contextPrompt);
    EXPECT_EQ(contextPrompt->name(), "All contexts");
    EXPECT_FALSE(flagPrompt.id());
    EXPECT_EQ(flags.getItemAt(0).name(), "- Any -");
}

// The flag codes and their icon style names; other codes have none.
TEST(FilterListHelper, FlagIcons)
{
    const std::pair<std::uint32_t, std::optional<std::string>> cases[] = {
        {0, "noneFlag"}, {1, "blueFlag"}, {2, "greenFlag"}, {3, "yellowFlag"}, {4, std::nullopt}, {99, std::nullopt}};
    for (const auto& [code, icon] : cases)
        EXPECT_EQ(FilterListHelper::getFlagIcon(code), icon) << code;
}

} // namespace
} // namespace tivora::ui
