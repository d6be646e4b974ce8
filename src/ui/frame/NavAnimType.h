#pragma once

/// The side on which a full screen slides in or out; `gen` is in place.
enum class NavAnimType { left, right, gen };
