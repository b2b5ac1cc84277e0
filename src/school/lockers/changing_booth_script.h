#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "state/enums.h"

namespace zv {

/// A club's booth, where its members change into its attire and out of it behind a curtain.
class ChangingBoothScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    /// Blend shape 0 draws them: 100 is open.
    WIRED(Renderer, Curtains);
    WIRED(AudioSource, MyAudio);
    WIRED(Node, ExitSpot);
    /// By a member's number.
    Array<Ref<Node>> WaitSpots;
    AudioClip CurtainSound, ClothSound;
    ClubType ClubID{};

    /// A student takes the booth by setting this and `Occupied`.
    Ref<StudentScript> Student;
    bool Occupied = false, ZelvireChanging = false;
    /// She has spoiled this club's attire.
    bool CannotChange = false;
    float OccupyTimer = 0;
    float Weight = 100;
    int Phase = 0;

    void Start() override;
    void Update() override;

    /// Offers the prompt only if she may change here now.
    void CheckZelvireClub();

private:
    void PlayOnHerFloor(const AudioClip& sound);
    void SwitchClothes();
    void Vacate();
};

}  // namespace zv
