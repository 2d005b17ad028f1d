#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace tivora::platform::maps {

// The one shared instance of each class for the life of the app. An instance is
// either put in ready-made or built on first use from the factory provided for its
// class; whoever waits for a class hears of its instance once it exists.
class InstanceRegistry
{
public:
    InstanceRegistry() = default;
    InstanceRegistry(const InstanceRegistry&) = delete;
    InstanceRegistry& operator=(const InstanceRegistry&) = delete;

    template <typename T> void provide(std::function<std::shared_ptr<T>(InstanceRegistry&)> factory)
    {
        factories_[typeid(T)] = [factory = std::move(factory)](InstanceRegistry& registry) {
            return std::static_pointer_cast<void>(factory(registry));
        };
    }

    template <typename T> T& put(std::shared_ptr<T> instance)
    {
        T& ref = *instance;
        store(typeid(T), std::move(instance));
        return ref;
    }

    // The instance of `T`, built now when it does not exist yet. A class with neither
    // an instance nor a factory is a wiring fault of the app, not a runtime state.
    template <typename T> T& get()
    {
        if (T* existing = find<T>())
            return *existing;
        auto factory = factories_.find(typeid(T));
        if (factory == factories_.end())
            std::terminate();
        auto built = factory->second(*this);
        T& ref = *static_cast<T*>(built.get());
        store(typeid(T), std::move(built));
        return ref;
    }

    template <typename T> std::shared_ptr<T> shared()
    {
        get<T>();
        return std::static_pointer_cast<T>(instances_.at(typeid(T)));
    }

    // The instance of `T` when it exists; builds none.
    template <typename T> T* find() const
    {
        auto found = instances_.find(typeid(T));
        return found == instances_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    // Runs `then` with the instance of `T`: now when it exists, else once it is built.
    template <typename T> void whenAvailable(std::function<void(T&)> then)
    {
        if (T* existing = find<T>()) {
            then(*existing);
            return;
        }
        waiting_[typeid(T)].push_back([then = std::move(then)](void* instance) { then(*static_cast<T*>(instance)); });
    }

private:
    void store(std::type_index type, std::shared_ptr<void> instance)
    {
        void* raw = instance.get();
        instances_[type] = std::move(instance);
        auto waiting = waiting_.find(type);
        if (waiting == waiting_.end())
            return;
        auto callbacks = std::move(waiting->second);
        waiting_.erase(waiting);
        for (auto& callback : callbacks)
            callback(raw);
    }

    std::map<std::type_index, std::shared_ptr<void>> instances_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(InstanceRegistry&)>> factories_;
    std::map<std::type_index, std::vector<std::function<void(void*)>>> waiting_;
};

} // namespace tivora::platform::maps
