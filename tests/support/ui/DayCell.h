#pragma once

#include <QPointer>
#include <QString>
#include <any>

#include "platform/ui/TextField.h"
#include "platform/ui/components/IRenderer.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::testing::ui {

// A small day cell for the strip's tests: the day's label centred on a light tile, a
// blue tile when marked, and a red badge with the count on "PAST" when it holds tasks.
// It counts how often it is bound to an item. Its preferred width is the one given
// (0 for none).
class DayCell : public platform::ui::UIComponent, public platform::ui::IRenderer
{
public:
    explicit DayCell(double preferredWidth = 0);
    ~DayCell() override;

    int bindings = 0;

    const std::any& data() const override { return data_; }
    void setData(const std::any& data) override;
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    const QString& label() const override { return label_; }
    void setLabel(const QString& label) override;
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override;
    bool showsCaret() const override { return false; }
    void setShowsCaret(bool) override {}
    bool dragging() const override { return false; }
    void setDragging(bool) override {}

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    double scale() const;

    std::any data_;
    int itemIndex_ = -1;
    QString label_;
    bool selected_ = false;
    double preferredWidth_;
    QPointer<platform::ui::TextField> text_;
    QPointer<platform::ui::TextField> badge_;
};

} // namespace tivora::testing::ui
