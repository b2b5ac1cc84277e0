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

void qz_TextureModule::Start() {
    Tex0 = Texture::From(Image());
    Tex1 = Texture::From(Image());
    Tex2 = Texture::From(Image());
}

}  // namespace zv
