#include "publisher/signals/PyxDictionaryConverter.h"

#include "publisher/adnetwork/PyxSdkUtils.h"

namespace Ostrel::PYX {

OrderedJson PyxDictionaryConverter::ConvertValues(const std::map<std::string, std::string>& texts) {
    OrderedJson values = OrderedJson::object();
    for (const auto& [key, text] : texts) {
        if (const auto flag = PyxSdkUtils::ParseBool(text))
            values[key] = *flag;
        else if (const auto whole = PyxSdkUtils::ParseInt(text); whole && text.find_first_of(".,eE") == text.npos)
            values[key] = *whole;
        else if (const auto number = PyxSdkUtils::ParseNumber(text))
            values[key] = float(*number);
        else
            values[key] = text;
    }
    return values;
}

}  // namespace Ostrel::PYX
