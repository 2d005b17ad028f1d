/*
 * Records the last requested address, a load count and the visibility flag; a failure is reported
 * only through `failLoad`.
 */
#include "ui/views/preferences/WebView.h"

namespace tivora::ui::views {

void StubWebView::load(const std::string& address)
{
    location_ = address;
    ++loads_;
}

void StubWebView::show(bool shown)
{
    shown_ = shown;
    setVisible(shown);
}

void StubWebView::failLoad(int errorId)
{
    if (loadError_)
        loadError_(errorId);
}

} // namespace tivora::ui::views
