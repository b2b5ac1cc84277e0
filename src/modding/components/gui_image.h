#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zv {

/// A player's picture on the screen, put there by a script.
class qz_GuiImage : public Behaviour {
public:
    TexturePtr Image;
    /// x, y, width, height in screen pixels from the top left.
    glm::vec4 ImageRect{0};
    bool Show = false;
    std::string ID;

    /// Decodes the file at that path of the asset folder into a new picture and shows it. A file that can't be
    /// read leaves an empty picture, not shown.
    void DisplayImage(std::string_view i, const glm::vec4& ir, std::string_view id);
    /// Decodes the file into the same picture; one that can't be read leaves it as it was.
    void ChangeImage(std::string_view i);
    /// Takes the picture off for good: the component stays on its object, switched off.
    void Remove();

    void Update() override;
};

/// Takes a picture off in the first frame after it is asked to watch it.
class qz_ImageMonitor : public Behaviour {
public:
    bool Display = false;
    Ref<qz_GuiImage> qz_GuiImageReference;

    void MonitorImage(qz_GuiImage& image);

    void Update() override;
};

}  // namespace zv
