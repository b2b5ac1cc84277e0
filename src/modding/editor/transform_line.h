#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zv {

class Node;

/// One object's rotation, local scale and position as "/"-separated fields: the name, then ten numbers with three
/// decimals. The name is everything before the last ten fields, so it may hold "/" itself.
struct TransformLine {
    std::string Name;
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};
    Vec3 Position{0};

    /// Its local pose, or its world pose; the scale is local in both.
    static TransformLine Local(const Node& node);
    static TransformLine World(const Node& node);
    /// Throws an Error on a line that has too few fields or a field that is no number. A decimal comma reads as a
    /// point, as files written on other devices have them.
    static TransformLine Read(std::string_view line);

    /// The line with its CR LF; numbers always with a point.
    std::string Text() const;
    void ApplyLocal(Node& node) const;
    void ApplyWorld(Node& node) const;
};

/// The lines of a text, without their CR LF or LF.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace zv
