#pragma once

#include <optional>

#include "engine/render/gl/renderer_cache.h"

namespace zv {

/// One large buffer of vertices that are already placed in the world and tinted. Any selection of the meshes in it
/// can be drawn in one call, so batching takes nothing from culling, hiding or sorting.
class BatchPool {
public:
    /// In vertices. The graphics driver holds all of the room, used or not, so a pool starts with what a busy scene
    /// needs and grows only for one that needs more.
    static constexpr uint32_t kFirstCapacity = 1 << 19;
    static constexpr uint32_t kMostCapacity = 1 << 20;

    /// Starts afresh if it ran out of room, since that is how the space of destroyed renderers comes back; with twice
    /// the room, up to the most, if one picture filled it from empty.
    void BeginPicture();
    /// Lets go of the buffer and all that it holds; the next picture fills a new one.
    void Empty();
    /// Copies the slot in unless it is there and current. Gives what to add to the mesh's indices, or nothing if there
    /// is no room.
    std::optional<uint32_t> Hold(RendererCache& cache, const Mesh& mesh, int slot, const Material& material,
                                 const IndoorSpace& indoors);

    /// Whether any vertex of the held slot has a share of room light.
    static bool HoldsIndoors(const RendererCache& cache, const Mesh& mesh, int slot);

    void Queue(std::span<const uint32_t> indices, uint32_t offset, bool mirrored);
    size_t QueuedCount() const { return queued_.size(); }
    /// Sends what has been queued, and what has been placed, to be drawn by `DrawQueued`.
    void SendQueued();
    void DrawQueued(size_t first_index, size_t index_count);

private:
    /// Places the slot's vertices, to be sent before the pool is next drawn.
    void Fill(const RendererCache& cache, RendererCache::Pooled& pooled, const IndoorSpace& indoors);
    void Send();

    VertexBuffers buffers_;
    int generation_ = 0;
    uint32_t capacity_ = kFirstCapacity;
    uint32_t used_ = 0;
    bool overflowed_ = false;
    /// Whether the last picture began with an empty pool.
    bool fresh_ = false;
    /// Placed vertices that belong in the pool from `unsent_from_` on.
    std::vector<PackedVertex> unsent_;
    uint32_t unsent_from_ = 0;
    std::vector<uint32_t> queued_;
};

}  // namespace zv
