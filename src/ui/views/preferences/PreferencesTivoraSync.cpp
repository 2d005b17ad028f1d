#include "ui/views/preferences/PreferencesTivoraSync.h"

#include "components/raw/TopBarPreference.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/SyncPresenter.h"

namespace tivora::ui::views {

PreferencesTivoraSync::PreferencesTivoraSync()
{
    setLayout(screenColumn());
    topBar_ = addElement(backBar<components::raw::TopBarPreference>(TITLE, model_, back_));
}

PreferencesTivoraSync::~PreferencesTivoraSync() = default;

} // namespace tivora::ui::views
