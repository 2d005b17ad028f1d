#pragma once

#include <QString>
#include <optional>
#include <string>

#include "components/ButtonBehaviour.h"
#include "core/Component.h"

namespace tivora::components::raw {

// The raw push or toggle button: its look comes from the shared style object of its
// style name (or of its class), into which it writes its state ("up", "down",
// "selected", "downSelected", "over", "overSelected", and "enabled" while disabled) and
// whose background picture and text colour it reads right after. Pointer moves are
// followed only when the style's "interactionMode" is not "touch".
//
// Events: see ButtonBehaviour; the runtime's click follows "release" or "change".
class Button : public ButtonBehaviour<core::Component>
{
public:
    // Made with a style name it is initialised at once; else when it first gets one.
    explicit Button(std::optional<std::string> styleName = std::nullopt, bool toggle = false);
    ~Button() override;

    // Only the first name, before the button is initialised, counts: it initialises it
    // and makes the label's field when a label is set.
    void setStyleName(std::optional<std::string> name);
    const QString& label() const { return label_; }
    // Makes the field once the style object is known, or replaces its text.
    void setLabel(const QString& label);

    // The base's, then the button's own listeners.
    void init() override;

    // The label's text and the paddings, or the style's minimum size.
    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    // For subclasses that initialise themselves once their own constructor has run.
    struct Deferred
    {};
    Button(std::optional<std::string> styleName, bool toggle, Deferred);

    bool canDraw() const override { return styles != nullptr; }
    // Writes the state into the style object, which redraws when it changed.
    void showState(const std::string& state) override;

    void readStyles() override;
    // The extended hit area when asked for; the first state makes the first background.
    void createChildren() override;
    virtual void createTextField();
    void updateDisplayList(double width, double height) override;
    // Places `element` in the box by the alignments; a text field by its text's size.
    void layoutElement(platform::ui::DisplayObject& element, double width, double height);
    // The y of an element that high in a box of `height`, by `verticalAlign`.
    double alignedY(double elementHeight, double height) const;
    // The background of the state, then the label's colour.
    void updateSkin() override;
    void setupListeners() override;

    // What `layoutElement` measures.
    static double elementWidth(const platform::ui::DisplayObject& element);
    static double elementHeight(const platform::ui::DisplayObject& element);

    std::string verticalAlign = "middle";

private:
    QString label_;
    // The text colour of the state last shown.
    std::optional<QRgb> labelColor_;
};

} // namespace tivora::components::raw
