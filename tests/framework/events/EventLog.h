#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "framework/events/EventsManager.h"

/// Notes the names of some events as they are raised, with or without a point for their payload.
template <EventName... names>
class EventLog : public Component {
public:
    static EventLog& Start() { return Node::Create("EventLog").Add<EventLog>(); }

    /// What was raised since the last call, separated by spaces.
    std::string Take() { return std::exchange(heard, {}); }

private:
    void OnEnabled() override {
        (Listen(this, names, &EventLog::Note<names>), ...);
        (Listen(this, names, &EventLog::NotePoint<names>), ...);
    }

    template <EventName name>
    void Note() {
        heard += (heard.empty() ? "" : " ") + std::string(EnumName(name));
    }

    template <EventName name>
    void NotePoint(Vector2) {
        Note<name>();
    }

    std::string heard;
};
