#include "modding/components/loop_animation.h"

#include "engine/animation/animation.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {

void qz_LoopAnimation::OnCreate() {
    Loop = false;
    SetEnabled(false);
    LoopTheClip();
}

void qz_LoopAnimation::LoopTheClip() {
    if (!ThisCharacter || LoopAnimation.empty()) return;
    Animation& animation = *Facet<StudentBody>(*ThisCharacter).CharacterAnimation;
    if (animation.Has(LoopAnimation)) animation[LoopAnimation].Wrap = WrapMode::Loop;
}

// The editor starts a module it adds at once, to put a picture in it; the first frame's start must not empty it.
void qz_TextureModule::Start() {
    for (TexturePtr* texture : {&Tex0, &Tex1, &Tex2}) {
        if (!*texture) *texture = Texture::From(Image());
    }
}

}  // namespace zv
