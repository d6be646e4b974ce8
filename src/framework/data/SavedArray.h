#pragma once

#include <algorithm>
#include <vector>

/// An array in a save file, which an enumeration can index. It is never shorter than its default but a file can make
/// it longer, so loop up to the game's own count and not up to `size()`.
template <class T>
class SavedArray : public std::vector<T> {
public:
    using std::vector<T>::vector;

    template <class Index>
    decltype(auto) operator[](Index index) {
        return this->at(size_t(index));
    }

    template <class Index>
    decltype(auto) operator[](Index index) const {
        return this->at(size_t(index));
    }

    void Fill(const T& value) { std::fill(this->begin(), this->end(), value); }

    /// A copy with one entry changed.
    template <class Index>
    SavedArray With(Index index, T value) const {
        SavedArray changed = *this;
        changed[index] = std::move(value);
        return changed;
    }
};

template <class T>
using SavedGrid = SavedArray<SavedArray<T>>;

template <class T>
SavedArray<T> Filled(int length, const T& value) {
    return SavedArray<T>(size_t(length), value);
}
