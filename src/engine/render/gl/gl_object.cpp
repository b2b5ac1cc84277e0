/*
 * Makes, moves and deletes device objects, issues the draw calls and counts them. Both draw
 * functions add to the one `DrawStats` of `CurrentDrawStats`, and a `PassMeter` notes the totals
 * when it starts and credits its pass with the difference when it ends. Meters must therefore end
 * in the reverse order of their start, and draws under an inner meter count for the outer pass
 * too.
 */
#include "engine/render/gl/gl_object.h"

#include <array>
#include <utility>

namespace zv {

GlObject::GlObject(Kind kind) : kind_(kind) {
    if (kind == kProgram) {
        id_ = glCreateProgram();
        return;
    }
    // Indexed by `Kind`, so the order must follow the enum, with `kProgram` last because its call
    // has another signature.
    constexpr std::array kMakers{glGenBuffers, glGenTextures, glGenVertexArrays, glGenFramebuffers, glGenRenderbuffers};
    kMakers[kind](1, &id_);
}

GlObject::GlObject(GlObject&& other) noexcept {
    *this = std::move(other);
}

// The old object passes to `other` and is deleted along with it. The epoch travels too, so an
// abandoned object stays abandoned.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    std::swap(epoch_, other.epoch_);
    return *this;
}

GlObject::~GlObject() {
    // After `AbandonAll` this is 0 as well, so an old number never deletes an object of the next
    // device.
    if (Id() == 0) return;
    if (kind_ == kProgram) {
        glDeleteProgram(id_);
        return;
    }
    constexpr std::array kDeleters{glDeleteBuffers, glDeleteTextures, glDeleteVertexArrays, glDeleteFramebuffers,
                                   glDeleteRenderbuffers};
    kDeleters[kind_](1, &id_);
}

DrawStats& CurrentDrawStats() {
    static DrawStats stats;
    return stats;
}

void DrawIndexed(size_t first_index, size_t index_count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first_index * sizeof(GLuint)));
    ++CurrentDrawStats().Calls;
    CurrentDrawStats().Triangles += static_cast<int>(index_count / 3);
}

void DrawVertices(size_t vertex_count) {
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertex_count));
    ++CurrentDrawStats().Calls;
    CurrentDrawStats().Triangles += static_cast<int>(vertex_count / 3);
}

PassMeter::PassMeter(DrawPass pass)
    : pass_(pass),
      outer_(std::exchange(current_, pass)),
      calls_(CurrentDrawStats().Calls),
      triangles_(CurrentDrawStats().Triangles) {
    if (Timing) glFinish();
    // Restarted only after the wait, so that earlier work is not charged to this pass.
    watch_ = {};
}

PassMeter::~PassMeter() {
    PassCost& cost = CurrentDrawStats().Passes[static_cast<size_t>(pass_)];
    if (Timing) {
        glFinish();
        cost.Ms += watch_.Milliseconds();
    }
    cost.Calls += CurrentDrawStats().Calls - calls_;
    cost.Triangles += CurrentDrawStats().Triangles - triangles_;
    current_ = outer_;
}

void SetCapability(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GlObject NewTexture(GLenum format, int width, int height, GLint filter) {
    GlObject texture(GlObject::kTexture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // The storage has a single level, so a `filter` that asks for mipmaps would leave the texture
    // incomplete.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace zv
