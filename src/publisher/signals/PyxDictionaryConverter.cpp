/*
 * Gives text values their JSON types by trying the narrowest reading first.
 */
#include "publisher/signals/PyxDictionaryConverter.h"

#include "engine/text/Unicode.h"
#include "publisher/adnetwork/PyxSdkUtils.h"

namespace Ostrel::PYX {

OrderedJson PyxDictionaryConverter::ConvertValues(const std::map<std::string, std::string>& texts) {
    OrderedJson values = OrderedJson::object();
    for (const auto& [key, text] : texts) {
        // Unlike the event readers, a value in brackets or with its sign behind is left as text.
        const std::string trimmed = Unicode::Trim(text);
        // Bars only the number branches: "(5)" and "5-" stay text whatever the parsers make of
        // them.
        const bool plain =
            trimmed.find_first_of("()") == trimmed.npos && !trimmed.ends_with('-') && !trimmed.ends_with('+');
        // The order matters. A text with a point, comma or exponent is not taken as an integer
        // even if it parses as one, so "7.0" is left to the float branch.
        if (const auto flag = PyxSdkUtils::ParseBool(text))
            values[key] = *flag;
        else if (const auto whole = PyxSdkUtils::ParseInt(text);
                 plain && whole && text.find_first_of(".,eE") == text.npos)
            values[key] = *whole;
        else if (const auto number = PyxSdkUtils::ParseNumber(text); plain && number)
            values[key] = float(*number);
        else
            values[key] = text;
    }
    return values;
}

}  // namespace Ostrel::PYX
