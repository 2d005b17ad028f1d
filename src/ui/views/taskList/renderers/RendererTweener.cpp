/*
 * Drives the boxes' animations through one shared GroupTween per kind, made on first use from the
 * KINDS table. groupTween looks the kind up, joins the target to its group and then stops the
 * opposite direction, with currentTween_ telling which direction was started last.
 */
#include "ui/views/taskList/renderers/RendererTweener.h"

#include <array>
#include <utility>

namespace tivora::ui::views {

namespace {

struct Kind
{
    std::string_view name;
    std::string_view property;
    double seconds;
    bool round;
};

constexpr std::array KINDS{
    Kind{RendererTweener::IN, "x", 0.7, true},
    Kind{RendererTweener::OUT_X, "x", 0.9, true},
    Kind{RendererTweener::OUT_ALPHA, "alpha", 0.9, false},
    Kind{RendererTweener::CHECK_IN_ALPHA, "alpha", 2.0, false},
};

const Kind* findKind(std::string_view name)
{
    for (const Kind& kind : KINDS) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

} // namespace

RendererTweener::RendererTweener(platform::tween::Tweener& tweener) : tweener_(tweener) {}

RendererTweener::~RendererTweener() = default;

void RendererTweener::groupTween(platform::tween::Tweenable& target, std::string_view kind, double end, Handler handler,
                                 Owner owner)
{
    const Kind* known = findKind(kind);
    if (known == nullptr)
        return;
    // The target joins before the other kind stops, so its handler is never lost.
    made(known->name).addTarget(target, end, std::move(handler), owner);
    // This fade has no opposite: it stops nothing and leaves currentTween_ alone.
    if (known->name == CHECK_IN_ALPHA)
        return;
    if (known->name == IN) {
        // currentTween_ holds one name although both out kinds may run: "outX" followed by
        // "outAlpha" leaves "outAlpha". Either one therefore stops both.
        if (currentTween_ == OUT_X || currentTween_ == OUT_ALPHA) {
            removeTween(OUT_X, owner);
            removeTween(OUT_ALPHA, owner);
        }
    } else if (currentTween_ == IN) {
        removeTween(IN, owner);
    }
    // Taken from the table, not from `kind`: the view must outlive the caller's string.
    currentTween_ = known->name;
}

void RendererTweener::removeTween(std::string_view kind, Owner owner)
{
    GroupTween* running = group(kind);
    if (running != nullptr && running->tweening())
        running->removeTween(owner);
}

GroupTween* RendererTweener::group(std::string_view kind) const
{
    auto found = tweens_.find(kind);
    return found == tweens_.end() ? nullptr : found->second.get();
}

GroupTween& RendererTweener::made(std::string_view kind)
{
    if (GroupTween* existing = group(kind))
        return *existing;
    // `kind` must be in KINDS, as the result is not tested; groupTween returns before this for
    // unknown names.
    const Kind& known = *findKind(kind);
    auto& slot = tweens_[std::string(kind)];
    slot = std::make_unique<GroupTween>(tweener_, std::string(known.property), known.seconds, known.round);
    return *slot;
}

} // namespace tivora::ui::views
