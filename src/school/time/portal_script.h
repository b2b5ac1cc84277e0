#pragma once

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

/// Her classroom's door: it starts class or ends the day, and after school it is the way home.
class PortalScript : public Behaviour {
public:
    /// The rival's talks before class, which end when she goes in.
    Array<Ref<RivalMorningEventManagerScript>> MorningEvents;
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ReputationScript, Reputation);
    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PoliceScript, Police);
    WIRED(PromptScript, Prompt);
    WIRED(ClassScript, Class);
    WIRED(ClockScript, Clock);
    WIRED(Sprite, ClassDarkness);
    /// Where the scolding teacher stands.
    WIRED(Node, Teacher);
    WIRED(DelinquentManagerScript, DelinquentManager);
    WIRED(Node, Headmaster);
    Ref<Node> HeartbeatCamera;

    bool Transition = false, FadeOut = false, Proceed = false, InEvent = false;
    /// 0 to 4.
    int Late = 0;

    void Start() override;
    void Update() override;

    void CheckForLateness();
    void EndDay();

private:
    void ReportLateness();
    void Use();
    void EndMorningEvents();
    void FadeIntoClass();
    void SkipLesson();
    void FadeBackIn();
    void UpdatePrompt();

    bool late_report1_ = false, late_report2_ = false, moved_home_ = false;
};

}  // namespace zv
