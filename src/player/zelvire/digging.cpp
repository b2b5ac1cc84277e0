#include "player/zelvire/digging.h"

#include <span>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

constexpr std::string_view kDigClip = "f02_shovelDig_00", kBuryClip = "f02_shovelBury_00";
/// When the blade bites, in each clip.
constexpr float kDigBites[] = {1.6666666f, 3.5f, 5.6666665f}, kBuryBites[] = {2.1666667f, 4.6666665f};
constexpr int kCrumbs = 16;

}  // namespace

void BeginDigging(ZelvireScript& zelvire, const Vec3& hole, bool filling) {
    for (const std::string& clip : zelvire.ArmedAnims) zelvire.CharacterAnimation->State(clip).Weight = 0;
    zelvire.GetNode().Face(hole);
    zelvire.OrbitCamera->SetEnabled(false);
    zelvire.MainCamera->GetNode().PlaceAt(*zelvire.DigSpot);
    zelvire.EquippedWeapon()->GetNode().SetActive(false);
    zelvire.FloatingShovel->SetActive(true);
    zelvire.FloatingShovel->Get<Animation>()->Restart(filling ? "Bury" : "Dig");
    zelvire.CharacterAnimation->Restart(filling ? kBuryClip : kDigClip);
    zelvire.CanMove = false;
    zelvire.DigPhase = 1;
    (filling ? zelvire.Burying : zelvire.Digging) = true;
}

void UpdateDigging(ZelvireScript& zelvire) {
    const ClipState& clip = zelvire.CharacterAnimation->State(zelvire.Digging ? kDigClip : kBuryClip);
    const auto bites = zelvire.Digging ? std::span<const float>(kDigBites) : kBuryBites;
    if (zelvire.DigPhase <= std::ssize(bites)) {
        if (clip.Time < bites[zelvire.DigPhase - 1]) return;
        zelvire.MyAudio->Volume = 1;
        zelvire.MyAudio->Play("shovel_dig");
        zelvire.FloatingShovel->GetInChildren<ParticleSystem>()->Emit(kCrumbs);
        ++zelvire.DigPhase;
    } else if (clip.Finished()) {
        zelvire.EquippedWeapon()->GetNode().SetActive(true);
        zelvire.FloatingShovel->SetActive(false);
        zelvire.OrbitCamera->SetEnabled(true);
        zelvire.EndAction(zelvire.Digging ? zelvire.Digging : zelvire.Burying);
    }
}

}  // namespace zv
