#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

namespace zv {

/// A linked pair of shaders from the asset folder's "shaders/".
class Program {
public:
    /// Throws the compiler's message on a mistake.
    Program(std::string_view vertex_file, std::string_view fragment_file, std::string_view defines = {});

    void Use() const { glUseProgram(program_.Id()); }
    /// These write to the program in use. A name must be a literal; one that the shaders do not read is skipped.
    void Set(std::string_view name, int value) { glUniform1i(Find(name), value); }
    void Set(std::string_view name, float value) { glUniform1f(Find(name), value); }
    void Set(std::string_view name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
    void Set(std::string_view name, Vec3 value) { glUniform3fv(Find(name), 1, &value.x); }
    void Set(std::string_view name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
    void Set(std::string_view name, const Mat3& value) { glUniformMatrix3fv(Find(name), 1, false, &value[0].x); }
    void Set(std::string_view name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }
    void SetArray(std::string_view name, std::span<const Vec4> values);
    void SetTexture(std::string_view name, int unit, GLuint texture);

private:
    GLint Find(std::string_view name);

    GlObject program_{GlObject::kProgram};
    std::unordered_map<std::string_view, GLint> locations_;
};

}  // namespace zv
