/*
 * Builds the root of the display list with its layers and drives it frame by frame. Tweens step
 * first, then "enterFrame" listeners run, then queued validation, then the paint handler, so each
 * step sees what the earlier ones changed. Size and focus are stored before their events go out,
 * so listeners read the new state from the stage.
 */
#include "platform/ui/Stage.h"

#include "platform/ui/Density.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/StageScene.h"
#include "platform/ui/TextEditor.h"

namespace tivora::platform::ui {

namespace {
// Validation work that keeps queueing more is cut off after this many rounds a frame.
constexpr int MAX_VALIDATION_ROUNDS = 100;
} // namespace

Stage::Stage(loop::RunLoop& loop, events::EventDispatcher& application, QSize size, int dpi)
    : DisplayObject(Kind::Stage), loop_(loop), application_(application), tweens_(loop),
      scene_(std::make_unique<StageScene>(*this)), size_(size), dpi_(dpi), densityClass_(densityClassOf(dpi)),
      pointer_(*this), keys_(*this)
{
    // Items move all the time (slides, scrolling): a spatial index would cost more
    // to keep than it saves.
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_->setSceneRect(0, 0, size.width(), size.height());
    scene_->setBackgroundBrush(color_);
    setName("stage");
    scene_->addItem(this);
    setStageOf(this);
    // Each layer lands above the ones added before it, so the order of these calls is the stacking
    // order.
    content_ = addLayer("content");
    popups_ = addLayer("popups");
    frameworkPopups_ = addLayer("frameworkPopups");
    splash_ = addLayer("splash");
}

Stage::~Stage()
{
    // The layers go first, while the scene still holds the stage.
    destroyChildren();
    // The scene owns items added to it; left in place, the stage would be deleted again when
    // scene_ is destroyed after this body.
    scene_->removeItem(this);
}

DisplayObject* Stage::addLayer(const char* name)
{
    auto layer = std::make_unique<DisplayObject>();
    layer->setName(name);
    return addChild(std::move(layer));
}

QGraphicsScene& Stage::scene()
{
    return *scene_;
}

void Stage::setSize(QSize size)
{
    if (size == size_)
        return;
    size_ = size;
    scene_->setSceneRect(0, 0, size.width(), size.height());
    events::Event resized(RESIZE);
    dispatchEvent(resized);
}

void Stage::setQuality(Quality quality)
{
    quality_ = quality;
    scene_->update();
}

QPainter::RenderHints Stage::renderHints() const
{
    QPainter::RenderHints hints = QPainter::Antialiasing | QPainter::TextAntialiasing;
    // Low is the one quality that changes the hints; Medium, High and Best paint alike.
    if (quality_ != Quality::Low)
        hints |= QPainter::SmoothPixmapTransform;
    return hints;
}

void Stage::setColor(QColor color)
{
    color_ = color;
    scene_->setBackgroundBrush(color);
}

void Stage::setFocus(DisplayObject* object)
{
    if (object == focus_)
        return;
    QPointer<DisplayObject> previous = focus_;
    // Stored before the editors are told, so a nested call for the same object returns at the
    // check above.
    focus_ = object;
    // The old editor gives up the keyboard before the new one takes it. Both casts rely on
    // Kind::Input meaning a TextEditor.
    if (previous && previous->kind() == Kind::Input)
        static_cast<TextEditor*>(previous.data())->takeKeyboard(false);
    if (object && object->kind() == Kind::Input)
        static_cast<TextEditor*>(object)->takeKeyboard(true);
    events::Event changed(FOCUS_CHANGE);
    dispatchEvent(changed);
}

void Stage::objectLeft(DisplayObject& object)
{
    if (focus_ == &object)
        setFocus(nullptr);
}

void Stage::frame()
{
    tweens_.step();
    events::Event enter(ENTER_FRAME);
    dispatchEvent(enter);
    for (int round = 0; round < MAX_VALIDATION_ROUNDS && !validations_.empty(); ++round) {
        std::vector<std::function<void()>> due;
        // Tasks may queue more work while they run; swapping keeps that out of the vector being
        // walked and leaves it for the next round. A task that requeues itself runs 100 times in a
        // frame, then waits for the next.
        due.swap(validations_);
        for (auto& task : due)
            task();
    }
    if (paint_)
        paint_();
}

void Stage::paintNow()
{
    // Paints without stepping tweens or running validation, so layout still queued is not in the
    // picture.
    if (paint_)
        paint_();
}

void Stage::validateAtFrame(std::function<void()> task)
{
    validations_.push_back(std::move(task));
}

DisplayObject* Stage::hitTest(QPointF point)
{
    return hitTarget(*this, point);
}

void Stage::requestExit()
{
    if (exit_)
        exit_();
}

} // namespace tivora::platform::ui
