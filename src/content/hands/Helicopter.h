#pragma once

class Node;

/// The cockpit around the player in helicopter levels, on a new child of `parent`, which lies below the hands' camera.
Node& BuildHelicopter(Node& parent);
