#pragma once

#include "gameplay/bombs/Bomb.h"

/// The timed bomb: it lies where it lands until its fuse has burnt down.
class BombBlack : public Bomb {
public:
    BombBlack() : Bomb(::BombType::black, {.flight = {130, {-128, -100}}, .fuse = {2.5f, 3}}) {}

private:
    void OnContact(const Contact&) override;
};
