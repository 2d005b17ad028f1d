#pragma once

#include "layouts/ViewStack.h"

namespace tivora::shell::ui {

// An empty main view, for a root whose screens are given apart (as the tests of single
// screens do): a view stack named "main", the root of the navigation tree. Like the
// main view, it announces "lateInjection" on itself when it has been created, and so
// takes the navigator.
class PlaceholderMain final : public layouts::ViewStack
{
public:
    static constexpr const char* NAME = "main";

    PlaceholderMain();

private:
    platform::events::Subscription created_;
};

} // namespace tivora::shell::ui
