/*
 * Sets up small pieces of a scene once, in Start, with nothing left to do in later frames.
 */
#include "school/decorations/openers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kSeatHeight = 0.4f;

void PlayOneOf(const Array<AudioClip>& clips, int first, const Node& node) {
    // With `first` at 1, a list of one clip plays nothing.
    if (clips.Size() > first) node.Get<AudioSource>()->Play(clips[Random::Range(first, clips.Size())]);
}

}  // namespace

void Letterboxing::Start() {
    const Vec2 screen = Screen::Size();
    // A 4:3 screen gives 1 - 0.75 = 0.25, so the view starts at 0.125 and is 0.75 high. A wider
    // screen gives a negative number, which becomes 0.
    const float bars = std::max(0.0f, 1 - screen.x / screen.y / kKeepAspect);
    GetNode().Get<Camera>()->Viewport = {0, bars / 2, 1, 1 - bars};
}

void TrailScript::Start() {
    GetNode().Get<Collider>()->IgnoreCollision(*GetScene().Find("ZelvireChan")->Get<Collider>());
    // The component has done its work and removes itself.
    DestroyComponent();
}

void RandomSoundScript::Start() {
    PlayOneOf(Clips, 1, GetNode());
}

void RandomStabScript::Start() {
    PlayOneOf(Stabs, 0, GetNode());
}

void FoldingChairScript::Start() {
    Instantiate(*Random::Pick(Student), GetNode().Position() - kUp * kSeatHeight, GetNode().Rotation());
}

void HatredScript::Start() {
    Character->SetActive(false);
}

}  // namespace zv
