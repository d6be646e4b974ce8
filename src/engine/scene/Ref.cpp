/*
 * Gives each object a slot and a generation, so that handles to an expired object stop matching
 * even when its slot is used again.
 */
#include "engine/scene/Ref.h"

#include "engine/core/Log.h"

std::vector<uint32_t> Object::generations{0};
std::vector<uint32_t> Object::freeSlots;

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(uint32_t(generations.size()));
        generations.push_back(0);
    }
    handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // After Node::ExpireTree the destructor finds the handle cleared and stops here.
    if (!handle.alive()) return;
    ++generations[handle.slot];
    freeSlots.push_back(handle.slot);
    handle = {};
}

void Object::FailNull(const char* where) {
    Log::Error("A null reference was used in {}", where);
    std::abort();
}
