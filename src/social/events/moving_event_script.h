#pragma once

#include "school/fwd.h"
#include "social/events/event_script.h"

namespace zv {

/// On Wednesday at lunch the rival sets her lunch box down on a bench, peeks round a corner, and comes back to eat.
/// A protagonist with poison can poison it while it stands there.
class MovingEventScript : public StudentEventScript {
public:
    /// The classroom door, which waits while the poisoned lunch runs.
    WIRED(PortalScript, Portal);
    /// On the lunch box where it stands on the bench; its first button shows only to a protagonist with poison.
    WIRED(PromptScript, Prompt);
    /// 0 and 1 her way there, 2 the bench, 3 the corner, 4 where she eats.
    Array<Ref<Node>> EventLocation;
    bool Poisoned = false;

    MovingEventScript();

    void Start() override;
    void Update() override;
    void EndEvent() override;

private:
    void TakeStudent();
    void RunPhase();
    void WaitForLunch();
    void StopAtSecondGoal();
    void SetDownLunch();
    void Peek(int line, float wait);
    void TurnBack();
    void FetchLunch();
    void Eat();
    void DieOfPoison();
    /// Her clip and, within earshot, its subtitle.
    void Say(int line, float raise);
    /// The subtitle changes only while she is near.
    void ClearLine();
    void NextStep();

    /// What holds the lunch box in her left hand, in whose frame its poses are given.
    Ref<Node> LunchBoxHolder;
};

}  // namespace zv
