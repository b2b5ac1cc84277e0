/*
 * Holds a decoded texture with its rectangle and draws it through the immediate GUI in Update, for
 * as long as Show is set and Image is there; a qz_ImageMonitor can end that by switching the
 * component off and dropping its texture.
 */
#include "modding/components/gui_image.h"

#include "engine/scene/scene.h"
#include "engine/ui/immediate_gui.h"

namespace zv {

void qz_GuiImage::DisplayImage(std::string_view i, const glm::vec4& ir, std::string_view id) {
    Image = Texture::From(zv::Image());
    if (!Image->Reload(i)) return;
    ID = id;
    ImageRect = ir;
    Show = true;
}

void qz_GuiImage::ChangeImage(std::string_view i) {
    if (Image) (void)Image->Reload(i);
}

void qz_GuiImage::Remove() {
    Image = nullptr;
    Show = false;
    SetEnabled(false);
}

void qz_GuiImage::Update() {
    if (!Show || !Image) return;
    GetScene().GetSystem<ImmediateGui>().Picture(Rect{ImageRect.x, ImageRect.y, ImageRect.z, ImageRect.w}, Image);
}

void qz_ImageMonitor::MonitorImage(qz_GuiImage& image) {
    qz_GuiImageReference = &image;
    Display = true;
}

void qz_ImageMonitor::Update() {
    if (!Display) return;
    // Comes before the reference check, so the monitor finishes even if the picture is already
    // gone.
    SetEnabled(false);
    if (!qz_GuiImageReference) return;
    qz_GuiImageReference->SetEnabled(false);
    qz_GuiImageReference->Image = nullptr;
}

}  // namespace zv
