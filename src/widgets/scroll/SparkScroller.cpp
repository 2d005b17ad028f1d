/*
 * Moves a viewport by wheel, by key and by timed glide, asking the viewport itself how far one
 * step goes. Wheel and key handlers set the position directly and then call positionsMoved(),
 * while a tap outside the band goes through scrollTo(), which hands a path to the framework's
 * motion player. Which axes may scroll is the decision of the layout that skinAttached() puts into
 * the skin, so without a skin both answers are false. Changes of the content's size lead back to
 * that layout through contentResized().
 */
#include "widgets/scroll/SparkScroller.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/events/PropertyChangeEvent.h"
#include "platform/tween/ThrowMotion.h"
#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/skins/Skin.h"
#include "widgets/scroll/SparkScrollerLayout.h"

namespace tivora::widgets {

namespace {

using platform::ui::IViewport;
using platform::ui::LightElement;
using platform::ui::ScrollUnit;

[[noreturn]] void notSupported()
{
    throw std::invalid_argument("operationNotSupported");
}

// Bars are optional parts, so a null one counts as not shown.
bool shown(const platform::ui::ScrollBar* bar)
{
    return bar && bar->shown();
}

} // namespace

SparkScroller::SparkScroller()
{
    // Keys are heard on the scroller itself from its making on; the wheel is heard on the skin and
    // follows its coming and going.
    keys_ = listen(platform::ui::KeyboardEvent::KEY_DOWN, [this](platform::events::Event& e) { keyPressed(e); });
}

SparkScroller::~SparkScroller() = default;

void SparkScroller::setMeasuredSizeIncludesScrollBars(bool include)
{
    // The skin's layout reads this flag when it measures. Without a skin, storing it is enough.
    measuredSizeIncludesScrollBars_ = include;
    if (platform::ui::Skin* holder = skin()) {
        holder->invalidateSize();
        holder->invalidateDisplayList();
    }
}

SparkScrollerLayout* SparkScroller::layout() const
{
    // Also null when the skin's layout is of another class, so callers check the result.
    return skin() ? dynamic_cast<SparkScrollerLayout*>(&skin()->layout()) : nullptr;
}

bool SparkScroller::canScrollHorizontally() const
{
    SparkScrollerLayout* scrollerLayout = layout();
    return scrollerLayout && scrollerLayout->canScrollHorizontally();
}

bool SparkScroller::canScrollVertically() const
{
    SparkScrollerLayout* scrollerLayout = layout();
    return scrollerLayout && scrollerLayout->canScrollVertically();
}

double SparkScroller::snapStep() const
{
    IViewport* view = viewport();
    // mouseUpNoScrolling() counts its rows in this same step, with the fraction cut off.
    return view ? view->verticalStep(ScrollUnit::Down) : 0;
}

void SparkScroller::scrollTo(double position)
{
    // Stopping comes first, so that the glide starts from the position where the earlier motion
    // was halted.
    stopMotionOnPress();
    IViewport* view = viewport();
    if (!view || !canScrollVertically())
        return;
    platform::tween::ThrowMotion::TimedGlide glide = platform::tween::ThrowMotion::createTimedGlidePath(
        "verticalScrollPosition", view->verticalScrollPosition(), position);
    // The glide plays to its keyframe, past its class time, so that it ends on its
    // target row.
    double end = glide.path.endTime();
    // The end time is read before this point because the path is moved away into the list.
    std::vector<platform::tween::MotionPath> paths;
    paths.push_back(std::move(glide.path));
    playMotion(std::move(paths), end);
}

void SparkScroller::mouseUpNoScrolling(int, int y)
{
    IViewport* view = viewport();
    if (!content_ || !view)
        return;
    clearStoppedPreemptively();
    // A step of less than one pixel becomes 0 here, and the test for row > 0 below then keeps it
    // out of the division.
    double row = std::trunc(view->verticalStep(ScrollUnit::Down));
    // For a band from 100 to 150, rows of 50 and a position of 200, a tap at 230 gives 230 - 50 -
    // 100 + 200 + 50 = 330, which floors to 300. The tapped row starts at 400 in the content, so
    // at position 300 it shows at 100, the top of the band.
    const QRectF& band = *content_;
    // The row under the finger, counted so that it lands in the band.
    double target = y - band.height() - band.top() + view->verticalScrollPosition() + row;
    // A tap on the band's edge counts as inside and moves nothing. A positive target smaller than
    // one row floors to 0, the start of the content.
    bool outsideBand = y < band.top() || y > band.bottom();
    if (outsideBand && row > 0 && target > 0 && target < view->contentHeight() + row)
        scrollTo(std::floor(target / row) * row);
}

void SparkScroller::viewportEntered(LightElement& viewport)
{
    // Only the two content sizes matter to the layout; changes of other properties pass without a
    // new one.
    contentSize_ =
        viewport.listen(platform::events::PropertyChangeEvent::PROPERTY_CHANGE, [this](platform::events::Event& e) {
            const std::string& property = platform::events::as<platform::events::PropertyChangeEvent>(e).property;
            if (property == "contentWidth" || property == "contentHeight")
                contentResized();
        });
}

void SparkScroller::viewportLeaving(LightElement&)
{
    // Ends the listening, so that a viewport on its way out no longer causes layouts here.
    contentSize_.reset();
}

void SparkScroller::contentResized()
{
    // The layout chooses the bars by comparing content and viewport, so a new content size calls
    // for both a new measure and a new placing.
    if (platform::ui::Skin* holder = skin()) {
        holder->invalidateSize();
        holder->invalidateDisplayList();
    }
}

// The skin's layout sizes and places the viewport.
void SparkScroller::measure()
{
    SkinnableComponent::measure();
}

void SparkScroller::updateDisplayList(double width, double height)
{
    SkinnableComponent::updateDisplayList(width, height);
}

void SparkScroller::skinAttached()
{
    // The layout goes in before the base class does its part, so that layout() and the axis
    // questions already have an answer there.
    skin()->setLayout(std::make_unique<SparkScrollerLayout>());
    Scroller::skinAttached();
    wheel_ =
        skin()->listen(platform::ui::MouseEvent::MOUSE_WHEEL, [this](platform::events::Event& e) { wheelTurned(e); });
}

void SparkScroller::skinDetaching()
{
    // Undoes skinAttached(), with the layout taken out last; skin() must still give the skin after
    // the base class has done its part.
    wheel_.reset();
    Scroller::skinDetaching();
    skin()->setLayout(nullptr);
}

void SparkScroller::wheelTurned(platform::events::Event& event)
{
    auto& wheel = platform::events::as<platform::ui::MouseEvent>(event);
    IViewport* view = viewport();
    LightElement* element = viewportElement();
    if (wheel.handled || !view || !element->isVisibleTo(element->parentItem()))
        return;
    platform::ui::MouseEvent changing(platform::ui::MouseEvent::MOUSE_WHEEL_CHANGING, false, wheel.stagePoint(),
                                      QPointF(wheel.localX, wheel.localY), wheel.buttonDown, true);
    // The delta is not among the constructor's arguments, so it is copied before listeners see the
    // event.
    changing.delta = wheel.delta;
    if (!dispatchEvent(changing)) {
        // A cancelled step still counts as handled, so that another wheel handler that checks the
        // flag does not scroll in its place.
        wheel.handled = true;
        return;
    }
    // A negative delta goes forward: -3 gives three steps Down, or Right on the horizontal axis.
    bool forward = changing.delta < 0;
    int steps = std::abs(wheel.delta);
    auto* component = dynamic_cast<platform::ui::UIComponent*>(element);
    auto step = [&](bool vertical) {
        for (int i = 0; i < steps; ++i) {
            if (vertical)
                view->setVerticalScrollPosition(view->verticalScrollPosition() +
                                                view->verticalStep(forward ? ScrollUnit::Down : ScrollUnit::Up));
            else
                view->setHorizontalScrollPosition(view->horizontalScrollPosition() +
                                                  view->horizontalStep(forward ? ScrollUnit::Right : ScrollUnit::Left));
            // Each turn of the loop asks for its step anew, and the size of that step may depend
            // on what the viewport shows after the last one. So the viewport is laid out before
            // the next turn.
            if (component)
                component->validateNow();
        }
        positionsMoved();
        wheel.handled = true;
    };
    // The vertical bar has first claim. With neither bar shown the event stays unhandled, free for
    // others.
    if (shown(verticalScrollBar()))
        step(true);
    else if (shown(horizontalScrollBar()))
        step(false);
}

namespace {

struct KeyStep
{
    int key;
    ScrollUnit unit;
};

// The keys that step each axis while its bar shows; Page Up and Page Down step the
// horizontal axis only while no vertical bar shows.
constexpr std::array<KeyStep, 6> VERTICAL_KEYS = {{{Qt::Key_Up, ScrollUnit::Up},
                                                   {Qt::Key_Down, ScrollUnit::Down},
                                                   {Qt::Key_PageUp, ScrollUnit::PageUp},
                                                   {Qt::Key_PageDown, ScrollUnit::PageDown},
                                                   {Qt::Key_Home, ScrollUnit::Home},
                                                   {Qt::Key_End, ScrollUnit::End}}};
constexpr std::array<KeyStep, 4> HORIZONTAL_KEYS = {{{Qt::Key_Left, ScrollUnit::Left},
                                                     {Qt::Key_Right, ScrollUnit::Right},
                                                     {Qt::Key_Home, ScrollUnit::Home},
                                                     {Qt::Key_End, ScrollUnit::End}}};
// In this fallback the page keys ask for one unit sideways, not for a page.
constexpr std::array<KeyStep, 2> HORIZONTAL_PAGE_KEYS = {
    {{Qt::Key_PageUp, ScrollUnit::Left}, {Qt::Key_PageDown, ScrollUnit::Right}}};

template <std::size_t N> std::optional<ScrollUnit> unitOf(const std::array<KeyStep, N>& keys, int key)
{
    for (const KeyStep& step : keys)
        if (step.key == key)
            return step.unit;
    return std::nullopt;
}

} // namespace

void SparkScroller::keyPressed(platform::events::Event& event)
{
    auto& key = platform::events::as<platform::ui::KeyboardEvent>(event);
    IViewport* view = viewport();
    // While an input has the focus, arrows, Home and End belong to its text, so the scroller
    // leaves them alone.
    platform::ui::DisplayObject* focus = stage() ? stage()->focus() : nullptr;
    if (key.isDefaultPrevented() || !view || (focus && focus->kind() == platform::ui::DisplayObject::Kind::Input))
        return;
    bool vertical = shown(verticalScrollBar());
    bool horizontal = shown(horizontalScrollBar());
    bool stepped = false;
    if (std::optional<ScrollUnit> unit = vertical ? unitOf(VERTICAL_KEYS, key.keyCode) : std::nullopt) {
        view->setVerticalScrollPosition(view->verticalScrollPosition() + view->verticalStep(*unit));
        stepped = true;
    }
    // The axes are looked up separately: with both bars shown, Home and End step both, while Page
    // Down steps only the vertical one.
    std::optional<ScrollUnit> across;
    if (horizontal) {
        across = unitOf(HORIZONTAL_KEYS, key.keyCode);
        if (!across && !vertical)
            across = unitOf(HORIZONTAL_PAGE_KEYS, key.keyCode);
    }
    if (across) {
        view->setHorizontalScrollPosition(view->horizontalScrollPosition() + view->horizontalStep(*across));
        stepped = true;
    }
    if (stepped) {
        positionsMoved();
        // Marks the key as used; the test at the top of this handler makes another scroller that
        // gets the same event pass it by.
        key.preventDefault();
    }
}

// The element container: the viewport is its one element.

int SparkScroller::numElements() const
{
    return viewportElement() ? 1 : 0;
}

LightElement* SparkScroller::getElementAt(int index) const
{
    // Index 0 fails as well while there is no viewport.
    if (index != 0 || !viewportElement())
        throw std::out_of_range("indexOutOfRange");
    return viewportElement();
}

int SparkScroller::getElementIndex(const LightElement* element) const
{
    // Without the null test, a null element would match an absent viewport and get index 0.
    if (!element || element != viewportElement())
        throw std::invalid_argument("elementNotFoundInScroller");
    return 0;
}

// The element is passed by ownership, so it is destroyed when the exception leaves; the caller
// does not get it back. The same holds for addElementAt().
void SparkScroller::addElement(std::unique_ptr<LightElement>)
{
    notSupported();
}

void SparkScroller::addElementAt(std::unique_ptr<LightElement>, int)
{
    notSupported();
}

void SparkScroller::removeElement(LightElement*)
{
    notSupported();
}

void SparkScroller::removeElementAt(int)
{
    notSupported();
}

void SparkScroller::removeAllElements()
{
    notSupported();
}

void SparkScroller::setElementIndex(LightElement*, int)
{
    notSupported();
}

void SparkScroller::swapElements(LightElement*, LightElement*)
{
    notSupported();
}

void SparkScroller::swapElementsAt(int, int)
{
    notSupported();
}

} // namespace tivora::widgets
