#pragma once

#include <QPointer>
#include <any>
#include <optional>

#include "platform/ui/components/List.h"
#include "platform/ui/styles/ClassReference.h"

namespace tivora::components {

// A list that shows a prompt over its rows: `promptLoading` ("Loading") while it has
// no collection, `promptData` while its collection is empty, nothing once a row is
// there. It keeps one prompt, an instance of `promptRenderer`, for its life, and
// follows every change of its collection.
class PromptList : public platform::ui::List
{
    TIVORA_STYLE_TYPE(PromptList, List)

public:
    PromptList();
    ~PromptList() override;

    // The prompt follows the new collection at once.
    void setDataProvider(std::shared_ptr<platform::ui::ItemList> list) override;

    const std::optional<platform::ui::ClassReference>& promptRenderer() const { return promptRenderer_; }
    // The prompt is shown from the next property pass on.
    void setPromptRenderer(platform::ui::ClassReference renderer);
    // Neither of these shows anything by itself.
    const std::any& promptData() const { return promptData_; }
    void setPromptData(std::any data) { promptData_ = std::move(data); }
    const std::any& promptLoading() const { return promptLoading_; }
    void setPromptLoading(std::any data) { promptLoading_ = std::move(data); }

    // The prompt while it is shown; none otherwise.
    platform::ui::DisplayObject* shownPrompt() const;

protected:
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    void updatePrompt();
    void show(const std::any& data);
    void hide();

    std::optional<platform::ui::ClassReference> promptRenderer_;
    bool promptRendererChanged_ = false;
    std::any promptData_;
    std::any promptLoading_;
    std::unique_ptr<platform::ui::DisplayObject> keptPrompt_;
    QPointer<platform::ui::DisplayObject> prompt_;
    platform::events::Subscription collectionChanges_;
};

} // namespace tivora::components
