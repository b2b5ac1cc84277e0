#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/stopwatch.h"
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

/// Adds what a pass draws to its share of the picture's figures. While `Timing`, it waits for the device at its start
/// and end, so that the time is the pass's own; that makes the whole picture slower, so it is for finding costs only.
class PassMeter {
public:
    explicit PassMeter(DrawPass pass);
    ~PassMeter();
    PassMeter(const PassMeter&) = delete;
    PassMeter& operator=(const PassMeter&) = delete;

    static inline bool Timing = false;
    /// While timing, every call of meshes is also timed, here.
    static inline std::vector<RunCost> Runs;
    static DrawPass Current() { return current_; }

private:
    static inline DrawPass current_ = DrawPass::Count;
    DrawPass pass_, outer_;
    int calls_, triangles_;
    Stopwatch watch_;
};

template <class Work>
void Metered(DrawPass pass, const Work& work) {
    const PassMeter meter(pass);
    work();
}

void SetCapability(GLenum capability, bool on);
void BindTexture(int unit, GLuint texture);
/// A new texture without mipmaps, clamped at its edges, left bound.
GlObject NewTexture(GLenum format, int width, int height, GLint filter);

}  // namespace zv
