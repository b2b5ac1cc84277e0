#pragma once

#include "crime/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Shreds a body, once an empty bucket stands under its spout.
class WoodChipperScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    /// A shreds; Y puts a body in.
    WIRED(PromptScript, Prompt);
    WIRED(PromptScript, BucketPrompt);
    WIRED(ParticleSystem, BloodSpray);
    WIRED(AudioSource, SprayAudio);
    WIRED(AudioSource, MyAudio);
    AudioClip CloseAudio, ShredAudio, OpenAudio;
    WIRED(Node, BucketPoint);
    /// Where she stands to throw one in.
    WIRED(Node, DumpPoint);
    WIRED(Node, Lid);
    /// It shakes while the machine runs.
    WIRED(Node, Housing);
    /// The bucket under the spout.
    Ref<PickUpScript> Bucket;

    float Rotation = 0, Timer = 0;
    bool Shredding = false, Occupied = false, Open = false;
    int VictimID = 0;
    Array<int> VictimList;

    void Update() override;

private:
    void TakeBucket();
    void SwingLid();
    void BeginShredding();
    void Shred();
};

}  // namespace zv
