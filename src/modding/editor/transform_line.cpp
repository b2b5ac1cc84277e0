/*
 * Turns a node's pose into one line of text and back. Local or World takes the pose from a node,
 * Text writes it, Read parses it, and ApplyLocal or ApplyWorld puts it on a node. The line doesn't
 * say which of the two poses it holds, so the caller must pair them.
 */
#include "modding/editor/transform_line.h"

#include <algorithm>

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

// Four for the rotation, three for the scale, three for the position; Read and Text must agree on
// this count and order.
constexpr int kNumbers = 10;

float Number(std::string field) {
    std::ranges::replace(field, ',', '.');
    const std::optional<float> value = ParseFloat(field);
    if (!value) throw Error("\"{}\" is no number.", field);
    return *value;
}

/// To the nearest thousandth, with no minus on a zero.
std::string Thousandths(float value) {
    // A value such as -0.0004 rounds to -0, which compares equal to 0 and is swapped for a plain
    // 0, giving "0.000".
    const float rounded = std::round(value * 1000) / 1000;
    return fmt::format("{:.3f}", rounded == 0 ? 0.0f : rounded);
}

}  // namespace

TransformLine TransformLine::Local(const Node& node) {
    return {node.Name(), node.LocalRotation(), node.LocalScale(), node.LocalPosition()};
}

TransformLine TransformLine::World(const Node& node) {
    return {node.Name(), node.Rotation(), node.LocalScale(), node.Position()};
}

TransformLine TransformLine::Read(std::string_view line) {
    const std::vector<std::string> fields = Split(line, '/');
    const int count = static_cast<int>(fields.size());
    if (count < kNumbers + 1) throw Error("A transform line needs a name and ten numbers.");
    // With twelve fields this is 2: fields 0 and 1 make up the name "a/b", and the numbers start
    // at field 2.
    const int first = count - kNumbers;
    TransformLine read;
    // The name may hold the separator; put it back as it was.
    read.Name = fields[0];
    for (int field = 1; field < first; ++field) read.Name += "/" + fields[field];
    const auto at = [&](int index) { return Number(fields[first + index]); };
    // Quat takes w first, while the line holds x, y, z, w.
    read.Rotation = Quat(at(3), at(0), at(1), at(2));
    read.Scale = {at(4), at(5), at(6)};
    read.Position = {at(7), at(8), at(9)};
    return read;
}

std::string TransformLine::Text() const {
    std::string text = Name;
    for (const float value : {Rotation.x, Rotation.y, Rotation.z, Rotation.w, Scale.x, Scale.y, Scale.z, Position.x,
                              Position.y, Position.z}) {
        text += "/" + Thousandths(value);
    }
    return text + "\r\n";
}

void TransformLine::ApplyLocal(Node& node) const {
    node.SetLocalRotation(Rotation);
    node.SetLocalScale(Scale);
    node.SetLocalPosition(Position);
}

void TransformLine::ApplyWorld(Node& node) const {
    node.SetRotation(Rotation);
    node.SetLocalScale(Scale);
    node.SetPosition(Position);
}

std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // "a\r\n" splits into "a\r" and an empty piece; only that last piece goes, so blank lines
    // inside the text stay.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return lines;
}

}  // namespace zv
