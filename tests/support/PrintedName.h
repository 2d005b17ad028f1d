#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace tivora::test {

// Names a parameterised case by its parameter as PrintTo prints it, each character a
// test name cannot hold turned into '_': INSTANTIATE_TEST_SUITE_P(..., test::PrintedName()).
struct PrintedName
{
    template <typename P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        std::string name = ::testing::PrintToString(info.param);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

} // namespace tivora::test
