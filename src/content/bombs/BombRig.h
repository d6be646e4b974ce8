#pragma once

class Node;

/// Adds the bomb pools, the finishing blast, the ring and the wind below `root`.
void BuildBombRig(Node& root);
