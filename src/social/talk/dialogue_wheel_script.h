#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

class PauseScreenScript;

// The segments of each ring, from the top and clockwise.
enum class MainOption { Apologize = 1, Compliment, Gossip, Goodbye, Task, Favors };
enum class ClubOption { Daro = 1, Join, Quit, Goodbye, Activity, Unused };
enum class FavorOption { Follow = 1, GoAway, Back, Distract };
enum class LoveOption { Appearance = 1, Court, Back, Confess };

/// One ring of the dialogue wheel. Its lists are by segment, from 1.
struct WheelRing {
    Ref<Node> Root;
    Array<Ref<Node>> Segment;
    /// A segment can be chosen while its cover is clear.
    Array<Ref<Sprite>> Shadow;
    /// Entry 0 is shown while nothing is aimed at.
    Array<std::string> Text;

    int Count() const { return Segment.Size() - 1; }
    bool IsOpen(int segment) const;
    template <class Option>
    void Cover(Option option, bool covered = true) const {
        SetCover(static_cast<int>(option), covered);
    }
    void SetCover(int segment, bool covered) const;
    void UncoverAll() const;
};

/// The ring of things that she can say to the student she is talking with.
class DialogueWheelScript : public Behaviour {
public:
    WIRED(AppearanceWindowScript, AppearanceWindow);
    WIRED(ZelvireScript, Zelvire);
    WIRED(LoveManagerScript, LoveManager);
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(ReputationScript, Reputation);
    WIRED(ClockScript, Clock);
    WIRED(TaskManagerScript, TaskManager);
    WIRED(TaskWindowScript, TaskWindow);
    WIRED(Panel, Panel);
    WIRED(Sprite, TaskIcon);
    /// The student fills it while she dithers.
    WIRED(Sprite, Impatience);
    WIRED(Label, CenterLabel);
    /// A scene without a date has no court option.
    Ref<DatingMinigameScript> DatingMinigame;
    WheelRing Interaction, Favors, Club, Love;

    /// 0 for none.
    int Selected = 0;
    /// The student picked from her phone, to gossip about, distract or name.
    int Victim = 0;
    bool Show = false;
    // These pick the ring, in this order.
    bool ClubLeader = false, AskingFavor = false, Matchmaking = false;

    void Start() override;
    void Update() override;

    /// Covers what can't be said to her target student. Call it before setting `Show`.
    void HideShadows();
    /// Ends the conversation, whoever ends it.
    void End();
    void CheckTaskCompletion();

private:
    const WheelRing& ShownRing() const;
    void Aim(const WheelRing& ring);
    void Choose(const WheelRing& ring);

    Vec2 mouse_delta_;
};

}  // namespace zv
