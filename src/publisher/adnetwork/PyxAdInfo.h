#pragma once

#include "publisher/adnetwork/PyxSdkUtils.h"

namespace Ostrel::PYX {

/// The ad that an event is about.
struct PyxAdInfo {
    static PyxAdInfo From(const PyxSdkUtils::Map& event);
    std::string ToString() const;

    std::string Name;  ///< Of the event.
    std::string Id, AdFormat;
    double Revenue = 0;
    std::string CreativeId;
};

/// Why a load failed.
struct PyxErrorInfo {
    static PyxErrorInfo From(const PyxSdkUtils::Map& event);
    std::string ToString() const;

    int Code = -1;
    std::string Message;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxAdInfo;
