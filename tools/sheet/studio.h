#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/storage/files.h"

namespace zv {

/// An empty, lit scene drawn off screen by the game's own renderer, one small picture at a time.
class Studio {
public:
    explicit Studio(glm::ivec2 picture_size);

    Scene& GetScene() { return runtime_.GetScene(); }
    /// Looks at `focus` from the front (yaw 0), the figure's right (90) or behind (180), `height` metres tall.
    Image Shoot(Vec3 focus, float height, float yaw, float pitch);

private:
    TemporaryFolder data_;
    Runtime runtime_;
    Window window_;
    ScenePainter painter_;
    Ref<Camera> camera_;
};

/// A grid of captioned pictures.
class Sheet {
public:
    Sheet(glm::ivec2 picture_size, int columns, int pictures);

    void Add(const Image& picture, std::string_view caption);
    void Save(const std::filesystem::path& path) const;

private:
    glm::ivec2 picture_size_;
    int columns_;
    int count_ = 0;
    Image image_;

    void Write(std::string_view text, glm::ivec2 pen, int right_edge);
};

}  // namespace zv
