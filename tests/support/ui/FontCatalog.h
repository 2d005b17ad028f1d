#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Fonts.h"

namespace tivora::testing::ui {

// The fonts the font manager reads while it lives, in place of the platform's: the
// given ones, and any added later (which a manager that has read them does not see).
// The platform's fonts come back when it goes.
class FontCatalog
{
public:
    explicit FontCatalog(std::vector<platform::ui::FontInfo> fonts);
    ~FontCatalog();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    void add(platform::ui::FontInfo font);
    // How often the manager read the list.
    int reads() const;

private:
    struct Shared
    {
        std::vector<platform::ui::FontInfo> fonts;
        int reads = 0;
    };
    std::shared_ptr<Shared> shared_;
};

} // namespace tivora::testing::ui
