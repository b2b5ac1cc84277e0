#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "state/globals/globals_helper.h"

namespace zv {

/// One value of the saved game. It reads and assigns like a variable, and every access goes to the store.
template <class T>
class Stored {
public:
    constexpr explicit Stored(std::string_view key) : key_(key) {}
    /// `auto before = PlayerGlobals::Kills;` would follow later changes. Name the type, or call Get().
    Stored(const Stored&) = delete;

    constexpr std::string_view Key() const { return key_; }
    T Get() const { return GlobalsHelper<T>::Get(key_); }
    operator T() const { return Get(); }
    void Delete() const { GlobalsHelper<T>::Delete(key_); }

    void operator=(const T& value) const { GlobalsHelper<T>::Set(key_, value); }
    void operator=(const Stored& other) const { *this = other.Get(); }
    void operator+=(const T& amount) const { *this = Get() + amount; }
    void operator-=(const T& amount) const { *this = Get() - amount; }
    void operator++() const { *this += 1; }
    void operator--() const { *this -= 1; }
    void operator++(int) const { *this += 1; }
    void operator--(int) const { *this -= 1; }
    bool operator==(std::string_view text) const requires std::same_as<T, std::string> { return Get() == text; }

private:
    std::string_view key_;
};

/// One value for each id, under the prefix and the id, with a list of the ids ever set.
template <class Id, class T>
class StoredCollection {
public:
    constexpr explicit StoredCollection(std::string_view prefix) : prefix_(prefix) {}

    T Get(const Id& id) const;
    void Set(const Id& id, const T& value) const;
    std::vector<Id> Keys() const;
    /// Removes the value of every listed id, then the list.
    void Delete() const;

private:
    std::string_view prefix_;
};

}  // namespace zv

/// For a plain "{}". To give a width or precision, format `Get()`.
template <class T>
struct fmt::formatter<zv::Stored<T>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const zv::Stored<T>& stored, format_context& context) const {
        return fmt::format_to(context.out(), "{}", stored.Get());
    }
};

// Types and names can't be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
/// Makes the members of a globals class from its table of keys. The table is a macro of lines `VALUE(type, Name)` and
/// `EACH(id type, type, Name)`, in the order of the save file; the name is also the key.
#define ZV_GLOBALS(KEYS)                                      \
    KEYS(ZV_GLOBALS_VALUE, ZV_GLOBALS_EACH)                   \
    static void DeleteAll() {                                 \
        KEYS(ZV_GLOBALS_DELETE_VALUE, ZV_GLOBALS_DELETE_EACH) \
    }

#define ZV_GLOBALS_VALUE(T, Name) static constexpr Stored<T> Name{#Name};
#define ZV_GLOBALS_EACH(Id, T, Name)                          \
    static constexpr StoredCollection<Id, T> Name{#Name "_"}; \
    static T Get##Name(const Id& id) {                        \
        return Name.Get(id);                                  \
    }                                                         \
    static void Set##Name(const Id& id, const T& value) {     \
        Name.Set(id, value);                                  \
    }                                                         \
    static std::vector<Id> KeysOf##Name() {                   \
        return Name.Keys();                                   \
    }
#define ZV_GLOBALS_DELETE_VALUE(T, Name) Name.Delete();
#define ZV_GLOBALS_DELETE_EACH(Id, T, Name) Name.Delete();
// NOLINTEND(bugprone-macro-parentheses)
