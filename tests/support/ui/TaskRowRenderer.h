#pragma once

#include <QPointer>

#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/LabelItemRenderer.h"

namespace tivora::testing::ui {

// A task row as the list screens show one, on the framework's label row: a done
// mark at the left, the title in the row's text styles and a quieter second line
// below it, over the row's background. The row is kept as one picture.
class TaskRowRenderer : public platform::ui::LabelItemRenderer
{
public:
    TaskRowRenderer();

    void setItemIndex(int index) override;

protected:
    void createChildren() override;
    void measure() override;
    void layoutContents(double width, double height) override;

private:
    double unit() const;
    QString noteFor(int index) const;

    QPointer<platform::ui::Shape> mark_;
    QPointer<platform::ui::TextField> note_;
};

} // namespace tivora::testing::ui
