#pragma once

/// What slides and taps do in a level.
enum class InputType { generic, cannon, helicopter, finishing, rocket, none };
