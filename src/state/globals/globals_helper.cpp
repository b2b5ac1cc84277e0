/*
 * Maps typed values to the int, float and string calls of Prefs. Get, Set and Delete choose their
 * case by type at compile time and must agree on it, or a value would be written under one key or
 * kind and looked for under another. Stored goes through here for its single value,
 * StoredCollection for the value of one id.
 */
#include "state/globals/globals_helper.h"

#include "engine/storage/prefs.h"
#include "state/components.h"
#include "state/enums.h"
#include "state/globals/key_text.h"

namespace zv {
namespace {

// Turns the lowercase letter into its capital by shifting it: 'x' gives 'X', so PosePosition is
// kept under "PosePosition_X".
KeyText ComponentKey(std::string_view key, char letter) {
    return KeyText("{}_{}", key, static_cast<char>(letter - 'a' + 'A'));
}

}  // namespace

template <class T>
T GlobalsHelper<T>::Get(std::string_view key) {
    if constexpr (HasComponents<T>) {
        T value{};
        ForEachComponent(value, [&](char letter, float& part) { part = Prefs::GetFloat(ComponentKey(key, letter)); });
        return value;
    } else if constexpr (std::same_as<T, std::string>) {
        return T(Prefs::GetString(key));
    } else if constexpr (std::same_as<T, float>) {
        return Prefs::GetFloat(key);
    } else if constexpr (std::same_as<T, bool>) {
        // Exactly 1 is true; a stored 2 reads as false.
        return Prefs::GetInt(key) == 1;
    } else {
        return static_cast<T>(Prefs::GetInt(key));
    }
}

template <class T>
void GlobalsHelper<T>::Set(std::string_view key, const T& value) {
    if constexpr (HasComponents<T>) {
        ForEachComponent(value, [&](char letter, float part) { Prefs::SetFloat(ComponentKey(key, letter), part); });
    } else if constexpr (std::same_as<T, std::string>) {
        Prefs::SetString(key, value);
    } else if constexpr (std::same_as<T, float>) {
        Prefs::SetFloat(key, value);
    } else {
        Prefs::SetInt(key, static_cast<int>(value));
    }
}

template <class T>
void GlobalsHelper<T>::Delete(std::string_view key) {
    if constexpr (HasComponents<T>) {
        // Supplies only the component letters; its values are ignored.
        const T shape{};
        ForEachComponent(shape, [&](char letter, float) { Prefs::DeleteKey(ComponentKey(key, letter)); });
    } else {
        Prefs::DeleteKey(key);
    }
}

// The member definitions are in this source file, so a type without a line here compiles in its
// callers but fails to link.
template struct GlobalsHelper<bool>;
template struct GlobalsHelper<int>;
template struct GlobalsHelper<float>;
template struct GlobalsHelper<std::string>;
template struct GlobalsHelper<ClubType>;
template struct GlobalsHelper<DayOfWeek>;
template struct GlobalsHelper<Vec2>;
template struct GlobalsHelper<Vec3>;
template struct GlobalsHelper<Color>;

}  // namespace zv
