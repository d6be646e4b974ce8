#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/events/EventName.h"

#include <map>
#include <memory>
#include <optional>

namespace Quillmere::EventsSystem {

/// The one event bus. An event carries nothing, a bool, a float or a `Vector2`, and reaches only the listeners that
/// take the same, in the order in which they subscribed. A listener ends with its receiver at the latest.
class EventsManager : public Component, public SingleInstance<EventsManager> {
public:
    template <class T, class Base, class... Payload>
    void AddListener(EventName name, T* receiver, void (Base::*handler)(Payload...), bool untilDisabled = false) {
        const auto stretch = untilDisabled ? std::optional(receiver->timesDisabled()) : std::nullopt;
        std::get<Table<Payload...>>(tables).Add(name, {receiver, Erased(handler), stretch});
    }

    /// Takes out the last entry with this receiver and handler.
    template <class T, class Base, class... Payload>
    void RemoveListener(EventName name, T* receiver, void (Base::*handler)(Payload...)) {
        std::get<Table<Payload...>>(tables).Remove(name, receiver, Erased(handler));
    }

    /// Calls the listeners as they stand now: subscribing or unsubscribing meanwhile changes only later triggers.
    void TriggerEvent(EventName name);
    void TriggerEvent(EventName name, bool value);
    void TriggerEvent(EventName name, float value);
    void TriggerEvent(EventName name, Vector2 value);

private:
    template <class... Payload>
    class Table {
    public:
        using Handler = void (Component::*)(Payload...);
        struct Listener {
            Ref<Component> receiver;
            Handler handler;
            std::optional<unsigned> stretch;  ///< It lasts while the receiver's `timesDisabled` is this.
        };

        void Add(EventName name, Listener listener);
        void Remove(EventName name, Component* receiver, Handler handler);
        void Trigger(EventName name, Payload... value);

    private:
        using List = std::vector<Listener>;

        /// Replaces the list with a copy that holds no ended listeners, and leaves the old one to running triggers.
        List& Rewrite(EventName name);

        std::map<EventName, std::shared_ptr<List>> lists;
    };

    template <class T, class... Payload>
    static auto Erased(void (T::*handler)(Payload...)) {
        return static_cast<void (Component::*)(Payload...)>(handler);
    }

    void OnCreated() override;

    std::tuple<Table<>, Table<bool>, Table<float>, Table<Vector2>> tables;
};

/// For `OnEnabled`: subscribes until the receiver is next disabled.
template <class T, class Handler>
void Listen(T* receiver, EventName name, Handler handler) {
    EventsManager::Instance->AddListener(name, receiver, handler, true);
}

}  // namespace Quillmere::EventsSystem

using Quillmere::EventsSystem::EventsManager;
using Quillmere::EventsSystem::Listen;
