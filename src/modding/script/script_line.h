#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/core/math.h"
#include "engine/scene/fwd.h"
#include "modding/script/fwd.h"

namespace zv {

class StudentScript;

/// A line that can't complete. It ends the frame's run, and the line is tried again from its start next frame.
class ScriptLineFailed : public Error {
public:
    ScriptLineFailed() : Error("script line failed") {}
};

[[noreturn]] void FailLine();

/// How a command leaves the frame's run: go on to the next line, or end the run where the pointer now is.
enum class LineEnd { Advance, EndRun };

/// The line being run, with readers for the kinds of field that commands take. Every reader fails the line on a
/// missing or malformed field.
class ScriptLine {
public:
    ScriptLine(qz_CutsceneModule& module, const std::vector<std::string>& fields) : Module(module), fields_(fields) {}

    qz_CutsceneModule& Module;

    std::string_view Word() const { return fields_[0]; }
    size_t FieldCount() const { return fields_.size(); }
    const std::string& Text(size_t index) const;
    int Int(size_t index) const;
    float Float(size_t index) const;
    /// The '?' forms draw from the script's random ranges.
    int IntQ(size_t index) const;
    float FloatQ(size_t index) const;
    /// Non-negative, for counts and indices that may not be drawn.
    unsigned Unsigned(size_t index) const;
    bool Bool(size_t index) const;
    /// Three '?' floats from `index` on.
    Vec3 VectorQ(size_t index) const;
    /// The first active object of that exact name.
    Node& Object(size_t index) const;
    StudentScript& Student(size_t index) const;
    /// A path inside the asset folder: `folder` joined to the field. Absolute paths and ".." fail.
    std::string File(size_t index, std::string_view folder = "") const;

private:
    const std::vector<std::string>& fields_;
};

/// One command word and what it does, with its fields and a sentence for the players' page.
struct ScriptWord {
    std::string_view Word;
    LineEnd (*Run)(ScriptLine& line);
    /// The fields after the word as a script writes them, e.g. "object:x:y:z"; empty when it takes none.
    std::string_view Fields;
    std::string_view Does;
};

}  // namespace zv
