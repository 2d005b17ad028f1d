#pragma once

#include <QGraphicsScene>

namespace tivora::platform::ui {

class Stage;

// The scene of a stage. Pointer and key input goes through the stage's own dispatch
// first; Qt's delivery (to the widgets of text inputs) follows only for presses on
// an input and for keys the app did not take.
class StageScene final : public QGraphicsScene
{
public:
    explicit StageScene(Stage& stage) : stage_(stage) {}

    // Paints the part `source` of the scene onto the painter's device at the origin,
    // as render() would. The stage is the scene's one top-level item, so its subtree
    // is drawn straight away: render() first lists every item under `source` only to
    // find the top-level ones, which costs more than the drawing on a full screen.
    void paintArea(QPainter& painter, const QRectF& source);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Whether the press went to an input: its widget then hears the rest of it.
    bool press(QGraphicsSceneMouseEvent* event);
    // A press (`second`: the second of a double click), then Qt's delivery of it when
    // it went to an input.
    void pressWith(QGraphicsSceneMouseEvent* event, bool second);

    Stage& stage_;
    bool toWidget_ = false;
};

} // namespace tivora::platform::ui
