#pragma once

class Node;
struct GameOptions;

/// Every manager and every screen. They are created, and subscribe to the bus, in the order in which they are added.
void BuildMainScene(Node& scene, const GameOptions& options);
