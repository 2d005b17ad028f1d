#pragma once

#include <string>
#include <vector>

namespace tivora::utils {

// The English ordinal of a number: 1st, 2nd, 3rd, 4th, 11th, 21st, 112th.
std::string ordinal(int number);

// Items joined as an English list: "a", "a and b", "a, b and c".
std::string joinAsList(const std::vector<std::string>& items);

} // namespace tivora::utils
