#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/LayoutGroup.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/TivoraSync.h"

namespace tivora::ui::views::testing {

// The account panel as its screen holds it: at the top of a column as wide as the
// stage, in the app's sheet and phone style set at the stage's density, over the
// settings' slate. The panel is made at once and placed by `place`, so a test can set
// its properties before its children exist. What it announces is noted by type.
class PanelOnStage
{
public:
    static constexpr unsigned SLATE = 0x3B4048;

    explicit PanelOnStage(int dpi = 160, QSize size = QSize()) : harness(dpi, size)
    {
        ::tivora::testing::ui::RawStyleSet::registerAll(harness);
        harness.stage().setColor(QColor::fromRgb(SLATE));
        made_ = std::make_unique<TivoraSync>();
        panel = made_.get();
        for (const char* type : {TivoraSync::LOGIN, TivoraSync::UNLINK, TivoraSync::SYNC, TivoraSync::WARNING})
            heard_.push_back(panel->listen(type, [this](platform::events::Event& event) {
                announced.push_back(event.bubbles ? event.type + " (bubbling)" : event.type);
            }));
    }

    // Puts the panel into its column on the stage; its children are made now.
    void place()
    {
        auto column = std::make_unique<platform::ui::LayoutGroup>();
        column->setLayout(screenColumn());
        column->setWidth(harness.stage().stageWidth());
        column->setHeight(harness.stage().stageHeight());
        column->addElement(std::move(made_));
        this->column = harness.add(std::move(column));
        harness.advanceFrames(2);
    }

    static QPointF centreOf(const platform::ui::DisplayObject& object)
    {
        return object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
    }
    static QRectF screenRectOf(const platform::ui::DisplayObject& object)
    {
        return QRectF(object.localToGlobal(QPointF(0, 0)), QSizeF(object.width(), object.height()));
    }

    void tap(QPointF at)
    {
        harness.stage().pointer().press(at);
        harness.stage().pointer().release(at);
        harness.advanceFrames(1);
    }
    void tap(const platform::ui::DisplayObject& object) { tap(centreOf(object)); }

    ::tivora::testing::ui::StageHarness harness;
    TivoraSync* panel = nullptr;
    platform::ui::LayoutGroup* column = nullptr;
    std::vector<std::string> announced;

private:
    std::unique_ptr<TivoraSync> made_;
    std::vector<platform::events::Subscription> heard_;
};

} // namespace tivora::ui::views::testing
