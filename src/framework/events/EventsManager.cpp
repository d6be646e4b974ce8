/*
 * Keeps one table per payload type, and in it a shared list of listeners for each event name.
 * Subscribing and unsubscribing go through `Rewrite`, which swaps in a pruned copy instead of
 * editing the list in place. `Trigger` holds on to the list it walks, so a handler may subscribe,
 * unsubscribe or raise the same event again without disturbing the walk.
 */
#include "framework/events/EventsManager.h"

#include "engine/scene/Scenes.h"

namespace Quillmere::EventsSystem {

namespace {

// Without a stretch a listener lasts as long as its receiver; with one, the next disabling ends
// it, even if the receiver is enabled again by the time of the trigger.
constexpr auto ended = [](const auto& listener) {
    return !listener.receiver || (listener.stretch && *listener.stretch != listener.receiver->timesDisabled());
};

}  // namespace

template <class... Payload>
auto EventsManager::Table<Payload...>::Rewrite(EventName name) -> List& {
    std::shared_ptr<List>& list = lists[name];
    list = list ? std::make_shared<List>(*list) : std::make_shared<List>();
    std::erase_if(*list, ended);
    return *list;
}

template <class... Payload>
void EventsManager::Table<Payload...>::Add(EventName name, Listener listener) {
    Rewrite(name).push_back(listener);
}

template <class... Payload>
void EventsManager::Table<Payload...>::Remove(EventName name, Component* receiver, Handler handler) {
    List& list = Rewrite(name);
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Listener& listener) {
        return listener.receiver.get() == receiver && listener.handler == handler;
    });
    // `base()` of a reverse iterator points one element further on, hence the `next`.
    if (last != list.rend()) list.erase(std::next(last).base());
}

template <class... Payload>
void EventsManager::Table<Payload...>::Trigger(EventName name, Payload... value) {
    const auto found = lists.find(name);
    if (found == lists.end()) return;
    if (std::ranges::any_of(*found->second, ended)) Rewrite(name);
    const std::shared_ptr<const List> list = found->second;
    for (const Listener& listener : *list) {
        // An earlier handler in this walk may have destroyed the receiver, so the reference is
        // tested again.
        if (Component* receiver = listener.receiver) (receiver->*listener.handler)(value...);
    }
}

// `AddListener` and `RemoveListener` are instantiated in other sources, so each payload type in
// `tables` needs its line here.
template class EventsManager::Table<>;
template class EventsManager::Table<bool>;
template class EventsManager::Table<float>;
template class EventsManager::Table<Vector2>;

void EventsManager::OnCreated() {
    Scenes::Instance->KeepAcrossScenes(node());
}

void EventsManager::TriggerEvent(EventName name) {
    std::get<Table<>>(tables).Trigger(name);
}

void EventsManager::TriggerEvent(EventName name, bool value) {
    std::get<Table<bool>>(tables).Trigger(name, value);
}

void EventsManager::TriggerEvent(EventName name, float value) {
    std::get<Table<float>>(tables).Trigger(name, value);
}

void EventsManager::TriggerEvent(EventName name, Vector2 value) {
    std::get<Table<Vector2>>(tables).Trigger(name, value);
}

}  // namespace Quillmere::EventsSystem
