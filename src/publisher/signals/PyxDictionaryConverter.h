#pragma once

#include "publisher/services/StoredJson.h"

#include <map>

namespace Ostrel::PYX {

/// For platforms whose context signals arrive as text.
struct PyxDictionaryConverter {
    /// Each value becomes the first of a flag, an integer and a float that it reads as, or stays text.
    static OrderedJson ConvertValues(const std::map<std::string, std::string>& texts);
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxDictionaryConverter;
