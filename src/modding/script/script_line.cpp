/*
 * Turns the text fields of a script line into numbers, vectors, scene objects and paths, and ends
 * the line by exception when a field won't do. The typed readers go through Text, which checks the
 * index, and then parse or look up what it returns. The '?' readers hand the text to
 * qz_CutsceneModule, which parses it or draws from its ranges.
 */
#include "modding/script/script_line.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/script/cutscene_module.h"
#include "school/student/student_basics.h"

namespace zv {
namespace {

constexpr char kRandomMark = '?';

bool IsRandom(std::string_view field) {
    // Only the first character counts, so "?" and "?5" both ask for a draw.
    return !field.empty() && field.front() == kRandomMark;
}

/// Absolute, or climbing out by a ".." segment.
bool LeavesFolder(std::string_view path) {
    // An empty path counts as leaving, so a blank field fails the line in File.
    if (path.empty() || path.front() == '/' || path.front() == '\\') return true;
    for (std::string segment : Split(path, '/')) {
        // Backslashes split segments too, whatever the platform: "a\..\b" is caught like "a/../b",
        // while "a..b" passes.
        for (std::string_view part : Split(segment, '\\')) {
            if (part == "..") return true;
        }
    }
    return false;
}

}  // namespace

void FailLine() {
    throw ScriptLineFailed();
}

const std::string& ScriptLine::Text(size_t index) const {
    if (index >= fields_.size()) FailLine();
    return fields_[index];
}

int ScriptLine::Int(size_t index) const {
    const std::optional<int> value = ParseInt(Text(index));
    if (!value) FailLine();
    return *value;
}

float ScriptLine::Float(size_t index) const {
    const std::optional<float> value = ParseFloat(Text(index));
    if (!value) FailLine();
    return *value;
}

int ScriptLine::IntQ(size_t index) const {
    return Module.ReadInt(Text(index));
}

float ScriptLine::FloatQ(size_t index) const {
    return Module.ReadFloat(Text(index));
}

unsigned ScriptLine::Unsigned(size_t index) const {
    const int value = Int(index);
    // Without this, -1 would turn into a huge count in the cast.
    if (value < 0) FailLine();
    return static_cast<unsigned>(value);
}

bool ScriptLine::Bool(size_t index) const {
    // Letter case is ignored, so "True" passes, but "1" or "yes" fails the line.
    const std::string word = ToLower(Text(index));
    if (word == "true") return true;
    if (word == "false") return false;
    FailLine();
}

Vec3 ScriptLine::VectorQ(size_t index) const {
    // The braces evaluate left to right, so x is read or drawn first; index 2 takes fields 2, 3
    // and 4.
    return {FloatQ(index), FloatQ(index + 1), FloatQ(index + 2)};
}

Node& ScriptLine::Object(size_t index) const {
    const Ref<Node> found = Module.GetScene().Find(Text(index));
    if (!found) FailLine();
    return *found;
}

StudentScript& ScriptLine::Student(size_t index) const {
    const Ref<StudentScript> student = Object(index).Get<StudentScript>();
    // An object that exists but has no StudentScript fails the same way as a missing one.
    if (!student) FailLine();
    return *student;
}

std::string ScriptLine::File(size_t index, std::string_view folder) const {
    const std::string& name = Text(index);
    if (LeavesFolder(name)) FailLine();
    return folder.empty() ? name : fmt::format("{}/{}", folder, name);
}

int qz_CutsceneModule::ReadInt(std::string_view field) const {
    if (!IsRandom(field)) {
        const std::optional<int> value = ParseInt(field);
        if (!value) FailLine();
        return *value;
    }
    return Random::Range(IntRangeMin, IntRangeMax);  // the minimum when the range is empty
}

float qz_CutsceneModule::ReadFloat(std::string_view field) const {
    if (!IsRandom(field)) {
        const std::optional<float> value = ParseFloat(field);
        if (!value) FailLine();
        return *value;
    }
    // Both ends may be drawn, unlike the engine's own ranges.
    constexpr int kSteps = (1 << 24) - 1;
    // The + 1 lets kSteps itself be drawn, so the share runs from 0 to 1 inclusive: a range of 2
    // to 6 gives 2 at share 0 and 6 at share 1.
    const float share = static_cast<float>(Random::Range(0, kSteps + 1)) / static_cast<float>(kSteps);
    return FloatRangeMin + (FloatRangeMax - FloatRangeMin) * share;
}

}  // namespace zv
