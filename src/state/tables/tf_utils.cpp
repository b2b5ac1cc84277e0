/*
 * Reads typed values out of JSON dictionaries and prints such values as indented text. A loader
 * finds its entry through At, which throws on a missing key, then hands it either to AssertCast,
 * which accepts only the exact JSON type, or to Convert, which tries to turn a plain value into a
 * number. Convert reports failure as an empty result, and the loaders turn that into an Error
 * through FailCast, whose message prints the whole dictionary. UnlessNull and IfPresent wrap the
 * same loaders to make the nullable and optional variants.
 */
#include "state/tables/tf_utils.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace zv::TFUtils {
namespace {

// Strings come back bare, where dump() would add quotes and escape control characters.
std::string TextOf(const Value& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The key must exist, because the message reads d.at(key); callers have been through At first.
[[noreturn]] void FailCast(const Value& d, Key key, std::string_view type) {
    throw Error("Could not cast the key({}) with value({}) to type({}) in dictionary{}", key, TextOf(d.at(key)), type,
                DebugDictToString(d));
}

const Value& At(const Value& d, Key key) {
    AssertKeyExists(d, key);
    return d.at(key);
}

template <class T>
T LoadNumber(const Value& d, Key key, std::string_view type) {
    const std::optional<T> number = Convert<T>(At(d, key));
    if (!number) FailCast(d, key, type);
    return *number;
}

// A missing key still throws, as At runs first. The null test must precede load: LoadInt would
// read null as 0 and LoadString would throw on it.
template <class T>
std::optional<T> UnlessNull(const Value& d, Key key, T (*load)(const Value&, Key)) {
    return At(d, key).is_null() ? std::nullopt : std::optional(load(d, key));
}

// Only a missing key gives nothing. A null entry still reaches load, so for {"a": null} TryLoadInt
// gives 0 and TryLoadString throws.
template <class T>
std::optional<T> IfPresent(const Value& d, Key key, T (*load)(const Value&, Key)) {
    return d.contains(key) ? std::optional(load(d, key)) : std::nullopt;
}

}  // namespace

std::string PrintDict(const Value& d, const std::string& lead) {
    if (d.is_null()) return "null";
    std::string text = "{\n";
    for (const auto& [key, value] : d.items()) {
        // A null entry leaves nothing after its colon. Nested values sit two spaces deeper, one
        // added here and one in PrintGenericValue.
        text += fmt::format("{}{}:{},\n", lead, key, value.is_null() ? "" : PrintGenericValue(value, lead + " "));
    }
    return text + lead + "}";
}

std::string PrintList(const Value& l, const std::string& lead) {
    if (l.is_null()) return "null";
    std::string text = "[\n";
    for (size_t i = 0; i < l.size(); ++i)
        text += fmt::format("{}{}:{},\n", lead, i, PrintGenericValue(l[i], lead + " "));
    return text + lead + "]";
}

std::string PrintGenericValue(const Value& v, const std::string& lead) {
    if (v.is_null()) return "null\n";
    if (v.is_object()) return PrintDict(v, lead + " ");
    if (v.is_array()) return PrintList(v, lead + " ");
    return TextOf(v);
}

std::string DebugDictToString(const Value& d) {
    return "[Dictionary Debug View]\n" + PrintDict(d, "");
}
std::string DebugListToString(const Value& l) {
    return "[List Debug View]\n" + PrintList(l, "");
}
void DebugDict(const Value& d) {
    LogInfo("{}", DebugDictToString(d));
}

std::string DebugListToString(const std::vector<Vec3>& list) {
    Value lines = Value::array();
    // Each line is stored as a JSON string, which PrintList prints through TextOf, so the tabs
    // stay real tabs.
    for (const Vec3& v : list) lines.push_back(fmt::format("\t({},\t{},\t{})", v.x, v.y, v.z));
    return DebugListToString(lines);
}

std::string DebugListToString(const std::vector<Vec2>& list) {
    std::vector<Vec3> expanded;
    for (const Vec2& v : list) expanded.emplace_back(v, 0);
    return DebugListToString(expanded);
}

void Assert(bool condition, const std::string& message) {
    // The message goes in as an argument, so braces inside it are not taken for format fields.
    if (!condition) throw Error("{}", message);
}

void AssertKeyExists(const Value& d, Key key) {
    if (d.is_null()) throw Error("Can't search for the key '{}' in a null dictionary", key);
    if (!d.contains(key))
        throw Error("Could not find the key '{}' in the given dictionary:\n{}", key, DebugDictToString(d));
}

template <class T>
T AssertCast(const Value& d, Key key) {
    const Value& value = At(d, key);
    if (std::same_as<T, std::string> && !value.is_string()) FailCast(d, key, "string");
    // A whole number is refused: 1.0 passes, 1 does not.
    if (std::same_as<T, double> && !value.is_number_float()) FailCast(d, key, "double");
    if (std::same_as<T, bool> && !value.is_boolean()) FailCast(d, key, "bool");
    return value.get<T>();
}

template <class T>
std::optional<T> Convert(const Value& value) {
    if (value.is_null()) return T{0};
    if (value.is_boolean()) return static_cast<T>(value.get<bool>());
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if constexpr (std::same_as<T, float>) return ParseFloat(text);
        if constexpr (std::same_as<T, int>) return ParseInt(text);
        // Only unsigned gets this far. from_chars accepts no sign or leading space here, and the
        // end check refuses trailing text: "12" gives 12, while "-1", " 12" and "12a" give
        // nothing.
        unsigned number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return static_cast<T>(number);
    }
    if (!value.is_number()) return std::nullopt;
    // Rounding comes before the range test, so -0.4 is accepted as 0 even for unsigned. In the
    // default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double number = std::is_integral_v<T> ? std::nearbyint(value.get<double>()) : value.get<double>();
    // Casting an out-of-range double is undefined, so the range is tested first. It must be
    // lowest(): for float, min() is a tiny positive number and would refuse every negative.
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(number);
}

