/*
 * Starts reading a student's portrait when constructed, and turns the bytes into a texture on
 * demand; `Picture` decodes anew at each call, so a caller should keep the result.
 */
#include "social/tasks/portrait_request.h"

#include <fmt/core.h>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace zv {

PortraitRequest::PortraitRequest(int student_id)
    : student_id_(student_id),
      request_(Assets::ReadInBackground(fmt::format("Portraits/Student_{}.png", student_id))) {}

std::shared_ptr<Texture> PortraitRequest::Picture() const {
    const std::optional<std::string> bytes = request_.Bytes();
    if (!bytes) return nullptr;
    std::optional<Image> image = Image::Decode(*bytes);
    return image ? Texture::From(std::move(*image), request_.Path()) : nullptr;
}

}  // namespace zv
