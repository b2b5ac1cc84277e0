#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace zv {

class Image;

/// The picture the player sees. Its size is known with or without a window.
class Screen {
public:
    static constexpr int kMostSamples = 8;

    static int Width() { return size_.x; }
    static int Height() { return size_.y; }
    static Vec2 Size() { return size_; }
    static float Aspect() { return Size().x / Size().y; }
    /// For whoever owns the window.
    static void SetSize(glm::ivec2 size) { size_ = glm::max(size, 1); }

    /// At the end of this frame, writes the whole picture as a PNG into the asset folder. A failure is logged.
    static void Capture(std::string_view asset_path);
    /// Whether a capture into that file is due at the end of this frame.
    static bool IsCapturing(std::string_view asset_path);
    /// From the next frame on: whether the last capture was written to that file.
    static bool WasCaptured(std::string_view asset_path);
    /// From the next frame on: the last captured picture, even if no file could take it; null before any.
    static const Image* LastCapture();

    /// Samples for each pixel: 0, 2, 4 or 8. Any other number becomes the next of those below it.
    static int AntiAliasing() { return samples_; }
    static void SetAntiAliasing(int samples);

    /// The most pictures a second; 0 for no limit. The logic keeps its own pace.
    static int TargetFrameRate() { return target_frame_rate_; }
    static void SetTargetFrameRate(int pictures) { target_frame_rate_ = std::max(pictures, 0); }

private:
    static inline glm::ivec2 size_{1280, 720};
    static inline int samples_ = 0;
    static inline int target_frame_rate_ = 0;
};

}  // namespace zv
