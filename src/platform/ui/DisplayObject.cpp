#include "platform/ui/DisplayObject.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "platform/ui/FilterEffect.h"
#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

namespace {

void collectSubtree(DisplayObject* object, std::vector<QPointer<DisplayObject>>& into)
{
    into.emplace_back(object);
    for (int i = 0; i < object->numChildren(); ++i)
        collectSubtree(object->getChildAt(i), into);
}

} // namespace

DisplayObject::DisplayObject() : DisplayObject(Kind::Container) {}

DisplayObject::DisplayObject(Kind kind) : kind_(kind)
{
    if (kind == Kind::Container || kind == Kind::Stage)
        setFlag(ItemHasNoContents);
    // Pointer input goes through the stage's own dispatch, not through Qt's items.
    setAcceptedMouseButtons(Qt::NoButton);
}

DisplayObject::~DisplayObject()
{
    if (parent_) {
        DisplayObject* parent = std::exchange(parent_, nullptr);
        std::erase(parent->children_, this);
        parent->childRemoved(*this);
    }
    destroyChildren();
}

void DisplayObject::destroyChildren()
{
    while (!children_.empty()) {
        DisplayObject* child = children_.back();
        children_.pop_back();
        child->parent_ = nullptr;
        delete child;
    }
}

DisplayObject* DisplayObject::insertChild(std::unique_ptr<DisplayObject> child, int index)
{
    assert(child && !child->parent_);
    DisplayObject* raw = child.release();
    index = std::clamp(index, 0, numChildren());
    raw->parent_ = this;
    children_.insert(children_.begin() + index, raw);
    raw->setParentItem(this);
    restack(index);
    QPointer<DisplayObject> added = raw;
    if (stage_)
        raw->enterStage(stage_);
    if (added)
        added->parentChanged();
    return raw;
}

std::unique_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject* child)
{
    int index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    if (child->stage_)
        child->enterStage(nullptr);
    // A listener of the removal may have taken the child out already.
    index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->setParentItem(nullptr);
    if (QGraphicsScene* scene = child->scene())
        scene->removeItem(child);
    restack(index);
    childRemoved(*child);
    child->parentChanged();
    return std::unique_ptr<DisplayObject>(child);
}

std::unique_ptr<DisplayObject> DisplayObject::removeChildAt(int index)
{
    return removeChild(getChildAt(index));
}

void DisplayObject::setChildIndex(DisplayObject* child, int index)
{
    int from = getChildIndex(child);
    if (from < 0)
        return;
    index = std::clamp(index, 0, numChildren() - 1);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, child);
    restack(std::min(from, index));
}

