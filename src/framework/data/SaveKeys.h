#pragma once

#include "framework/data/PlainValue.h"

namespace Quillmere::DataSystem {

/// The memory image of one save file, and what a pass over the file's list of keys does with each of them.
class SaveKeys {
public:
    enum class Pass { reset, read, write, writeChanged };

    explicit SaveKeys(std::string fileName) : fileName(std::move(fileName)) {}

    SaveKeys& For(Pass next) {
        pass = next;
        return *this;
    }

    /// A stored value beyond `limits`, or one that `accept` refuses, gives way to `initial`.
    template <class T>
    void operator()(const char* key, T& field, const std::type_identity_t<T>& initial,
                    Limits limits = PlainValue::UsualLimits<T>(),
                    std::type_identity_t<bool (*)(const T&)> accept = nullptr) {
        if (pass == Pass::reset || pass == Pass::read) {
            field = initial;
            if (pass == Pass::read) PlainValue::ReadKey(image, fileName, key, field, limits, accept);
        } else if (pass == Pass::write || !std::is_scalar_v<T> || field != initial || image.contains(key)) {
            image[key] = PlainValue::Encode(field);
        }
    }

    const std::string fileName;
    Json image = Json::object();  ///< Also keeps the keys that this version does not know.

private:
    Pass pass = Pass::reset;
};

}  // namespace Quillmere::DataSystem
