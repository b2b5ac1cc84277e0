#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/core/diagnostics.h"
#include "engine/core/math.h"
#include "state/enums.h"
#include "state/pair.h"

namespace zv {

/// A small dictionary that keeps the order of insertion, which is the order of its entries in a save file.
template <class K, class V>
class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    /// Throws when the key is already there.
    void Add(const K& key, V value) {
        if (Find(key)) throw Error("An item with the same key has already been added.");
        entries_.emplace_back(key, std::move(value));
    }

    /// Null when the key is absent.
    const V* Find(const K& key) const {
        const auto entry = std::ranges::find(entries_, key, &Entry::first);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    /// Throws when the key is absent.
    const V& operator[](const K& key) const {
        const V* value = Find(key);
        if (!value) throw Error("The given key was not present in the dictionary.");
        return *value;
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// Refills the two lists with the entries, in order.
    void FlattenToLists(std::vector<K>& keys, std::vector<V>& values) const {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries_) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Throws at a repeated key or a key without a value, keeping what came before it.
    void RebuildFromLists(const std::vector<K>& keys, const std::vector<V>& values) {
        Clear();
        for (size_t i = 0; i < keys.size(); ++i) Add(keys[i], values.at(i));
    }

private:
    std::vector<Entry> entries_;
};

/// A small set that keeps the order of insertion. Members without an equality (pairs) are all distinct.
template <class T>
class SerializableHashSet {
public:
    void Add(const T& member) {
        if constexpr (std::equality_comparable<T>) {
            if (Contains(member)) return;
        }
        members_.push_back(member);
    }

    bool Contains(const T& member) const { return std::ranges::find(members_, member) != members_.end(); }
    int Count() const { return static_cast<int>(members_.size()); }
    void Clear() { members_.clear(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    void FlattenToLists(std::vector<T>& elements) const { elements = members_; }
    void RebuildFromLists(const std::vector<T>& elements) {
        Clear();
        for (const T& element : elements) Add(element);
    }

private:
    std::vector<T> members_;
};

/// One array held as one value. Copies share the array.
template <class T>
class ArrayWrapper {
public:
    explicit ArrayWrapper(int size) {
        if (size < 0) throw Error("An array cannot have {} elements.", size);
        elements_ = std::make_shared<Array<T>>(size);
    }
    explicit ArrayWrapper(std::shared_ptr<Array<T>> elements) : elements_(std::move(elements)) {}
    explicit ArrayWrapper(Array<T> elements) : elements_(std::make_shared<Array<T>>(std::move(elements))) {}

    T& operator[](int position) const { return Get()[position]; }
    int Length() const { return Get().Size(); }
    Array<T>& Get() const { return *elements_; }
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }

private:
    std::shared_ptr<Array<T>> elements_;
};

using IntHashSet = SerializableHashSet<int>;
using StringHashSet = SerializableHashSet<std::string>;
using ClubTypeHashSet = SerializableHashSet<ClubType>;
using IntAndIntPairHashSet = SerializableHashSet<IntAndIntPair>;
using IntAndIntDictionary = SerializableDictionary<int, int>;
using IntAndFloatDictionary = SerializableDictionary<int, float>;
using IntAndStringDictionary = SerializableDictionary<int, std::string>;
using IntAndColorDictionary = SerializableDictionary<int, Color>;
using IntAndVector2Dictionary = SerializableDictionary<int, Vec2>;
using ClubTypeAndStringDictionary = SerializableDictionary<ClubType, std::string>;
using PersonaTypeAndStringDictionary = SerializableDictionary<PersonaType, std::string>;

}  // namespace zv
