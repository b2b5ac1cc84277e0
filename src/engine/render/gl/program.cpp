#include "engine/render/gl/program.h"

#include "engine/core/diagnostics.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

std::string LogOf(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    char text[4096] = "";
    read(object, sizeof text, nullptr, text);
    return text;
}

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    const auto body = Assets::Read(fmt::format("shaders/{}", file));
    if (!body) throw Error("The shader {} is missing", file);
    const std::string source = fmt::format("{}{}\n#line 1\n{}", kPreamble, defines, *body);
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on as long as the program.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Error("{}: {}", file, LogOf(shader, glGetShaderInfoLog));
}

}  // namespace

Program::Program(std::string_view vertex_file, std::string_view fragment_file, std::string_view defines) {
    Attach(program_.Id(), GL_VERTEX_SHADER, vertex_file, defines);
    Attach(program_.Id(), GL_FRAGMENT_SHADER, fragment_file, defines);
    glLinkProgram(program_.Id());
    GLint linked = 0;
    glGetProgramiv(program_.Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw Error("{} with {}: {}", vertex_file, fragment_file, LogOf(program_.Id(), glGetProgramInfoLog));
}

void Program::SetArray(std::string_view name, std::span<const Vec4> values) {
    if (!values.empty()) glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::SetTexture(std::string_view name, int unit, GLuint texture) {
    BindTexture(unit, texture);
    Set(name, unit);
}

GLint Program::Find(std::string_view name) {
    const auto [entry, added] = locations_.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(program_.Id(), name.data());
    return entry->second;
}

}  // namespace zv
