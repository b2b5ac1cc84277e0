#pragma once

#include "engine/animation/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "home/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The student tied up in the basement: she is dressed as herself, follows her captor with her eyes, twitches as her
/// mind frays, and hangs her head once it has gone.
class HomePrisonerChanScript : public Behaviour {
public:
    /// Before the hub, which hides her if she is gone.
    static constexpr int kOrder = -1;

    WIRED(HomeZelvireDetectorScript, ZelvireDetector);
    WIRED(HomeCameraScript, HomeCamera);
    WIRED(CosmeticScript, Cosmetic);
    WIRED(Node, HomeZelvire);
    WIRED(Node, TwintailR);
    WIRED(Node, TwintailL);
    WIRED(Node, Neck);
    WIRED(Node, RightMindbrokenEye);
    WIRED(Node, LeftMindbrokenEye);
    /// What the broken-mind eyes cover: the irises and their lights.
    Array<Ref<Node>> BrightEyes;
    Array<Ref<Node>> AnkleRopes;
    WIRED(Node, Blindfold);
    WIRED(Animation, Character);
    WIRED(Node, Tripod);
    /// The twin tails' swing: watched through the menu, watching her, menu open and her away, alone, and under
    /// pressure.
    float HairRot1 = 0, HairRot2 = 0, HairRot3 = 0, HairRot4 = 0, HairRot5 = 0;

    float HairRotation = 0, TwitchTimer = 0, NextTwitch = 0, Sanity = 0;
    Vec3 Twitch{};
    Quat LastRotation = kNoRotation;
    /// Set while the video camera records her, so that she looks into its lens.
    bool LookAhead = false;
    bool Tortured = false;
    int StudentID = 0;

    /// Reads her stored sanity; a broken mind shows in her eyes.
    void UpdateSanity();

    void Start() override;
    void LateUpdate() override;

private:
    void FollowCaptor();
    void TurnNeck(const Vec3& towards);
    void SetTwintails();
    void TwitchNeck();
};

}  // namespace zv
