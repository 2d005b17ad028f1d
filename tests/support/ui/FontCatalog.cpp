/*
 * Swaps the font manager's source for a list held in memory and counts the reads.
 */
#include "support/ui/FontCatalog.h"

#include "core/FontManager.h"

namespace tivora::testing::ui {

FontCatalog::FontCatalog(std::vector<platform::ui::FontInfo> fonts) : shared_(std::make_shared<Shared>())
{
    shared_->fonts = std::move(fonts);
    // The callback holds its own share of the state, so it does not depend on this object's
    // address.
    core::FontManager::setCatalog([shared = shared_] {
        ++shared->reads;
        return shared->fonts;
    });
}

FontCatalog::~FontCatalog()
{
    core::FontManager::setCatalog([] { return platform::ui::Fonts::enumerate(true); });
}

void FontCatalog::add(platform::ui::FontInfo font)
{
    shared_->fonts.push_back(std::move(font));
}

int FontCatalog::reads() const
{
    return shared_->reads;
}

} // namespace tivora::testing::ui
