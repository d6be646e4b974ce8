#pragma once

class Node;

/// The loading screen, and the services that outlive it.
void BuildPreloaderScene(Node& scene);
