/*
 * Loads the baked clips into one shared library and finds them by name. The name list and the map
 * hold views and pointers into the stored clips, so those must never move or be removed.
 */
#include "engine/animation/clip_library.h"

#include "engine/core/diagnostics.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

constexpr const char* kBakedClips = "clips/clips.bin";

ClipLibrary LoadBakedClips() {
    ClipLibrary library;
    const bool found = Assets::Use(kBakedClips, [&](std::string_view bytes) {
        for (NamedClip& clip : DecodeClips(bytes)) library.Add(std::move(clip));
    });
    if (!found) ReportMissing("clips", kBakedClips);
    return library;
}

}  // namespace

ClipLibrary& ClipLibrary::Shared() {
    static ClipLibrary library = LoadBakedClips();
    return library;
}

const Clip& ClipLibrary::Add(NamedClip clip) {
    // A deque does not move its elements when it grows at the end, which keeps earlier names and
    // clip pointers valid.
    const NamedClip& kept = clips_.emplace_back(std::move(clip));
    for (const std::string& name : kept.Names) {
        // When a name is taken, the map keeps the old key, a view into the older clip, and only
        // the pointer changes; the name is not listed twice.
        if (by_name_.insert_or_assign(name, &kept.Motion).second) names_.push_back(name);
    }
    return kept.Motion;
}

const Clip* ClipLibrary::Find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

}  // namespace zv
