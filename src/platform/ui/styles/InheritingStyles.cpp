/*
 * Answers by a walk through the fixed list, comparing exact, case-sensitive names.
 */
#include "platform/ui/styles/InheritingStyles.h"

#include <algorithm>

namespace tivora::platform::ui {

bool isInheritingStyle(std::string_view name)
{
    return std::find(INHERITING_STYLES.begin(), INHERITING_STYLES.end(), name) != INHERITING_STYLES.end();
}

} // namespace tivora::platform::ui
