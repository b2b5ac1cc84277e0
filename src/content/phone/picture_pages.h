#pragma once

#include "content/ui/ui.h"
#include "home/gallery/photo_gallery_script.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_menu_script.h"

namespace zv {

/// The grid of photographs with its behaviour, on `page`. The caller gives it its loading cover.
PhotoGalleryScript& AddPhotoGrid(Ui page, bool corkboard);
PhotoGalleryScript& AddGalleryPage(PauseScreenScript& phone);
/// The grid of portraits and the profile.
StudentDaroMenuScript& AddProfilePages(PauseScreenScript& phone, JsonScript& tables);

}  // namespace zv
