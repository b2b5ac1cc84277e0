#pragma once

#include <memory>

#include "engine/render/fwd.h"
#include "engine/storage/assets.h"

namespace zv {

/// A student's portrait, asked for in the background as the phone asks for any picture.
class PortraitRequest {
public:
    PortraitRequest() = default;
    explicit PortraitRequest(int student_id);

    int StudentID() const { return student_id_; }
    /// A request that was never made is never done.
    bool IsDone() const { return student_id_ != 0 && request_.IsDone(); }
    /// Empty until it is done, and if the picture can't be read.
    std::shared_ptr<Texture> Picture() const;

private:
    int student_id_ = 0;
    AssetRequest request_;
};

}  // namespace zv
