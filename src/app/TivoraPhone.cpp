/*
 * Joins the app to the phone's stage: the constructor supplies the screens' maps and builds the
 * app, and the start has the main view and the message strip created from within the app's own
 * start. setModuleFactory should come before the start, because the sheet is empty until then and
 * the main view is validated as soon as it is made. The stage's content holds both views, while
 * the root keeps plain pointers to them that the destructor uses to remove them.
 */
#include "app/TivoraPhone.h"

#include <limits>

#include "components/NotificationHelper.h"
#include "events/SlidePopupEvent.h"
#include "maps/ui/AndroidMap.h"
#include "maps/ui/InjectionEventMap.h"
#include "maps/ui/TaskListInjectorsMap.h"
#include "platform/maps/LateInjectionRegistry.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/core/UIComponent.h"
#include "styles/StyleManagerPhone_b10.h"
#include "styles/sheet/AppStyleSheet.h"
#include "ui/renderers/MessageErrorRenderer.h"
#include "ui/views/Main.h"
#include "widgets/SlidePopup.h"

namespace tivora::app {

namespace {

constexpr const char* SLIDE_POPUP_STYLE = "slidePopup";

// The picture that the style "asset" of a declaration of `sheet` names.
shell::CSSEmbeddedAsset::Lookup picturesOf(const platform::ui::StyleSheet& sheet)
{
    // The lookup holds the sheet by reference and searches it at each call, so it finds styles
    // loaded after it was made. The root declares its sheet before the app, so the sheet outlives
    // the app's copy of the lookup.
    return [&sheet](const std::string& selector) -> std::optional<ui::ImageClassRef> {
        const auto* declaration = sheet.find(selector);
        if (!declaration)
            return std::nullopt;
        const auto value = declaration->getStyle("asset");
        const auto* reference = value.classReference();
        // An unknown selector, a value that is no class reference and a reference to something
        // other than a picture all give none.
        if (!reference || !reference->isPicture())
            return std::nullopt;
        return ui::ImageClassRef(reference->name());
    };
}

// For maps that need just the dispatcher and the registry; those that also need the stage or
// settings get a lambda of their own in the constructor.
template <typename M> MapFactory plainMap()
{
    return [](platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry) {
        return std::make_unique<M>(dispatcher, registry);
    };
}

} // namespace

TivoraPhone::TivoraPhone(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop,
                         ApplicationSettings settings, platform::events::EventDispatcher& dispatcher,
                         platform::ui::Stage& stage, PhoneSettings phone)
    : stage_(stage), taskRows_(stage.tweens(), loop), contentFactory_(std::move(phone.content))
{
    if (!contentFactory_)
        contentFactory_ = [this] { return std::make_unique<ui::views::Main>(taskRows_); };
    // The map factories must be in place before the settings are moved into the Application below.
    auto& screens = settings.screenMaps;
    screens.androidMap = [&stage](auto& dispatcher, auto& registry) {
        return std::make_unique<maps::ui::AndroidMap>(dispatcher, registry, stage);
    };
    screens.injectionEventMap = [links = std::move(phone.links)](auto& dispatcher, auto& registry) {
        return std::make_unique<maps::ui::InjectionEventMap>(dispatcher, registry, links);
    };
    // The map gets a function rather than the pointer, since content_ is still null here and is
    // set only when the main view is created.
    screens.phoneMap = [this, &stage, tracking = std::move(phone.tracking)](auto& dispatcher, auto& registry) {
        return std::make_unique<maps::ui::PhoneMap>(
            dispatcher, registry, stage, [this]() -> platform::ui::DisplayObject* { return content_; }, tracking);
    };
    if (!phone.styleSet)
        phone.styleSet = [] { styles::StyleManagerPhone_b10::initialize(); };
    screens.styleEventMap = [&stage, styleSet = std::move(phone.styleSet)](auto& dispatcher, auto& registry) {
        return std::make_unique<maps::ui::StyleEventMap>(dispatcher, registry, stage, styleSet);
    };
    screens.taskListInjectorsMap = plainMap<maps::ui::TaskListInjectorsMap>();
    settings.pictures = picturesOf(sheet_);
    // No notices are passed in: the helper is built with the app's dispatcher, so it can be
    // registered only once the app exists.
    app_ = std::make_unique<Application>(runtime, loop, std::move(settings), nullptr, dispatcher);
    // The notices go to the popup layer through the app's dispatcher.
    app_->registry().put<shell::Notices>(std::make_shared<components::NotificationHelper>(app_->dispatcher()));
    // A view asks for its data with a notice that does not bubble: the stage hears it on
    // its way down.
    if (auto* injections = app_->registry().find<platform::maps::LateInjectionRegistry>())
        injections_ = injections->watch(stage);
}

// content_ stays valid while the app is destroyed, so the phone map's function never returns a
// view that is already gone.
TivoraPhone::~TivoraPhone()
{
    // The shared instances (the popup layer's content among them) go before the view.
    app_.reset();
    // Both pointers are null when the views were never created, as after a failed start.
    if (slidePopup_) {
        stage_.content().removeChild(slidePopup_);
        slidePopup_ = nullptr;
    }
    if (content_) {
        stage_.content().removeChild(content_);
        content_ = nullptr;
    }
}

void TivoraPhone::setModuleFactory(platform::ui::ComponentSystem& moduleFactory)
{
    // The first factory's stage decides the density for good; a later factory on a stage of
    // another density does not reload the sheet.
    if (styleSheetApplied_)
        return;
    styles::AppStyleSheet::load(sheet_, moduleFactory.stage().densityClass());
    styleSheetApplied_ = true;
}

const business::SetupResult& TivoraPhone::start()
{
    // The creation is passed as a callback, so that the app can run it between building its
    // instances and starting the data.
    const business::SetupResult& result = app_->start([this] { createContent(); });
    if (result.error)
        return result;
    splashFrame_ = stage_.listen(platform::ui::Stage::ENTER_FRAME, [this](platform::events::Event&) {
        auto& splash = stage_.splash();
        // Taking the last child each time shifts no other index, and an empty splash ends the loop
        // at once.
        while (splash.numChildren() > 0)
            splash.removeChildAt(splash.numChildren() - 1);
        // Dropping the subscription makes this a single run; without it the callback would come
        // back on later frames.
        splashFrame_.reset();
    });
    return result;
}

void TivoraPhone::createContent()
{
    // content_ and slidePopup_ must both be set before layOut, which uses them unchecked. The
    // listening for RESIZE starts after that for the same reason.
    content_ = stage_.content().addChild(contentFactory_());
    createSlidePopup();
    layOut();
    resized_ = stage_.listen(platform::ui::Stage::RESIZE, [this](platform::events::Event&) { layOut(); });
    // The main view is made at once, so that it has its data before the start goes on.
    content_->validateNow();
}

void TivoraPhone::createSlidePopup()
{
    // The listener is attached before the strip joins the stage, so a creation that completes
    // during addChild is not missed. The two inner handlers read slidePopup_ only when an event
    // arrives, not when they are attached.
    auto popup = std::make_unique<widgets::SlidePopup>();
    popup->setStyleName(SLIDE_POPUP_STYLE);
    popup->itemRenderer = [] { return std::make_unique<ui::renderers::MessageErrorRenderer>(); };
    // The messages reach the strip from its creation on: the sync engine's and the
    // notice helper's alike.
    slidePopupCreated_ = popup->listen(widgets::SlidePopup::CREATION_COMPLETE, [this](platform::events::Event&) {
        platform::events::EventDispatcher& application = app_->dispatcher();
        slidePopupOpens_ = application.listen(events::SlidePopupEvent::OPEN, [this](platform::events::Event& event) {
            slidePopup_->openHandler(platform::events::as<events::SlidePopupEvent>(event));
        });
        slidePopupCloses_ = application.listen(events::SlidePopupEvent::CLOSE, [this](platform::events::Event& event) {
            slidePopup_->closeHandler(platform::events::as<events::SlidePopupEvent>(event));
        });
    });
    // Above the main view, below the popup layers.
    slidePopup_ = stage_.content().addChild(std::move(popup));
}

void TivoraPhone::layOut()
{
    // The stage's size is read anew at each call: at 720 by 1280 the main view gets 720 by 1280
    // and the strip a width of 720 with no set height.
    content_->setLayoutBoundsSize(stage_.stageWidth(), stage_.stageHeight());
    // Full width at the top, as high as its style says.
    slidePopup_->setLayoutBoundsSize(stage_.stageWidth(), std::numeric_limits<double>::quiet_NaN());
}

} // namespace tivora::app
