#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/views/taskList/renderers/GroupTween.h"

namespace tivora::ui::views {

// The slides and fades of the rows' selection boxes and done boxes when a list enters
// or leaves edit mode: one group per kind drives the boxes of every row of every list.
// One per application, owned by the UI root and handed to the row factories.
class RendererTweener final
{
public:
    using Handler = GroupTween::Handler;
    using Owner = GroupTween::Owner;

    static constexpr std::string_view IN = "in";
    static constexpr std::string_view OUT_X = "outX";
    static constexpr std::string_view OUT_ALPHA = "outAlpha";
    static constexpr std::string_view CHECK_IN_ALPHA = "checkInAlpha";

    // `tweener` is borrowed and outlives this object.
    explicit RendererTweener(platform::tween::Tweener& tweener);
    ~RendererTweener();
    RendererTweener(const RendererTweener&) = delete;
    RendererTweener& operator=(const RendererTweener&) = delete;

    // Joins `target` to the group of `kind` and keeps the slide-in apart from the
    // slide-out: starting one stops the other. `owner` is the list of the row. An
    // unknown kind does nothing.
    void groupTween(platform::tween::Tweenable& target, std::string_view kind, double end, Handler handler = {},
                    Owner owner = nullptr);
    // Stops the group of `kind` when it runs; boxes of lists other than `owner` are set
    // at their end.
    void removeTween(std::string_view kind, Owner owner = nullptr);

    // The group of `kind`; none before its first use.
    GroupTween* group(std::string_view kind) const;
    // The kind last started among "in", "outX" and "outAlpha"; empty at first.
    std::string_view currentTween() const { return currentTween_; }

private:
    GroupTween& made(std::string_view kind);

    platform::tween::Tweener& tweener_;
    std::map<std::string, std::unique_ptr<GroupTween>, std::less<>> tweens_;
    std::string_view currentTween_;
};

} // namespace tivora::ui::views
