/*
 * Plays the shovel clips for digging a hole or filling it, while the player is held still and the
 * camera sits at a fixed spot. BeginDigging swaps the weapon for a floating shovel, starts
 * matching clips on both and raises one of two flags. UpdateDigging then has to run every frame:
 * the flag tells it which clip and which bite times to follow, and DigPhase counts the bites. Once
 * the clip has finished it puts the weapon and camera back and ends the action.
 */
#include "player/zelvire/digging.h"

#include <span>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"

namespace zv {
namespace {

constexpr std::string_view kDigClip = "f02_shovelDig_00", kBuryClip = "f02_shovelBury_00";
/// When the blade bites, in each clip.
constexpr float kDigBites[] = {1.6666666f, 3.5f, 5.6666665f}, kBuryBites[] = {2.1666667f, 4.6666665f};
constexpr int kCrumbs = 16;

}  // namespace

void BeginDigging(ZelvireScript& zelvire, const Vec3& hole, bool filling) {
    // The carrying poses are silenced so that they do not blend into the shovel clip.
    for (const std::string& clip : Facet<ZelvireAnims>(zelvire).ArmedAnims)
        Facet<ZelvireRig>(zelvire).CharacterAnimation->State(clip).Weight = 0;
    Facet<Behaviour>(zelvire).GetNode().Face(hole);
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireScreen>(zelvire).MainCamera->GetNode().PlaceAt(*Facet<ZelvireRig>(zelvire).DigSpot);
    Facet<ZelvireMethods>(zelvire).EquippedWeapon()->GetNode().SetActive(false);
    Facet<ZelvireRig>(zelvire).FloatingShovel->SetActive(true);
    Facet<ZelvireRig>(zelvire).FloatingShovel->Get<Animation>()->Restart(filling ? "Bury" : "Dig");
    Facet<ZelvireRig>(zelvire).CharacterAnimation->Restart(filling ? kBuryClip : kDigClip);
    Facet<ZelvireActions>(zelvire).CanMove = false;
    // Counts from 1: phase 1 waits for bites[0].
    Facet<ZelvireMotion>(zelvire).DigPhase = 1;
    (filling ? Facet<ZelvireActions>(zelvire).Burying : Facet<ZelvireActions>(zelvire).Digging) = true;
}

void UpdateDigging(ZelvireScript& zelvire) {
    const ClipState& clip = Facet<ZelvireRig>(zelvire).CharacterAnimation->State(
        Facet<ZelvireActions>(zelvire).Digging ? kDigClip : kBuryClip);
    const auto bites = Facet<ZelvireActions>(zelvire).Digging ? std::span<const float>(kDigBites) : kBuryBites;
    // Digging has three bites, so phases 1 to 3 wait for 1.67, 3.5 and 5.67 seconds and phase 4
    // for the clip's end; burying reaches its end phase at 3. A call handles one bite at most, so
    // a long frame that passes two sounds the second on the next call.
    if (Facet<ZelvireMotion>(zelvire).DigPhase <= std::ssize(bites)) {
        if (clip.Time < bites[Facet<ZelvireMotion>(zelvire).DigPhase - 1]) return;
        Facet<ZelvireRig>(zelvire).MyAudio->Volume = 1;
        Facet<ZelvireRig>(zelvire).MyAudio->Play("shovel_dig");
        Facet<ZelvireRig>(zelvire).FloatingShovel->GetInChildren<ParticleSystem>()->Emit(kCrumbs);
        ++Facet<ZelvireMotion>(zelvire).DigPhase;
    } else if (clip.Finished()) {
        // The weapon is looked up again rather than remembered, so the same one must stay equipped
        // throughout.
        Facet<ZelvireMethods>(zelvire).EquippedWeapon()->GetNode().SetActive(true);
        Facet<ZelvireRig>(zelvire).FloatingShovel->SetActive(false);
        Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(true);
        Facet<ZelvireMethods>(zelvire).EndAction(Facet<ZelvireActions>(zelvire).Digging
                                                     ? Facet<ZelvireActions>(zelvire).Digging
                                                     : Facet<ZelvireActions>(zelvire).Burying);
    }
}

}  // namespace zv
