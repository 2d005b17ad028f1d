/*
 * Builds small pieces of English text: ordinals and joined lists.
 */
#include "utils/EnglishText.h"

#include <cstdlib>

namespace tivora::utils {

std::string ordinal(int number)
{
    int lastTwo = std::abs(number % 100);
    int last = std::abs(number % 10);
    const char* suffix = "th";
    // 11 to 13 keep "th" despite their last digit, as in 112th; the absolute values let negative
    // numbers follow the same rules.
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            suffix = "st";
        else if (last == 2)
            suffix = "nd";
        else if (last == 3)
            suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

std::string joinAsList(const std::vector<std::string>& items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes before each item but the first, so one item stands alone and an empty
        // list gives an empty text.
        if (i > 0)
            out += (i + 1 == items.size()) ? " and " : ", ";
        out += items[i];
    }
    return out;
}

} // namespace tivora::utils
