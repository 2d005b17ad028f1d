#pragma once

#include <QGraphicsObject>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/tween/Tweenable.h"
#include "platform/ui/Filters.h"

namespace tivora::platform::ui {

class FilterEffect;
class Stage;

// How an object with its children is laid over what lies under it: painted over it,
// or its colours added to it (lightening, never darkening).
enum class BlendMode { Normal, Add };

// One object of the display list: an item of the stage's scene and a dispatcher
// whose bubble parent is its display parent. An object owns its children, keeps them
// in order and stacks them by index (a later child draws above an earlier one). A
// plain object is a container that draws nothing of its own; shapes, bitmaps and
// text fields draw.
//
// Events: "addedToStage" and "removedFromStage" (not bubbling) on every object of a
// subtree that joins or leaves the stage.
class DisplayObject : public QGraphicsObject, public events::EventDispatcher, public tween::Tweenable
{
public:
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    // What the hit test sees: a container takes pointer input for its drawn
    // children; a text field, an input and the stage take it themselves.
    enum class Kind { Container, Shape, Bitmap, Text, Input, Stage };
    static constexpr int ItemType = QGraphicsItem::UserType + 1;

    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Children. Adding a child that has a parent is a fault of the caller; take it
    // out with removeChild first.
    template <typename T> T* addChild(std::unique_ptr<T> child)
    {
        static_assert(std::is_base_of_v<DisplayObject, T>);
        return static_cast<T*>(insertChild(std::move(child), numChildren()));
    }
    template <typename T> T* addChildAt(std::unique_ptr<T> child, int index)
    {
        static_assert(std::is_base_of_v<DisplayObject, T>);
        return static_cast<T*>(insertChild(std::move(child), index));
    }
    // Hands the child back to the caller; none when it is not a child of this one.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    void setChildIndex(DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // -1 when `child` is not a child of this object.
    int getChildIndex(const DisplayObject* child) const;
    // This object itself or one below it.
    bool containsObject(const DisplayObject* other) const;
    DisplayObject* displayParent() const { return parent_; }
    // The stage this object is on, or none.
    Stage* stage() const { return stage_; }

    // Scale and rotation about the object's origin; the position comes from the item
    // (x, y, setX, setY, setPos).
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    double rotationDegrees() const { return rotation_; }
    void setRotationDegrees(double degrees);
    double alpha() const { return opacity(); }
    void setAlpha(double alpha) { setOpacity(alpha); }

    // The size of the object's content and children in its parent's coordinates.
    // Setting it scales shapes, bitmaps and containers; text fields and inputs
    // change their box instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    // Content and children in the coordinates of `space` (none: the scene's).
    QRectF boundsIn(const DisplayObject* space) const;
    // Content and children in this object's own coordinates.
    QRectF localBounds() const;

    QPointF localToGlobal(QPointF point) const { return mapToScene(point); }
    QPointF globalToLocal(QPointF point) const { return mapFromScene(point); }

    // Pointer input: a mouse-disabled object is never the target; one whose
    // mouseChildren is off takes the input of everything below it.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    // A rectangle in the object's coordinates outside which nothing of it is drawn or
    // hit.
    const std::optional<QRectF>& maskRect() const { return mask_; }
    void setMaskRect(std::optional<QRectF> rect);
    // The part of the object's content shown at its origin: what lies outside is cut
    // off, and the rectangle's corner is drawn at the object's position, so moving it
    // scrolls the content without moving a child.
    const std::optional<QRectF>& scrollRect() const { return scroll_; }
    void setScrollRect(std::optional<QRectF> rect);
    // What cuts the object off, in its coordinates: the mask and the scroll rectangle
    // together.
    std::optional<QRectF> clipRect() const;

    // Filters run on the rendered object with its children, in order.
    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList filters);
    // The object with its children is kept as one picture, drawn again only when
    // something in it changes.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cached);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    // Tweenable: "x", "y", "alpha", "scaleX", "scaleY", "rotation", "width", "height".
    double tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

    // The object's own drawn content, in its coordinates; empty for a container.
    virtual QRectF contentRect() const { return {}; }
    // Draws the object's own content (not its children).
    virtual void paintContent(QPainter&) const {}

    int type() const override { return ItemType; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    explicit DisplayObject(Kind kind);

    events::EventDispatcher* bubbleParent() const override { return parent_; }
    // Whether the object's own content covers the point (its coordinates).
    virtual bool hitsContent(QPointF point) const { return contentRect().contains(point); }
    // Call before the content's size or shape changes.
    void contentGeometryChanging() { prepareGeometryChange(); }
    // Destroys every child now; the stage does this before it leaves its scene.
    void destroyChildren();
    // The stage marks itself as its own stage.
    void setStageOf(Stage* stage) { stage_ = stage; }
    // Joined or left a stage (also as part of a subtree).
    virtual void stageChanged() {}
    // Added to a parent or taken out of one, after the stage (if any) was joined.
    virtual void parentChanged() {}
    // A child was taken out (it has no parent any more).
    virtual void childRemoved(DisplayObject&) {}

private:
    DisplayObject* insertChild(std::unique_ptr<DisplayObject> child, int index);
    void restack(int from);
    void applyTransform();
    void updateEffect();
    void clipChanged();
    void enterStage(Stage* stage);

    Kind kind_;
    std::string name_;
    DisplayObject* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<DisplayObject*> children_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    std::optional<QRectF> mask_;
    std::optional<QRectF> scroll_;
    FilterList filters_;
    FilterEffect* effect_ = nullptr;
};

// The display object of a scene item: the item itself, or, for the inner items of an
// input, the input; none for items that are not ours.
DisplayObject* displayObjectOf(QGraphicsItem* item);

} // namespace tivora::platform::ui
