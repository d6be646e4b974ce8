#pragma once

/// How far a chest on any of the reward tracks has come.
enum class ChestState { opened, ready, closed };
