#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "school/fwd.h"

namespace zv {

/// Marks a student whose clip was set to loop from the editor or a script. Nothing reads `Loop` after creation.
class qz_LoopAnimation : public Behaviour {
public:
    Ref<StudentScript> ThisCharacter;
    std::string LoopAnimation;
    bool Loop = false;

    /// Sets the clip to loop; made before its fields are written, it finds nothing to loop, and that is no failure.
    void OnCreate() override;
    /// Sets the named clip of the student to loop, if both are there.
    void LoopTheClip();
};

/// Three pictures that a player's files can be decoded into and put on an object's materials.
class qz_TextureModule : public Behaviour {
public:
    TexturePtr Tex0;
    TexturePtr Tex1;
    TexturePtr Tex2;

    void Start() override;
};

}  // namespace zv