DisplayObject* DisplayObject::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int DisplayObject::getChildIndex(const DisplayObject* child) const
{
    auto found = std::find(children_.begin(), children_.end(), child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool DisplayObject::containsObject(const DisplayObject* other) const
{
    for (; other; other = other->parent_)
        if (other == this)
            return true;
    return false;
}

void DisplayObject::restack(int from)
{
    for (int i = std::max(from, 0); i < numChildren(); ++i)
        children_[static_cast<std::size_t>(i)]->setZValue(i);
}

void DisplayObject::enterStage(Stage* stage)
{
    // Listeners may change the tree: the subtree is taken first, and an object
    // destroyed meanwhile is passed over.
    std::vector<QPointer<DisplayObject>> subtree;
    collectSubtree(this, subtree);
    if (stage) {
        // The whole subtree is on the stage before any of it hears so: what one
        // object does then (making children) finds the others there already.
        for (auto& object : subtree)
            object->stage_ = stage;
        for (auto& object : subtree)
            if (object)
                object->stageChanged();
        for (auto& object : subtree)
            if (object) {
                events::Event added(ADDED_TO_STAGE);
                object->dispatchEvent(added);
            }
        return;
    }
    for (auto& object : subtree)
        if (object) {
            events::Event removed(REMOVED_FROM_STAGE);
            object->dispatchEvent(removed);
        }
    for (auto& object : subtree)
        if (object && object->stage_) {
            Stage* leaving = object->stage_;
            object->stage_ = nullptr;
            leaving->objectLeft(*object);
            object->stageChanged();
        }
}

void DisplayObject::setScaleX(double scale)
{
    scaleX_ = scale;
    applyTransform();
}

void DisplayObject::setScaleY(double scale)
{
    scaleY_ = scale;
    applyTransform();
}

void DisplayObject::setRotationDegrees(double degrees)
{
    rotation_ = degrees;
    applyTransform();
}

void DisplayObject::applyTransform()
{
    // A point of the object is scaled first, then turned, then moved to the position.
    // The scroll rectangle's corner is moved to the origin before anything else.
    QTransform transform;
    transform.rotate(rotation_);
    transform.scale(scaleX_, scaleY_);
    if (scroll_)
        transform.translate(-scroll_->x(), -scroll_->y());
    setTransform(transform);
}

QRectF DisplayObject::localBounds() const
{
    QRectF bounds = contentRect();
    for (const DisplayObject* child : children_) {
        QRectF childBounds = child->mapRectToParent(child->localBounds());
        if (childBounds.isNull())
            continue;
        bounds = bounds.isNull() ? childBounds : bounds.united(childBounds);
    }
    if (std::optional<QRectF> cut = clipRect())
        bounds = bounds.intersected(*cut);
    return bounds;
}

QRectF DisplayObject::boundsIn(const DisplayObject* space) const
{
    QRectF inScene = mapRectToScene(localBounds());
    return space ? space->mapRectFromScene(inScene) : inScene;
}

double DisplayObject::width() const
{
    return transform().mapRect(localBounds()).width();
}

double DisplayObject::height() const
{
    return transform().mapRect(localBounds()).height();
}

void DisplayObject::setWidth(double width)
{
    double own = localBounds().width();
    if (own > 0)
        setScaleX(width / own);
}

void DisplayObject::setHeight(double height)
{
    double own = localBounds().height();
    if (own > 0)
        setScaleY(height / own);
}

void DisplayObject::setMaskRect(std::optional<QRectF> rect)
{
    prepareGeometryChange();
    mask_ = rect;
    clipChanged();
}

void DisplayObject::setScrollRect(std::optional<QRectF> rect)
{
    if (rect == scroll_)
        return;
    prepareGeometryChange();
    scroll_ = rect;
    applyTransform();
    clipChanged();
}

std::optional<QRectF> DisplayObject::clipRect() const
{
    if (mask_ && scroll_)
        return mask_->intersected(*scroll_);
    return mask_ ? mask_ : scroll_;
}

void DisplayObject::clipChanged()
{
    setFlag(ItemClipsChildrenToShape, mask_.has_value() || scroll_.has_value());
    update();
}

void DisplayObject::setFilters(FilterList filters)
{
    if (filters == filters_)
        return;
    filters_ = std::move(filters);
    updateEffect();
}

void DisplayObject::setCacheAsBitmap(bool cached)
{
    if (cached == cacheAsBitmap_)
        return;
    cacheAsBitmap_ = cached;
    updateEffect();
}

void DisplayObject::setBlendMode(BlendMode mode)
{
    if (mode == blendMode_)
        return;
    blendMode_ = mode;
    updateEffect();
}

void DisplayObject::updateEffect()
{
    // A blend other than painting over needs the object with its children as one
    // picture, which the effect draws with that blend.
    bool needed = !filters_.empty() || cacheAsBitmap_ || blendMode_ != BlendMode::Normal;
    if (!needed) {
        if (effect_) {
            setGraphicsEffect(nullptr); // deletes it
            effect_ = nullptr;
        }
        return;
    }
    if (!effect_) {
        effect_ = new FilterEffect(*this);
        setGraphicsEffect(effect_); // takes it
    }
    effect_->setFilters(filters_);
    effect_->setBlendMode(blendMode_);
}

namespace {

// The properties a tween can move, by the names the app's tweens give them.
struct TweenProperty
{
    std::string_view name;
    double (*read)(const DisplayObject&);
    void (*write)(DisplayObject&, double);
};

constexpr std::array<TweenProperty, 8> TWEEN_PROPERTIES = {{
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); }, [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); }, [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotationDegrees(); },
     [](DisplayObject& o, double v) { o.setRotationDegrees(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); }, [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); }, [](DisplayObject& o, double v) { o.setHeight(v); }},
}};

const TweenProperty* tweenProperty(std::string_view name)
{
    for (const TweenProperty& property : TWEEN_PROPERTIES)
        if (property.name == name)
            return &property;
    return nullptr;
}

} // namespace

double DisplayObject::tweenValue(std::string_view property) const
{
    const TweenProperty* found = tweenProperty(property);
    return found ? found->read(*this) : 0;
}

void DisplayObject::setTweenValue(std::string_view property, double value)
{
    if (const TweenProperty* found = tweenProperty(property))
        found->write(*this, value);
}

QRectF DisplayObject::boundingRect() const
{
    std::optional<QRectF> cut = clipRect();
    if (kind_ == Kind::Container || kind_ == Kind::Stage)
        return cut ? *cut : QRectF();
    QRectF content = contentRect();
    return cut ? content.intersected(*cut) : content;
}

QPainterPath DisplayObject::shape() const
{
    // The clip of a container's children, or a leaf's box: hits go through contains().
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool DisplayObject::contains(const QPointF& point) const
{
    std::optional<QRectF> cut = clipRect();
    if (cut && !cut->contains(point))
        return false;
    // A container is only a clip; the hit test looks for the drawn objects in it.
    if (kind_ == Kind::Container || kind_ == Kind::Stage)
        return cut.has_value();
    return hitsContent(point);
}

namespace {

// Whether any of `rect` (the painter's coordinates) can land on the device. Antialiased
// edges reach a little past a box, as the scene allows for when it culls.
bool reachesDevice(const QPainter& painter, const QRectF& rect)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return true;
    constexpr double EDGE = 2;
    QRectF onDevice = painter.combinedTransform().mapRect(rect).adjusted(-EDGE, -EDGE, EDGE, EDGE);
    return onDevice.intersects(QRectF(0, 0, device->width(), device->height()));
}

} // namespace

void DisplayObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The scene paints every item of a long list, the rows scrolled far out of it too:
    // their text would be drawn for no pixel.
    if (!reachesDevice(*painter, boundingRect()))
        return;
    if (std::optional<QRectF> cut = clipRect())
        painter->setClipRect(*cut, Qt::IntersectClip);
    paintContent(*painter);
}

DisplayObject* displayObjectOf(QGraphicsItem* item)
{
    for (; item; item = item->parentItem())
        if (item->type() == DisplayObject::ItemType)
            return static_cast<DisplayObject*>(item);
    return nullptr;
}

} // namespace tivora::platform::ui
