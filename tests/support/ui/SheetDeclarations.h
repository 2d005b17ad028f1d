#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/DisplayObject.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"

namespace tivora::testing::ui {

// One selector of a style sheet: the values it must set and the pictures it names.
struct Declared
{
    std::string selector;
    std::vector<std::string> values;
    std::vector<std::string> pictures;
};

// Every selector is declared, sets its values, and names pictures that exist and are
// not empty. With `slicedInside`, a declaration that cuts its pictures by "slices"
// ([left, top, right, bottom], rows left whole) cuts them by columns inside them.
inline void expectDeclared(const platform::ui::StyleSheet& sheet, const std::vector<Declared>& entries,
                           bool slicedInside = false)
{
    for (const Declared& entry : entries) {
        const auto* declaration = sheet.find(entry.selector);
        ASSERT_NE(declaration, nullptr) << entry.selector;
        for (const std::string& name : entry.values)
            EXPECT_FALSE(declaration->getStyle(name).isMissing()) << entry.selector << " " << name;
        for (const std::string& name : entry.pictures) {
            const platform::ui::ClassReference* reference = declaration->getStyle(name).classReference();
            ASSERT_NE(reference, nullptr) << entry.selector << " " << name;
            std::unique_ptr<platform::ui::DisplayObject> made = reference->create();
            ASSERT_NE(made, nullptr) << entry.selector << " " << name << " makes nothing";
            EXPECT_GT(made->width(), 0) << entry.selector << " " << name;
            if (!slicedInside || declaration->getStyle("slices").isMissing())
                continue;
            const auto slices = declaration->getStyle("slices").array();
            ASSERT_EQ(slices.size(), 4u) << entry.selector;
            EXPECT_LT(slices[0].number(), slices[2].number()) << entry.selector;
            EXPECT_LT(slices[2].number(), made->width()) << entry.selector;
        }
    }
}

} // namespace tivora::testing::ui
