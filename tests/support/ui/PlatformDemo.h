#pragma once

#include <QRect>
#include <QRgb>

namespace tivora::platform::ui {
class Stage;
}

namespace tivora::testing::ui {

// The fixture "platform-demo": one of each thing the display list draws, laid out
// for the stage's density (every length scaled by density / 160). The places and
// colours the tests probe are public.
struct PlatformDemo
{
    static constexpr QRgb BACKGROUND = 0xECEFF1;
    static constexpr QRgb FILL = 0x2E7D32;
    static constexpr QRgb SHADOWED = 0xFFFFFF;
    static constexpr QRgb KNOCKED_OUT = 0xC62828;
    static constexpr QRgb HALF_BACKDROP = 0xFFFFFF;
    static constexpr QRgb HALF_FILL = 0x0000FF;
    static constexpr QRgb INPUT_TEXT = 0x212121;

    // In stage pixels at the density.
    struct Places
    {
        double unit;
        QRect bar;
        QRect fill;
        QRect shadowed;
        double shadowDistance;
        QRect knockedOut;
        QRect half;
        QRect glow;
        QRect drawing;
        // The clip of the input's parent, and the input's own box (wider).
        QRect inputClip;
        QRect input;
        QRect styledText;
        QRect wrappedText;
        QRect pixels;
        QRect icon;
    };

    static Places places(int densityClass);
    static void build(platform::ui::Stage& stage);
};

} // namespace tivora::testing::ui
