#pragma once

#include <QString>

namespace tivora::components {
class SuccessNotice;
} // namespace tivora::components

namespace tivora::testing::ui {

class StageHarness;

// The fixtures "notice" and "notice-long": a screen of the framework's controls with a
// notice above its middle, as the popup layer shows one, with a short text that fits
// on one line or a long one that wraps.
struct NoticeScreen
{
    static const QString SHORT_TEXT;
    static const QString LONG_TEXT;

    static components::SuccessNotice& build(StageHarness& harness, const QString& text);
};

} // namespace tivora::testing::ui
