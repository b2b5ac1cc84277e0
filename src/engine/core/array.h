/*
 * Wraps std::vector with int sizes and checked access. Indexing, Last and RemoveAt all go through
 * Checked, which throws instead of reaching outside. Items are read through plain pointers from
 * begin and end, so range loops and searches work alike for every T, bool included.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace zv {

[[noreturn]] void ThrowBadIndex(int index, int size);

/// A growable array indexed by int or enum; a bad index throws. `Array<int> a(3)` has three zeros.
template <class T>
class Array {
    // std::vector<bool> can't hand out references.
    struct Flag {
        bool Value;
        // Converts implicitly, so that bools can be added, filled and copied in like any other
        // item.
        Flag(bool value = false) : Value(value) {}
    };
    using Stored = std::conditional_t<std::is_same_v<T, bool>, Flag, T>;

public:
    Array() = default;
    explicit Array(int size) : items_(size) {}
    Array(int size, const T& value) : items_(size, value) {}
    // Braces choose this one: `Array<int>{3}` holds a single 3.
    Array(std::initializer_list<T> items) : items_(items.begin(), items.end()) {}
    template <class U>
    Array(const std::vector<U>& items) : items_(items.begin(), items.end()) {}

    int Size() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    bool HasIndex(int index) const { return index >= 0 && index < Size(); }

    template <class Index>
    T& operator[](Index index) {
        // The cast lets scoped enums serve as indices too.
        return begin()[Checked(static_cast<int>(index))];
    }
    template <class Index>
    const T& operator[](Index index) const {
        return begin()[Checked(static_cast<int>(index))];
    }
    // On an empty array this asks for index -1 and so throws.
    T& Last() { return (*this)[Size() - 1]; }
    const T& Last() const { return (*this)[Size() - 1]; }

    /// -1 when absent.
    template <class U>
    int IndexOf(const U& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    template <class U>
    bool Contains(const U& item) const {
        return IndexOf(item) >= 0;
    }

    // Taken by value, so adding one of the array's own items works even when the storage moves.
    void Add(T item) { items_.push_back(std::move(item)); }
    void RemoveAt(int index) { items_.erase(items_.begin() + Checked(index)); }
    /// Takes out the first match, and tells whether there was one.
    template <class U>
    bool Remove(const U& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Resize(int size) { items_.resize(size); }
    void Fill(const T& value) { std::fill(begin(), end(), value); }
    void Clear() { items_.clear(); }

    // For bool this views each Flag as its one member, so Flag must hold nothing else. For other
    // types the cast changes nothing.
    T* begin() { return reinterpret_cast<T*>(items_.data()); }
    T* end() { return begin() + items_.size(); }
    const T* begin() const { return reinterpret_cast<const T*>(items_.data()); }
    const T* end() const { return begin() + items_.size(); }

    // Given both ends, std::equal also finds arrays of different sizes unequal.
    bool operator==(const Array& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    int Checked(int index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, Size());
        return index;
    }

    std::vector<Stored> items_;
};

}  // namespace zv
