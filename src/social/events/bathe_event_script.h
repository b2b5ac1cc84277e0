#pragma once

#include "social/events/event_script.h"

namespace zv {

/// The rival's Thursday bath after school, in the robe: her phone lies in the communal locker meanwhile, and she
/// misses it when she comes out.
class BatheEventScript : public StudentEventScript {
public:
    /// The steps of `EventPhase`.
    enum EventStep { kSendsToBath = 1, kLeavesPhone, kComesOut, kMissesPhone };

    /// The one that the communal locker holds.
    WIRED(Node, RivalPhone);

    BatheEventScript();

    void Start() override;
    void Update() override;
    void EndEvent() override;
    /// Armed all day on its day, as it has no flag for it.
    EventStatus Status() const override;

private:
    void TakeStudent();
    bool Interrupted() const;
    void RunStep();
    void ComeOut();
    void MissPhone();
    void ScaleNearSubtitle();
    bool StillBathing() const;
};

}  // namespace zv
