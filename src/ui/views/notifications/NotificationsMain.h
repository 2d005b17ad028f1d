#pragma once

#include <QPointer>

#include "components/PromptList.h"
#include "components/raw/TopBarList.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::ui::views {

class NotificationsMainPresenter;

// The activity list: "Back" above the entries of the notification store, newest
// first, one activity row each, or "No activity yet." when the store is empty. The
// rows cannot be tapped. It gets its presenter after its first slide-in.
class NotificationsMain : public platform::ui::LayoutGroup, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(NotificationsMain, LayoutGroup)

public:
    static constexpr const char* TITLE = "Activity";
    static constexpr const char* EMPTY = "No activity yet.";
    static constexpr const char* LIST_STYLE = "notificationsList";

    NotificationsMain();
    ~NotificationsMain() override;

    NotificationsMainPresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(NotificationsMainPresenter* model);
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarList* topBar() const { return topBar_; }
    components::PromptList* list() const { return list_; }

private:
    void showItems();

    NotificationsMainPresenter* model_ = nullptr;
    bool injected_ = false;
    QPointer<components::raw::TopBarList> topBar_;
    QPointer<components::PromptList> list_;
    platform::events::Subscription back_;
    platform::events::Subscription itemsChanged_;
};

} // namespace tivora::ui::views
