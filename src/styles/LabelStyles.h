#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "styles/IStyle.h"
#include "styles/PerDensity.h"

namespace tivora::styles {

// The look of text, and the root of the raw components' style objects. An object fills
// in its values for the application's density once, in its constructor; afterwards only
// a component writing its interaction state changes it (updateCSSState switches the
// picture, icon or colour of that state).
class LabelStyles : public IStyle
{
public:
    LabelStyles();
    ~LabelStyles() override;
    LabelStyles(const LabelStyles&) = delete;
    LabelStyles& operator=(const LabelStyles&) = delete;

    // "italic" gives italic text.
    std::string fontStyle = "normal";
    // A font name, or a comma-separated list whose first available font is used.
    std::string fontFamily = "_sans";
    // "bold" gives bold text.
    std::string fontWeight = "normal";
    int fontSize = 14;
    // The standard text shadow under the text.
    bool textDropShadow = false;
    // Extra space between lines; no value unless a style sets one.
    double leading = std::numeric_limits<double>::quiet_NaN();
    // 0xRRGGBB.
    std::uint32_t color = 0x000000;

    const std::string& currentCSSState() const override { return currentCSSState_; }
    // Stores the state, then always switches to it, also when it is the same again.
    void setCurrentCSSState(const std::string& state) override;

    static const StyleFields& fields();

protected:
    // The application's density class, asked anew at every read: the stage's, or 160
    // while the app has no stage.
    int applicationDPI() const;
    // The value of the application's density.
    template <typename T> const T& byDensity(const PerDensity<T>& values) const { return values.of(applicationDPI()); }
    // Switches the values that differ by state; nothing here.
    virtual void updateCSSState() {}

    const StyleFields& styleFields() const override { return fields(); }

private:
    std::string currentCSSState_;
};

} // namespace tivora::styles
