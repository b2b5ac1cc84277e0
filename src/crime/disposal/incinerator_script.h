#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// Burns bodies, their parts, bloody clothing and weapons. Nothing leaves the ledger until it is lit.
class IncineratorScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    /// A burns; Y throws in what she holds.
    WIRED(PromptScript, Prompt);
    WIRED(ClockScript, Clock);
    AudioClip IncineratorActivate, IncineratorClose, IncineratorOpen;
    WIRED(AudioSource, MyAudio);
    WIRED(AudioSource, FlameSound);
    WIRED(ParticleSystem, Flames);
    WIRED(ParticleSystem, Smoke);
    /// Where dumped things are let fall.
    WIRED(Node, DumpPoint);
    WIRED(Node, RightDoor);
    WIRED(Node, LeftDoor);
    // The countdown.
    WIRED(Node, Panel);
    WIRED(Label, TimeLabel);
    WIRED(Sprite, Circle);

    bool ZelvireHoldingEvidence = false, Ready = false, Open = false;
    /// What lies inside, not yet burned. Only weapons that are evidence count.
    int BloodyClothing = 0, MurderWeapons = 0, BodyParts = 0, Corpses = 0;
    /// The student ids of the bodies inside.
    Array<int> CorpseList;
    /// All that has been thrown in today: weapon ids, and the student ids of bodies and of parts.
    Array<int> EvidenceList, VictimList, LimbList;
    float OpenTimer = 0;
    /// Minutes of school time left to burn.
    float Timer = 0;

    void Update() override;
    bool IsBurning() const;

private:
    void SwingDoors();
    void Offer();
    void ThrowIn();
    void OpenBriefly();
    void Light();
    void Burn();

    float door_yaw_ = 0;
    int shown_seconds_ = -1;
};

}  // namespace zv
