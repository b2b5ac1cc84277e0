#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

/// The list of ids that a collection keeps beside its values: "7|3" under "StudentDead_Keys".
struct KeysHelper {
    static constexpr std::string_view KeyListPrefix = "Keys";
    static constexpr char KeyListSeparator = '|';
    static constexpr char PairSeparator = '^';

    static std::string GetKeyListKey(std::string_view key);

    /// The pieces between separators, empty ones too; none for an empty list.
    static std::vector<std::string> SplitList(std::string_view key_list);

    static void AddIfMissing(std::string_view key, std::string_view id);
    static void Delete(std::string_view key);

    /// The listed ids in order. Cutscene scripts can write any key, so malformed and repeated entries are skipped.
    /// Id is int, std::string, ClubType or IntAndIntPair.
    template <class Id>
    static std::vector<Id> GetKeys(std::string_view key);
};

}  // namespace zv
