/*
 * Binds one framework to its stage: construction makes the managers and registers the instance
 * with the stage and as the application's, and destruction withdraws both registrations.
 */
#include "platform/ui/core/ComponentSystem.h"

#include "platform/ui/Stage.h"
#include "platform/ui/core/FocusManager.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/core/PopUpLayer.h"

namespace tivora::platform::ui {

namespace {
ComponentSystem* theApplication = nullptr;
} // namespace

ComponentSystem* ComponentSystem::application()
{
    return theApplication;
}

ComponentSystem::ComponentSystem(Stage& stage, const StyleSheet& sheet)
    : stage_(stage), sheet_(sheet), layout_(std::make_unique<LayoutManager>(stage)),
      focus_(std::make_unique<FocusManager>(stage)), popUps_(std::make_unique<PopUpLayer>(stage))
{
    stage_.setComponentSystem(this);
    theApplication = this;
}

// Each registration is withdrawn only if it still names this instance, so the end of an older
// framework leaves a newer one in place.
ComponentSystem::~ComponentSystem()
{
    if (stage_.componentSystem() == this)
        stage_.setComponentSystem(nullptr);
    if (theApplication == this)
        theApplication = nullptr;
}

} // namespace tivora::platform::ui
