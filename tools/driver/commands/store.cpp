/*
 * Sets, tests and prints the stored preferences, each an int, a float or a string. Setting one
 * names the type, because a word such as 1 could be any of the three. Testing one lets the type of
 * the stored value decide how the wanted word is read.
 */
#include "driver/registry.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace zv {
namespace {

constexpr float kFloatTolerance = 0.001f;

PrefValue ReadValue(Words& words) {
    if (words.Take("int")) return words.Integer();
    if (words.Take("float")) return words.Number();
    if (words.Take("string")) return words.Text();
    throw ScriptError("the type must be int, float or string");
}

bool Matches(const PrefValue& value, const std::string& text) {
    // A word that is no whole number parses to an empty optional, which equals no int, so the
    // match fails without an error.
    if (const int* whole = std::get_if<int>(&value)) return ParseInt(text) == *whole;
    if (const float* real = std::get_if<float>(&value)) {
        const auto wanted = ParseFloat(text);
        // A stored 0.5 matches the word 0.5004 but not 0.502.
        return wanted && std::abs(*wanted - *real) <= kFloatTolerance;
    }
    return std::get<std::string>(value) == text;
}

const Keyword<Action> kSetPref("pref", [](Words& words) -> Action {
    const std::string key = words.Text();
    return [key, value = ReadValue(words)](Driver&) { Prefs::Set(key, value); };
});

const Keyword<Condition> kHasPref("pref", [](Words& words) -> Condition {
    const std::string key = words.Text();
    // With a key alone the condition asks only whether it is stored; a further word must also
    // match the value.
    const auto wanted = words.Left() > 0 ? std::optional(words.Text()) : std::nullopt;
    return [=](Driver&) {
        const PrefValue* value = Prefs::Find(key);
        return value && (!wanted || Matches(*value, *wanted));
    };
});

const Keyword<Printout> kPrefs("prefs", [](Words&) -> Printout {
    return [](Driver&) {
        auto json = nlohmann::ordered_json::object();
        // The keys are sorted and unique; looking each up as it goes in would search all those before it.
        auto& members = json.get_ref<nlohmann::ordered_json::object_t&>();
        const std::vector<std::string> keys = Prefs::Keys();
        members.reserve(keys.size());
        for (const std::string& key : keys) {
            // The key has just come from the store, so the lookup finds it.
            const PrefValue& value = *Prefs::Find(key);
            const float* real = std::get_if<float>(&value);
            members.emplace_back(
                key, real ? ToJson(*real)
                          : std::visit([](const auto& typed) { return nlohmann::ordered_json(typed); }, value));
        }
        return json;
    };
});

}  // namespace
}  // namespace zv
