/*
 * Puts one prompt object on the skin or takes it off, depending on the state of the collection. A
 * new collection, a change in it and a new prompt renderer all lead to updatePrompt, which picks
 * the data to show or hides the prompt. Ownership moves with it: keptPrompt_ holds the prompt
 * while it is off the skin, and prompt_ points to it in both places.
 */
#include "components/PromptList.h"

#include <QString>

#include "core/ElementSizing.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/components/IDataRenderer.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::components {

using platform::ui::DisplayObject;

PromptList::PromptList() : promptLoading_(QString("Loading")) {}

PromptList::~PromptList() = default;

void PromptList::setDataProvider(std::shared_ptr<platform::ui::ItemList> list)
{
    // The old subscription ends before the swap, so changes in the former collection no longer
    // reach this list.
    collectionChanges_.reset();
    List::setDataProvider(std::move(list));
    if (dataProvider())
        collectionChanges_ =
            dataProvider()->dispatcher().listen(platform::collections::CollectionChangeEvent<int>::COLLECTION_CHANGE,
                                                [this](platform::events::Event&) { updatePrompt(); });
    updatePrompt();
}

void PromptList::setPromptRenderer(platform::ui::ClassReference renderer)
{
    promptRenderer_ = std::move(renderer);
    promptRendererChanged_ = true;
    invalidateProperties();
}

DisplayObject* PromptList::shownPrompt() const
{
    return prompt_ && prompt_->displayParent() ? prompt_.data() : nullptr;
}

void PromptList::commitProperties()
{
    List::commitProperties();
    if (promptRendererChanged_) {
        promptRendererChanged_ = false;
        updatePrompt();
    }
}

void PromptList::updatePrompt()
{
    // Without a renderer or a skin there is nothing to create the prompt from or to add it to.
    if (!promptRenderer_ || !skin())
        return;
    const std::shared_ptr<platform::ui::ItemList>& rows = dataProvider();
    if (!rows)
        show(promptLoading_);
    else if (rows->length() == 0 && promptData_.has_value())
        show(promptData_);
    else
        hide();
    invalidateDisplayList();
}

void PromptList::show(const std::any& data)
{
    // The instance is reused, so a renderer set after the first prompt was made does not replace
    // it while it lives.
    if (!prompt_) {
        keptPrompt_ = promptRenderer_->create();
        prompt_ = keptPrompt_.get();
    }
    if (!prompt_)
        return;
    if (auto* renderer = dynamic_cast<platform::ui::IDataRenderer*>(prompt_.data()))
        renderer->setData(data);
    // Above the rows, unless it is shown already.
    if (keptPrompt_)
        skin()->addChild(std::move(keptPrompt_));
}

void PromptList::hide()
{
    // A non-null keptPrompt_ means the prompt is already off the skin.
    if (prompt_ && !keptPrompt_)
        if (DisplayObject* holder = prompt_->displayParent())
            keptPrompt_ = holder->removeChild(prompt_);
}

void PromptList::updateDisplayList(double width, double height)
{
    List::updateDisplayList(width, height);
    if (DisplayObject* shown = shownPrompt())
        core::setElementSize(*shown, width, height);
}

} // namespace tivora::components