std::string LoadString(const Value& d, Key key) {
    return AssertCast<std::string>(d, key);
}
int LoadInt(const Value& d, Key key) {
    return LoadNumber<int>(d, key, "int");
}
unsigned LoadUint(const Value& d, Key key) {
    return LoadNumber<unsigned>(d, key, "unsigned int");
}
float LoadFloat(const Value& d, Key key) {
    return LoadNumber<float>(d, key, "float");
}
bool LoadBoolAsInt(const Value& d, Key key) {
    // The value is rounded before the test, so 0.4 is false and 0.6 is true.
    return LoadInt(d, key) != 0;
}

// Null counts as a dictionary and is returned as null. The caller gets a copy, so changing it
// leaves `d` alone.
Value LoadDict(const Value& d, Key key) {
    const Value& value = At(d, key);
    if (!value.is_null() && !value.is_object()) FailCast(d, key, "dictionary");
    return value;
}

std::optional<bool> LoadNullableBool(const Value& d, Key key) {
    return UnlessNull(d, key, AssertCast<bool>);
}
std::optional<std::string> LoadNullableString(const Value& d, Key key) {
    return UnlessNull(d, key, LoadString);
}
std::optional<int> LoadNullableInt(const Value& d, Key key) {
    return UnlessNull(d, key, LoadInt);
}
std::optional<unsigned> LoadNullableUInt(const Value& d, Key key) {
    return UnlessNull(d, key, LoadUint);
}

// The caller cannot tell a missing key from a null entry: both give a null Value.
Value TryLoadDict(const Value& d, Key key) {
    return d.contains(key) ? LoadDict(d, key) : Value();
}
std::optional<std::string> TryLoadString(const Value& d, Key key) {
    return IfPresent(d, key, LoadString);
}
std::optional<int> TryLoadInt(const Value& d, Key key) {
    return IfPresent(d, key, LoadInt);
}
std::optional<unsigned> TryLoadUint(const Value& d, Key key) {
    return IfPresent(d, key, LoadUint);
}

// A null entry gives nothing here, where TryLoadUint would give 0.
std::optional<unsigned> TryLoadNullableUInt(const Value& d, Key key) {
    return d.contains(key) ? LoadNullableUInt(d, key) : std::nullopt;
}

std::optional<float> TryLoadFloat(const Value& d, Key key) {
    // This read serves only as a type check and throws on 1, "1.5" or null. LoadFloat then does
    // the conversion, with its range test.
    if (!IfPresent(d, key, AssertCast<double>)) return std::nullopt;
    return LoadFloat(d, key);
}

template <class T>
std::vector<T> LoadList(const Value& d, Key key) {
    if (!At(d, key).is_array()) FailCast(d, key, "list");
    std::vector<T> list;
    for (const Value& element : d.at(key)) {
        if constexpr (std::same_as<T, std::string>) {
            list.push_back(TextOf(element));
        } else {
            // Null elements count as 0, and one element that is no number rejects the whole list.
            const std::optional<T> number = Convert<T>(element);
            if (!number) FailCast(d, key, "list of numbers");
            list.push_back(*number);
        }
    }
    return list;
}

Vec3 LoadVector3(const Value& d, float default_value) {
    // The default replaces a missing component only; a null one reads as 0. With a default of 1,
    // {"y": 2} gives (1, 2, 1).
    const auto component = [&](Key key) { return IfPresent(d, key, LoadFloat).value_or(default_value); };
    return {component("x"), component("y"), component("z")};
}

Vec2 LoadVector2(const Value& d, float default_value) {
    Assert(!d.contains("z"),
           "Don't call LoadVector2 on something that has a z value! (do you want to use LoadVector3?)");
    return Vec2(LoadVector3(d, default_value));
}

void SaveVector3(Vec3 vector, Key name, Value& d) {
    // The JSON library builds an object from a list of pairs that start with a string. An entry
    // already under this name is replaced.
    d[name] = {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

Value& ConcatenateDictionaryInPlace(Value& dest, const Value& source) {
    for (const auto& [key, value] : source.items()) {
        // Entries copied before a clash stay in `dest`: adding {b, a} to {a} stores b, then throws
        // on a.
        Assert(!dest.contains(key), "Destination dictionary already contains key " + key);
        dest[key] = value;
    }
    return dest;
}

// The template bodies are visible only in this source file, so each type used elsewhere needs a
// line here or it fails to link.
template std::string AssertCast(const Value&, Key);
template double AssertCast(const Value&, Key);
template bool AssertCast(const Value&, Key);
template std::optional<int> Convert(const Value&);
template std::optional<unsigned> Convert(const Value&);
template std::optional<float> Convert(const Value&);
template std::vector<int> LoadList(const Value&, Key);
template std::vector<unsigned> LoadList(const Value&, Key);
template std::vector<float> LoadList(const Value&, Key);
template std::vector<std::string> LoadList(const Value&, Key);

}  // namespace zv::TFUtils
