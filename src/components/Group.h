#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "platform/ui/core/UIComponent.h"

namespace tivora::components {

// A plain column of elements given before it is made: a background, paddings inside
// margins, and a separator over each gap between two elements. An element takes its
// preferred size, or the whole inner width (height) when its percent width (height)
// is exactly 100, and the next one starts right below it; separators take no room.
//
// Styles: "background" (a class; a picture is cut by "slices"), "separator" (a
// class), "paddingLeft", "paddingRight", "paddingTop", "paddingBottom",
// "marginLeft", "marginRight", "marginTop", "marginBottom".
class Group : public platform::ui::UIComponent
{
    TIVORA_STYLE_TYPE(Group, UIComponent)

public:
    Group();
    ~Group() override;

    // The elements in order: given before the group is made (later ones are dropped),
    // and its children from then on.
    std::vector<platform::ui::LightElement*> elements() const;
    void setElements(std::vector<std::unique_ptr<platform::ui::LightElement>> elements);

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    // Adds one element as a child; called for each element in order when the group is
    // made.
    virtual void addElement(std::unique_ptr<platform::ui::LightElement> element, int index);
    // Whether the style "separator" is drawn: layouts of their own may leave it out.
    virtual bool drawsSeparators() const { return true; }

    QPointer<platform::ui::DisplayObject> background;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingBottom = 0;
    int paddingTop = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int marginTop = 0;

private:
    void readStyles();
    void placeSeparators(const std::vector<double>& tops, double width);

    std::vector<std::unique_ptr<platform::ui::LightElement>> given_;
    std::vector<QPointer<platform::ui::LightElement>> elements_;
    std::vector<QPointer<platform::ui::DisplayObject>> separators_;
};

} // namespace tivora::components
