#pragma once

#include "platform/ui/layouts/LayoutBase.h"

namespace tivora::platform::ui {

// Each names the same place as the LinearLayout::Align of its position.
enum class HorizontalAlign { Left, Center, Right, Justify, ContentJustify };
enum class VerticalAlign { Top, Middle, Bottom, Justify, ContentJustify };

// A row or a column: elements one after the other with `gap` between them, inside
// the paddings. Along the stack an element takes its preferred size, or, with a
// percent size, its share of the room the others leave; across it, its preferred
// size, its percent of the room, or all of it when justified (with contentJustify,
// all of it or the widest element's size, whichever is more).
class LinearLayout : public LayoutBase
{
public:
    enum class Align { Start, Center, End, Justify, ContentJustify };

    double gap() const { return gap_; }
    void setGap(double gap);
    double paddingLeft() const { return paddingLeft_; }
    double paddingRight() const { return paddingRight_; }
    double paddingTop() const { return paddingTop_; }
    double paddingBottom() const { return paddingBottom_; }
    void setPaddingLeft(double padding);
    void setPaddingRight(double padding);
    void setPaddingTop(double padding);
    void setPaddingBottom(double padding);

    void measure() override;
    void updateDisplayList(double width, double height) override;

protected:
    enum class Stack { Horizontal, Vertical };

    explicit LinearLayout(Stack stack) : stack_(stack) {}

    // Where the elements stand across the stack, and where the whole stack stands
    // along it when it is shorter than the room (Start, Center or End).
    void setAcross(Align align);
    void setAlong(Align align);
    Align across() const { return across_; }
    Align along() const { return along_; }

private:
    Stack stack_;
    Align across_ = Align::Start;
    Align along_ = Align::Start;
    double gap_ = 6;
    double paddingLeft_ = 0;
    double paddingRight_ = 0;
    double paddingTop_ = 0;
    double paddingBottom_ = 0;
};

} // namespace tivora::platform::ui
