#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/diagnostics.h"

namespace zv {

/// Writes plain values and counted lists as their memory, for baked files that load by copying. Only for types
/// whose bytes are all there is to them (numbers, glm's vectors and matrices, structs of those).
class ByteWriter {
public:
    std::string Bytes;

    template <class T>
    void Put(const T& value) {
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void PutCount(std::size_t count) { Put(static_cast<std::uint32_t>(count)); }
    template <class List>
    void PutList(const List& list) {
        PutCount(list.size());
        Bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]);
    }
};

/// Reads what a ByteWriter wrote. Anything short, or a count larger than the bytes left could hold, throws `damaged`.
class ByteReader {
public:
    ByteReader(std::string_view bytes, std::string_view damaged) : rest_(bytes), damaged_(damaged) {}

    template <class T>
    T Get() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof value), sizeof value);
        return value;
    }
    /// The number of items that follow, each of which takes `item_size` bytes or more.
    std::size_t GetCount(std::size_t item_size = 1) {
        const std::size_t count = Get<std::uint32_t>();
        Require(count <= rest_.size() / item_size);
        return count;
    }
    template <class List>
    void GetList(List& list) {
        list.resize(GetCount(sizeof list[0]));
        const std::size_t size = list.size() * sizeof list[0];
        if (size > 0) std::memcpy(static_cast<void*>(list.data()), Take(size), size);
    }
    void Require(bool sound) const {
        if (!sound) throw Error("{}", damaged_);
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    std::string_view damaged_;

    const char* Take(std::size_t size) {
        Require(size <= rest_.size());
        const char* start = rest_.data();
        rest_.remove_prefix(size);
        return start;
    }
};

}  // namespace zv
