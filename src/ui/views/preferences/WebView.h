#pragma once

#include <functional>
#include <string>

#include "platform/ui/core/LightElement.h"

namespace tivora::ui::views {

// An embedded browser view: it loads an address, can be shown and hidden, and tells
// of a failed load with the browser's numeric error id (0 for none).
class WebView : public platform::ui::LightElement
{
public:
    using LoadError = std::function<void(int errorId)>;

    virtual void load(const std::string& address) = 0;
    virtual const std::string& location() const = 0;
    virtual void show(bool shown) = 0;
    virtual bool shown() const = 0;
    // One handler; a new one replaces it.
    virtual void setLoadError(LoadError handler) = 0;
};

// The web view where no browser engine is built in: it remembers the address and
// whether it shows, and draws nothing. `failLoad` plays a failed load.
class StubWebView final : public WebView
{
public:
    void load(const std::string& address) override;
    const std::string& location() const override { return location_; }
    void show(bool shown) override;
    bool shown() const override { return shown_; }
    void setLoadError(LoadError handler) override { loadError_ = std::move(handler); }

    int loads() const { return loads_; }
    void failLoad(int errorId);

private:
    std::string location_;
    bool shown_ = true;
    int loads_ = 0;
    LoadError loadError_;
};

} // namespace tivora::ui::views
