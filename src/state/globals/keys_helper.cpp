/*
 * Keeps, for each collection, a text list of its ids, because the values lie under separate keys
 * and are found again through this list. StoredCollection::Set adds an id here before it writes
 * the value, and Keys and Delete read the list back through GetKeys. Entries are plain text, so
 * writing compares text while reading parses each entry into its id type.
 */
#include "state/globals/keys_helper.h"

#include <algorithm>
#include <optional>

#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "state/enums.h"
#include "state/pair.h"

namespace zv {
namespace {

template <class Id>
std::optional<Id> ParseId(std::string_view entry) {
    if constexpr (std::same_as<Id, std::string>) {
        return Id(entry);
    } else if constexpr (std::same_as<Id, int>) {
        return ParseInt(entry);
    } else if constexpr (std::is_enum_v<Id>) {
        const auto number = ParseInt(entry);
        // An entry may hold the enumeration's number, as StoredCollection writes it, or its name.
        return number ? static_cast<Id>(*number) : EnumFromName<Id>(entry);
    } else {
        // For "3^7" the separator is at 1, which gives 3 and 7. Without a separator, or with a
        // half that isn't a number, the entry is no pair.
        const size_t separator = entry.find(KeysHelper::PairSeparator);
        if (separator == std::string_view::npos) return std::nullopt;
        const auto first = ParseInt(entry.substr(0, separator));
        const auto second = ParseInt(entry.substr(separator + 1));
        if (!first || !second) return std::nullopt;
        return IntAndIntPair{*first, *second};
    }
}

// IntAndIntPair has no operator==, so this overload compares its halves; it is chosen over the
// generic one for pairs.
bool SameId(const IntAndIntPair& a, const IntAndIntPair& b) {
    return a.First == b.First && a.Second == b.Second;
}
bool SameId(const auto& a, const auto& b) {
    return a == b;
}

}  // namespace

std::string KeysHelper::GetKeyListKey(std::string_view key) {
    return std::string(key).append(KeyListPrefix);
}

std::vector<std::string> KeysHelper::SplitList(std::string_view key_list) {
    return key_list.empty() ? std::vector<std::string>() : Split(key_list, KeyListSeparator);
}

void KeysHelper::AddIfMissing(std::string_view key, std::string_view id) {
    const std::string list_key = GetKeyListKey(key);
    std::string list(Prefs::GetString(list_key));
    // Compares whole pieces, so "1" is not taken for listed in "11|12". With "7|3", adding 3
    // changes nothing and adding 9 gives "7|3|9".
    if (std::ranges::count(SplitList(list), id) > 0) return;
    if (!list.empty()) list += KeyListSeparator;
    Prefs::SetString(list_key, list.append(id));
}

void KeysHelper::Delete(std::string_view key) {
    Prefs::DeleteKey(GetKeyListKey(key));
}

template <class Id>
std::vector<Id> KeysHelper::GetKeys(std::string_view key) {
    std::vector<Id> ids;
    for (const std::string& entry : SplitList(Prefs::GetString(GetKeyListKey(key)))) {
        const std::optional<Id> id = ParseId<Id>(entry);
        // Repeats are sought after parsing, since the name and the number of one club are
        // different texts but the same id. The first occurrence keeps its place.
        if (id && std::ranges::none_of(ids, [&](const Id& listed) { return SameId(listed, *id); })) ids.push_back(*id);
    }
    return ids;
}

template std::vector<int> KeysHelper::GetKeys(std::string_view);
template std::vector<std::string> KeysHelper::GetKeys(std::string_view);
template std::vector<ClubType> KeysHelper::GetKeys(std::string_view);
template std::vector<IntAndIntPair> KeysHelper::GetKeys(std::string_view);

}  // namespace zv
