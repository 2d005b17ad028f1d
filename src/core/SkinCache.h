#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tivora::platform::ui {
class DisplayObject;
class StyleValue;
} // namespace tivora::platform::ui

namespace tivora::core {

// The display objects a button makes for its background pictures or its icons: one
// per picture class, by the class's name, kept for the life of the button whether it
// shows them or not, so that a change of state makes nothing anew.
class SkinCache
{
public:
    SkinCache();
    ~SkinCache();
    SkinCache(const SkinCache&) = delete;
    SkinCache& operator=(const SkinCache&) = delete;

    using Make = std::function<std::unique_ptr<platform::ui::DisplayObject>()>;

    // What a change of state shows: the object of the class `classStyle` names, the
    // kept one put back at `keptIndex`, or one that `make` makes, put at `newIndex` and
    // kept; none when the style names no class, or "none", or `make` makes nothing.
    // `shown`, the object shown before, leaves the display when it is another. An index
    // of -1 puts the object on top.
    platform::ui::DisplayObject* swap(platform::ui::DisplayObject& owner, const platform::ui::StyleValue& classStyle,
                                      platform::ui::DisplayObject* shown, const Make& make, int newIndex,
                                      int keptIndex);

    // The object kept for the class; none before it is kept.
    platform::ui::DisplayObject* find(const std::string& className) const;
    // Keeps an object that its owner has just put on the display.
    void keep(const std::string& className, platform::ui::DisplayObject& shown);
    // Takes a kept object off its owner's display; it stays kept.
    void hide(platform::ui::DisplayObject& object);
    // Puts a kept object back on `owner`'s display at `index` (-1: on top); one that
    // is shown already is moved there.
    void show(platform::ui::DisplayObject& owner, platform::ui::DisplayObject& object, int index);

private:
    struct Entry
    {
        platform::ui::DisplayObject* object;
        // Held here while it is off the display; its owner holds it otherwise.
        std::unique_ptr<platform::ui::DisplayObject> hidden;
    };

    Entry* entryOf(const platform::ui::DisplayObject& object);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace tivora::core
