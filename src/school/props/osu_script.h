#pragma once

#include <memory>
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"

namespace zv {

/// One beat after another of the rhythm game on the gaming club's screen: a button, a closing circle, a score.
class OsuScript : public Behaviour {
public:
    // Templates, each with a picture.
    WIRED(Node, OsuButton);
    WIRED(Node, OsuCircle);
    WIRED(Node, Osu300);
    std::shared_ptr<Texture> ButtonTexture, CircleTexture;
    float StartTime = 0, Timer = 0;

    Ref<Picture> Button, Circle, New300;

    void Update() override;

private:
    Picture& Spawn(const Node& original, const Vec3& position);
    void BeginBeat();
    void CloseCircle();
};

/// Runs the rhythm game while its player sits at it. Its node is her seat. The mouse in her hand keeps its own turn,
/// which it takes only when drawn or read, so that an unseen game doesn't pose her figure every frame.
class ActivateOsuScript : public Behaviour, private PoseSource {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(Node, Music);
    WIRED(Node, Mouse);
    /// Its parent is the screen, which is shown and hidden.
    WIRED(Node, Osu);
    int PlayerID = 0;

    Ref<StudentScript> Student;
    Array<Ref<OsuScript>> OsuScripts;
    Vec3 OriginalMousePosition{}, OriginalMouseRotation{};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ActivateOsu();
    void DeactivateOsu();

private:
    void ApplyPose() override;
    void ReleaseMouse();
};

}  // namespace zv
