/*
 * Implements collections as one store key for each id plus a list of ids. Set enters the id
 * through KeysHelper and writes the value through GlobalsHelper; Keys reads the list, and Delete
 * uses it to find the values. Get goes straight to the value's key and doesn't consult the list.
 */
#include "state/globals/stored.h"

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "state/enums.h"
#include "state/globals/key_text.h"
#include "state/globals/keys_helper.h"
#include "state/pair.h"

namespace zv {
namespace {

// Pairs take '_' between their halves in a value's key but '^' in the id list, where ParseId looks
// for it: the pair 3 and 7 gives "3_7" behind the prefix and "3^7" in the list.
template <class Id>
KeyText WithId(std::string_view prefix, const Id& id, char pair_separator = '_') {
    if constexpr (std::same_as<Id, IntAndIntPair>) {
        return KeyText("{}{}{}{}", prefix, id.First, pair_separator, id.Second);
    } else if constexpr (std::is_enum_v<Id>) {
        return KeyText("{}{}", prefix, static_cast<int>(id));
    } else {
        return KeyText("{}{}", prefix, id);
    }
}

}  // namespace

template <class Id, class T>
T StoredCollection<Id, T>::Get(const Id& id) const {
    return GlobalsHelper<T>::Get(WithId(prefix_, id));
}

template <class Id, class T>
void StoredCollection<Id, T>::Set(const Id& id, const T& value) const {
    // The id is listed whatever the value is, so an id set to false still appears in Keys.
    KeysHelper::AddIfMissing(prefix_, WithId("", id, KeysHelper::PairSeparator));
    GlobalsHelper<T>::Set(WithId(prefix_, id), value);
}

template <class Id, class T>
std::vector<Id> StoredCollection<Id, T>::Keys() const {
    return KeysHelper::GetKeys<Id>(prefix_);
}

template <class Id, class T>
void StoredCollection<Id, T>::Delete() const {
    // The values must go first: once the list is gone, nothing here could tell which keys they
    // were under.
    for (const Id& id : Keys()) GlobalsHelper<T>::Delete(WithId(prefix_, id));
    KeysHelper::Delete(prefix_);
}

// Each pairing of id and value type that a key table uses needs a line here, and its value type
// one in globals_helper.cpp.
template class StoredCollection<int, bool>;
template class StoredCollection<int, int>;
template class StoredCollection<int, float>;
template class StoredCollection<int, std::string>;
template class StoredCollection<int, Vec2>;
template class StoredCollection<int, Color>;
template class StoredCollection<std::string, bool>;
template class StoredCollection<ClubType, bool>;
template class StoredCollection<IntAndIntPair, bool>;

}  // namespace zv
