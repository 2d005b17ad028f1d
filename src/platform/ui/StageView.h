#pragma once

#include <QGraphicsView>
#include <QTimer>

namespace tivora::platform::ui {

class Stage;

// The window that shows a stage at one screen pixel per scene unit, reports its
// pointer and keys to it, and runs its frames. What changes is painted at the end of
// the frame in which it changed. The back key closes it.
class StageView final : public QGraphicsView
{
public:
    explicit StageView(Stage& stage);
    ~StageView() override;

    // Runs the stage's frames at `perSecond` while the view lives.
    void startFrames(int perSecond);
    void stopFrames();

protected:
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Stage& stage_;
    QTimer frames_;
    bool dirty_ = true;
};

} // namespace tivora::platform::ui
