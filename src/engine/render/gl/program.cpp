/*
 * Compiles a vertex and a fragment shader from asset text, links them into one device program and
 * remembers where its uniforms are. The constructor links the assets as found; if that fails and a
 * player's file is involved, it reports the failure once and links the game's own pair instead. A
 * compile error is thrown, while a failed link comes back as false with its log still to be read
 * from the program.
 */
#include "engine/render/gl/program.h"

#include "engine/core/diagnostics.h"
#include "engine/core/notices.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

std::string LogOf(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    char text[4096] = "";
    read(object, sizeof text, nullptr, text);
    return text;
}

GLuint Compile(GLenum stage, std::string_view file, std::string_view body, std::string_view defines) {
    const std::string source = fmt::format("{}{}\n#line 1\n{}", kPreamble, defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    const std::string log = LogOf(shader, glGetShaderInfoLog);
    glDeleteShader(shader);
    throw Error("{}: {}", file, log);
}

std::string PathOf(std::string_view file) {
    return fmt::format("shaders/{}", file);
}

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines, bool own) {
    GLuint shader = 0;
    const auto compile = [&](std::string_view body) { shader = Compile(stage, file, body, defines); };
    if (own) {
        const auto body = Assets::ReadOwn(PathOf(file));
        if (!body) throw Error("The shader {} is missing", file);
        compile(*body);
    } else if (!Assets::Use(PathOf(file), compile)) {
        throw Error("The shader {} is missing", file);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on as long as the program.
}

bool Link(GLuint program, std::string_view vertex_file, std::string_view fragment_file, std::string_view defines,
          bool own) {
    Attach(program, GL_VERTEX_SHADER, vertex_file, defines, own);
    Attach(program, GL_FRAGMENT_SHADER, fragment_file, defines, own);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked;
}

}  // namespace

Program::Program(std::string_view vertex_file, std::string_view fragment_file, std::string_view defines) {
    if (Link(program_.Id(), vertex_file, fragment_file, defines, false)) return;
    const std::string failure =
        fmt::format("{} with {}: {}", vertex_file, fragment_file, LogOf(program_.Id(), glGetProgramInfoLog));
    const bool players = Assets::IsPlayers(PathOf(vertex_file)) || Assets::IsPlayers(PathOf(fragment_file));
    // Each of the player's shaders may be sound alone and still not fit the other.
    if (players) {
        Assets::TellOnce(fmt::format("{} with {}", PathOf(vertex_file), PathOf(fragment_file)), failure);
        // The failed program still has both shaders attached, and ES allows only one of each
        // stage, so the second attempt needs a new object.
        program_ = GlObject(GlObject::kProgram);
        if (Link(program_.Id(), vertex_file, fragment_file, defines, true)) return;
    }
    Notices::Fatal(fmt::format("The game's own shaders are damaged ({}). Please install the game again.", failure));
}
void Program::SetArray(std::string_view name, std::span<const Vec4> values) {
    // The count is in vectors, not floats. An empty span has no first element to point to.
    if (!values.empty()) glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::SetTexture(std::string_view name, int unit, GLuint texture) {
    BindTexture(unit, texture);
    Set(name, unit);
}

GLint Program::Find(std::string_view name) {
    const auto [entry, added] = locations_.try_emplace(name);
    // The name is passed on as a C string, so it must end in a zero. A uniform that is not found
    // is remembered as -1, which the device ignores.
    if (added) entry->second = glGetUniformLocation(program_.Id(), name.data());
    return entry->second;
}

}  // namespace zv
