#pragma once

#include <GLES3/gl3.h>

#include "engine/render/draw_stats.h"

namespace zv {

/// Owns one object of the graphics device. Meshes and textures may outlive the device; their objects then read as
/// empty and are made again for the next one.
class GlObject {
public:
    enum Kind { kBuffer, kTexture, kVertexArray, kFramebuffer, kRenderbuffer, kProgram };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// 0 when empty.
    GLuint Id() const { return epoch_ == current_epoch_ ? id_ : 0; }
    /// Lets go of every object without touching the device.
    static void AbandonAll() { ++current_epoch_; }

private:
    static inline int current_epoch_ = 0;

    Kind kind_ = kBuffer;
    GLuint id_ = 0;
    int epoch_ = current_epoch_;
};

/// The running count for the picture being drawn.
DrawStats& CurrentDrawStats();
void DrawIndexed(size_t first_index, size_t index_count);
void DrawVertices(size_t vertex_count);

void SetCapability(GLenum capability, bool on);
void BindTexture(int unit, GLuint texture);
/// A new texture without mipmaps, clamped at its edges, left bound.
GlObject NewTexture(GLenum format, int width, int height, GLint filter);

}  // namespace zv
