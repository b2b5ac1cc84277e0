#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/core/math.h"

// Strict readers and printers of JSON values. Only the table loaders include this header.
namespace zv::TFUtils {

/// A dictionary, a list, a plain value or nothing (null). Dictionaries keep the file's order.
using Value = nlohmann::ordered_json;
using Key = const std::string&;

std::string PrintDict(const Value& d, const std::string& lead);
std::string PrintList(const Value& l, const std::string& lead);
std::string PrintGenericValue(const Value& v, const std::string& lead);
std::string DebugDictToString(const Value& d);
std::string DebugListToString(const Value& l);
std::string DebugListToString(const std::vector<Vec3>& list);
std::string DebugListToString(const std::vector<Vec2>& list);
void DebugDict(const Value& d);

void Assert(bool condition, const std::string& message);
void AssertKeyExists(const Value& d, Key key);

/// The value, which must already be a T: std::string, double or bool.
template <class T>
T AssertCast(const Value& d, Key key);

/// A number from any plain value: fractions round to even, text is parsed, true is 1 and nothing is 0.
/// T is int, unsigned or float. Empty when the value is no number or out of range.
template <class T>
std::optional<T> Convert(const Value& value);

// Load... throws when the key is missing, TryLoad... gives nothing. Both throw on a value of the wrong type.
std::string LoadString(const Value& d, Key key);
int LoadInt(const Value& d, Key key);
unsigned LoadUint(const Value& d, Key key);
float LoadFloat(const Value& d, Key key);
bool LoadBoolAsInt(const Value& d, Key key);
Value LoadDict(const Value& d, Key key);

std::optional<bool> LoadNullableBool(const Value& d, Key key);
std::optional<std::string> LoadNullableString(const Value& d, Key key);
std::optional<int> LoadNullableInt(const Value& d, Key key);
std::optional<unsigned> LoadNullableUInt(const Value& d, Key key);

Value TryLoadDict(const Value& d, Key key);
std::optional<std::string> TryLoadString(const Value& d, Key key);
std::optional<int> TryLoadInt(const Value& d, Key key);
std::optional<unsigned> TryLoadUint(const Value& d, Key key);
std::optional<unsigned> TryLoadNullableUInt(const Value& d, Key key);
/// Unlike LoadFloat, this refuses a whole number.
std::optional<float> TryLoadFloat(const Value& d, Key key);

/// T is int, unsigned, float or std::string.
template <class T>
std::vector<T> LoadList(const Value& d, Key key);

template <class T>
std::optional<std::vector<T>> TryLoadList(const Value& d, Key key) {
    return d.contains(key) ? std::optional(LoadList<T>(d, key)) : std::nullopt;
}

template <class T>
Value NullableToObject(const std::optional<T>& nullable) {
    return nullable ? Value(*nullable) : Value();
}

Vec3 LoadVector3(const Value& d, float default_value = 0);
Vec2 LoadVector2(const Value& d, float default_value = 0);
void SaveVector3(Vec3 vector, Key name, Value& d);

/// Stops at the first key that `dest` already holds.
Value& ConcatenateDictionaryInPlace(Value& dest, const Value& source);

}  // namespace zv::TFUtils
