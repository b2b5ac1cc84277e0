/*
 * Compares her position with the room's on each frame, and moves the room's own volume and the
 * jukebox's dip gradually towards their targets.
 */
#include "social/clubs/club_ambience_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "school/audio/jukebox_script.h"

namespace zv {
namespace {

constexpr float kSameFloor = 0.1f;
constexpr float kHeardWithin = 4;
constexpr float kFadeRate = 0.1f;

}  // namespace

void ClubAmbienceScript::Update() {
    const Vec3 here = GetNode().Position(), her = Zelvire->Position();
    if (std::abs(her.y - here.y) < kSameFloor) {
        CreateAmbience = Distance(her, here) < kHeardWithin;
        EffectJukebox = EffectJukebox || CreateAmbience;
    }
    if (!EffectJukebox) return;
    Approach(MyAudio->Volume, CreateAmbience ? MaxVolume : 0, kFadeRate);
    Approach(Jukebox->ClubDip, CreateAmbience ? ClubDip : 0, kFadeRate);
    // The fading goes on until the dip is back at exactly 0; after that this script leaves the
    // jukebox's value alone.
    if (!CreateAmbience && Jukebox->ClubDip == 0) EffectJukebox = false;
}

}  // namespace zv
