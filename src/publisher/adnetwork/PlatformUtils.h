#pragma once

namespace Ostrel {

/// The family of ad library that this build talks to.
struct PlatformUtils {
    static constexpr bool HALVERN_IOS = false;
    static constexpr bool HALVERN_ANDROID = true;
};

}  // namespace Ostrel

using Ostrel::PlatformUtils;
