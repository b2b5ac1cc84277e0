/*
 * Turns a save record into XML text and back with one set of templates. WriteXml and ReadXml hand
 * the root element to Form, which is picked by type: records, pairs and vectors recurse through
 * ForEachPart, scalars pass through ToText and FromText, and sets and dictionaries wrap their
 * members in elements named after the member's type. Both directions take their names from
 * ForEachPart and kTypeName, so renaming a field or type there changes the file format. Reading
 * forgives missing or extra fields in a record, but throws on a wrong container layout or a value
 * that does not parse.
 */
#include "state/save/save_xml.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/text.h"
#include "state/components.h"
#include "state/save/save_data.h"

namespace zv {
namespace {

using Element = pugi::xml_node;

constexpr const char* kRoot = "SaveFileData";

/// The element that wraps a value of that type inside a container.
template <class T>
constexpr const char* kTypeName = nullptr;
// A type needs a specialisation here before it can be a set member, a dictionary key or a
// dictionary value. The primary template holds a null pointer, which is no usable element name.
template <>
constexpr const char* kTypeName<int> = "int";
template <>
constexpr const char* kTypeName<float> = "float";
template <>
constexpr const char* kTypeName<std::string> = "string";
template <>
constexpr const char* kTypeName<ClubType> = "ClubType";
template <>
constexpr const char* kTypeName<Color> = "Color";
// The written name need not match the C++ one. It belongs to the file format, so it must stay when
// the type is renamed in code.
template <>
constexpr const char* kTypeName<Vec2> = "Vector2";
template <>
constexpr const char* kTypeName<IntAndIntPair> = "IntAndIntPair";

/// "StudentDead" is saved as "studentDead", "FPSIndex" as "fpsIndex" and "SCP" as "scp".
std::string ElementName(std::string name) {
    for (size_t i = 0; i < name.size() && std::isupper(name[i]); ++i) {
        // At the last letter this reads the terminating null of the string, which is not a small
        // letter, so "SCP" is lowered to its end.
        if (i > 0 && std::islower(name[i + 1])) break;
        name[i] = static_cast<char>(std::tolower(name[i]));
    }
    return name;
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

/// Calls `visit(element name, field)` for the parts of a record, pair, vector or colour.
template <class T, class Visit>
void ForEachPart(T& value, Visit visit) {
    using Plain = std::remove_const_t<T>;
    // The constness of the value carries through to the visited parts, so the same function serves
    // Write, which only looks, and Read, which assigns.
    if constexpr (HasComponents<Plain>) {
        ForEachComponent(value, [&](char letter, auto& part) { visit(std::string(1, letter), part); });
    } else if constexpr (std::same_as<Plain, IntAndIntPair>) {
        visit(std::string("first"), value.First);
        visit(std::string("second"), value.Second);
    } else {
        Plain::ForEachField(value, [&](const char* name, auto& field) { visit(ElementName(name), field); });
    }
}

// Gives text that FromText can read back, or throws where no such text exists.
template <Scalar T>
std::string ToText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        const std::string name = EnumName(value);
        // The name is looked up again before use, so a number outside the enumeration fails while
        // saving and not when the file is next loaded.
        if (!EnumFromName<T>(name)) throw Error("{} names no member of its enumeration", name);
        return name;
    } else if constexpr (std::same_as<T, float>) {
        // These spellings are the ones FromText tests for. The general formatting below would
        // print "nan" and "inf" instead.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    } else if constexpr (std::same_as<T, std::string>) {
        // The bytes are taken as unsigned because those of multi-byte UTF-8 letters would be
        // negative in a signed char and so count as control characters.
        for (const unsigned char letter : value) {
            if (letter < ' ' && letter != '\t' && letter != '\n' && letter != '\r') {
                throw Error("XML cannot hold the character {}", int{letter});
            }
        }
    }
    // The condition keeps the formatting call from being compiled for enumerations, which have
    // already returned above.
    if constexpr (!std::is_enum_v<T>) return fmt::to_string(value);
}

// Gives no value when the text does not parse; Form then reports it together with the element's
// path.
template <Scalar T>
std::optional<T> FromText(std::string_view text) {
    if constexpr (std::is_enum_v<T>) {
        return EnumFromName<T>(text);
    } else if constexpr (std::same_as<T, std::string>) {
        return T(text);
    } else if constexpr (std::same_as<T, bool>) {
        // ToText writes the words, but the digits are accepted too. The comparison is exact, so
        // "True" is refused.
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
        return std::nullopt;
    } else if constexpr (std::same_as<T, int>) {
        return ParseInt(text);
    } else {
        if (text == "INF") return INFINITY;
        if (text == "-INF") return -INFINITY;
        return text == "NaN" ? NAN : ParseFloat(text);
    }
}

/// The elements inside one that may hold no text.
std::vector<Element> Children(Element parent) {
    std::vector<Element> children;
    for (const Element child : parent.children()) {
        if (child.type() == pugi::node_element) {
            // Blank text between elements is passed over, such as the line break inside an empty
            // list. Other text means that the layout is not the expected one.
            children.push_back(child);
        } else if (!Trim(child.value()).empty()) {
            throw Error("unexpected text in {}", parent.path());
        }
    }
    return children;
}

void ExpectName(Element element, std::string_view name) {
    if (element.name() != name) throw Error("expected <{}> at {}", name, element.path());
}

/// The children, which must be exactly those named.
std::vector<Element> Children(Element parent, std::initializer_list<std::string_view> names) {
    std::vector<Element> children = Children(parent);
    // The count is checked first, so the loop below cannot run past the end of the names. The
    // order counts as well: a Value before its Key is refused.
    if (children.size() != names.size()) throw Error("expected <{}> in {}", fmt::join(names, "> and <"), parent.path());
    for (size_t i = 0; i < children.size(); ++i) ExpectName(children[i], names.begin()[i]);
    return children;
}

/// How a type is written into, and read from, the element that holds it. Records, pairs and vectors go part by part.
template <class T>
struct Form {
    static void Write(Element holder, const T& value) {
        ForEachPart(value, [&]<class Part>(const std::string& name, const Part& part) {
            Form<Part>::Write(holder.append_child(name.c_str()), part);
        });
    }
    static T Read(Element holder) {
        T value{};
        ForEachPart(value, [&]<class Part>(const std::string& name, Part& part) {
            // Parts are looked up by name, so their order in the file does not matter, and of two
            // elements with the same name the first is used. A part without an element keeps the
            // value it got from T{}.
            if (const Element child = holder.child(name.c_str())) part = Form<Part>::Read(child);
        });
        return value;
    }
};

// The constraint makes this form win over the general one for numbers, enumerations and strings,
// which have no parts to visit.
template <Scalar T>
struct Form<T> {
    static void Write(Element holder, const T& value) {
        const std::string text = ToText(value);
        // An empty string leaves its element without text, and Read turns an element without
        // children back into an empty string.
        if (!text.empty()) holder.text() = text.c_str();
    }
    static T Read(Element holder) {
        std::string text;
        // The text may come in several pieces, for example when a comment or a CDATA section
        // splits it, so the pieces are joined before parsing.
        for (const Element child : holder.children()) {
            if (child.type() == pugi::node_element) throw Error("unexpected element {}", child.path());
            text += child.value();
        }
        // Only strings keep their surrounding blanks. For the other types " 5 " reads the same as
        // "5".
        const std::optional<T> value = FromText<T>(std::same_as<T, std::string> ? text : Trim(text));
        if (!value) throw Error("\"{}\" is not a valid value for {}", text, holder.path());
        return *value;
    }
};

// Adds the wrapper named after the type, so an int key of 5 becomes <int>5</int> inside its Key
// element.
template <class T>
void WriteTyped(Element holder, const T& value) {
    Form<T>::Write(holder.append_child(kTypeName<T>), value);
}

template <class T>
T ReadTyped(Element holder) {
    // Children throws unless there is exactly one element with the right name, so front() has
    // something to return.
    return Form<T>::Read(Children(holder, {kTypeName<T>}).front());
}

template <class T>
struct Form<SerializableHashSet<T>> {
    static void Write(Element holder, const SerializableHashSet<T>& set) {
        for (const T& member : set) WriteTyped(holder.append_child("Element"), member);
    }
    static SerializableHashSet<T> Read(Element holder) {
        SerializableHashSet<T> set;
        for (const Element element : Children(holder)) {
            ExpectName(element, "Element");
            set.Add(ReadTyped<T>(element));
        }
        return set;
    }
};

template <class K, class V>
struct Form<SerializableDictionary<K, V>> {
    static void Write(Element holder, const SerializableDictionary<K, V>& dictionary) {
        for (const auto& [key, value] : dictionary) {
            Element item = holder.append_child("Item");
            WriteTyped(item.append_child("Key"), key);
            WriteTyped(item.append_child("Value"), value);
        }
    }
    static SerializableDictionary<K, V> Read(Element holder) {
        SerializableDictionary<K, V> dictionary;
        for (const Element item : Children(holder)) {
            ExpectName(item, "Item");
            // The named check guarantees two parts in this order, which the indexes below rely on.
            const std::vector<Element> parts = Children(item, {"Key", "Value"});
            dictionary.Add(ReadTyped<K>(parts[0]), ReadTyped<V>(parts[1]));
        }
        return dictionary;
    }
};

}  // namespace

std::string WriteXml(const SaveFileData& data) {
    pugi::xml_document document;
    Element declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";

    Element root = document.append_child(kRoot);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    // Form is first instantiated for the whole record here, below its specialisations. They must
    // stay above this point, or the compiler would not have them when it picks one.
    Form<SaveFileData>::Write(root, data);

    std::ostringstream text;
    document.save(text, "\t", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return text.str();
}

SaveFileData ReadXml(std::string_view text) {
    // A string value keeps its blanks and line ends as they were written.
    constexpr unsigned kOptions = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    // With end-of-line conversion left on, a string saved as "a\r\nb" would come back as "a\nb".
    // The single-blank option likewise preserves a string made up of spaces alone.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), kOptions);
    if (!result) throw Error("malformed XML at byte {}: {}", result.offset, result.description());
    // Exactly one root element of the right name is accepted. Its namespace attributes are not
    // looked at.
    return Form<SaveFileData>::Read(Children(document, {kRoot}).front());
}

}  // namespace zv
