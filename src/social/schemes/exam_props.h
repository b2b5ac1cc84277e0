#pragma once

#include <memory>

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

class DoorGapScript;
class Mesh;

// The exam scheme's props: an answer sheet to take, copy through a door gap and return, and the rival's desk to plant
// the copy in. The sheet, the gap and the first rummaging spot each step through their own `Phase`.

/// The teacher's answer sheet in the faculty room.
class AnswerSheetScript : public Behaviour {
public:
    WIRED(SchemesScript, Schemes);
    WIRED(DoorGapScript, DoorGap);
    WIRED(PromptScript, Prompt);
    WIRED(ClockScript, Clock);
    std::shared_ptr<const Mesh> OriginalMesh;
    WIRED(MeshRenderer, MyMesh);
    int Phase = 1;

    void Start() override;
    void Update() override;
};

/// The gap under a door, through which the sheet goes in and copies come out.
class DoorGapScript : public Behaviour {
public:
    WIRED(RummageSpotScript, RummageSpot);
    WIRED(SchemesScript, Schemes);
    WIRED(PromptScript, Prompt);
    /// From 1: the sheet slid in, the copies slid out.
    Array<Ref<Node>> Papers;
    float Timer = 0;
    int Phase = 1;

    void Start() override;
    void Update() override;

private:
    void SlideIn();
    void Slide();
    void PickUp();
};

/// The rival's desk, into which a copy goes on a Friday at lunch.
class RivalDeskScript : public Behaviour {
public:
    WIRED(SchemesScript, Schemes);
    WIRED(ClockScript, Clock);
    WIRED(PromptScript, Prompt);
    /// The copy was planted.
    bool Cheating = false;

    void Update() override;
};

/// A Friday after half past one, when the sheet has gone back to the teachers for the test.
bool ExamIsUnderWay(const ClockScript& clock);

}  // namespace zv
