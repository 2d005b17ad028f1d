#pragma once

#include <string>

#include "platform/ui/layouts/LayoutBase.h"

namespace tivora::layouts {

// A group layout that wraps its elements into rows, each element at its preferred
// size: a row takes elements while they fit in the inner width (the width less the
// paddings) with `horizontalGap` between them, and always at least one. Rows stand
// `verticalGap` apart; the content size counts one gap after the last row. The given
// height plays no part. Each setter but the paddings lays the group out again.
class FlowLayout : public platform::ui::LayoutBase
{
public:
    int paddingLeft = 0;
    int paddingRight = 0;

    void setHorizontalGap(double gap);
    double verticalGap() const { return verticalGap_; }
    void setVerticalGap(double gap);
    // Where an element stands in its row's height: "bottom", "middle", else the top.
    void setVerticalAlign(std::string align);
    // Where a row starts: "center", "right", else at the left padding.
    void setHorizontalAlign(std::string align);

    void updateDisplayList(double width, double height) override;

private:
    double horizontalGap_ = 10;
    double verticalGap_ = 10;
    std::string verticalAlign_ = "bottom";
    std::string horizontalAlign_ = "left";
};

} // namespace tivora::layouts
