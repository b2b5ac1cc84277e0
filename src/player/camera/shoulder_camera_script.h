#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class OrbitCamera;

/// The staged shots of the main camera. Start one by setting its flag, and usually by switching the orbit camera off.
class ShoulderCameraScript : public Behaviour {
public:
    /// After everything that it films has moved.
    static constexpr int kOrder = 1000;

    WIRED(ZelvireScript, Zelvire);
    WIRED(OrbitCamera, OrbitCamera);
    WIRED(PortalScript, Portal);
    WIRED(AudioSource, MyAudio);
    /// Activating it starts the game-over screen.
    Ref<Node> HeartbrokenCamera;
    /// Who scolds.
    Ref<Node> Teacher;
    // For each shot, the point looked at and the point looked from.
    WIRED(Node, ShoulderFocus);
    WIRED(Node, ShoulderPOV);
    WIRED(Node, CameraFocus);
    WIRED(Node, CameraPOV);
    WIRED(Node, NoticedFocus);
    WIRED(Node, NoticedPOV);
    WIRED(Node, StruggleFocus);
    WIRED(Node, StrugglePOV);
    WIRED(Node, Focus);
    /// Where the orbit camera left off.
    Vec3 LastPosition{0};
    Vec3 LossFocus{0}, LossPOV{0};

    // The shots. Each hides those after it.
    /// Whom she talks to when that is no student.
    Ref<Node> Partner;
    bool OverShoulder = false, AimingCamera = false, Noticed = false, Scolding = false, Counter = false;
    bool Struggle = false, LookDown = false, Summoning = false;

    bool Spoken = false;
    AudioClip StruggleLose, Slam;
    /// Of the point looked at, above the feet of the student she talks to.
    float Height = 1.3f;
    float NoticedHeight = 0, NoticedTimer = 0, NoticedSpeed = 0, PullBackTimer = 0, Timer = 0;
    int NoticedLimit = 0;
    int Phase = 1;

    void LateUpdate() override;

private:
    void FilmConversation();
    void FilmScolding();
    void FilmStruggle();
    void FilmSummoning();
    void GlideBack();

    // ending_shots.cpp
    void FilmNoticed();
    void BeginNoticed();
    void FilmNoticer();
    void FilmHerFright();
    void FilmCounter();
    void PlayCounterCues();
    void FilmLostStruggle();
    void FilmKnockedDown();
    void FilmPinnedDown();
    void ShowGameOver();
    void EndGame();

    /// Glides towards `point` and looks at `focus`, without letting a wall come between the camera and `subject`.
    void Film(const Vec3& point, float rate, const Node& focus, const Node& subject);
    void KeepInSightOf(const Node& subject);
    /// Puts `NoticedPOV` a metre in front of that face, and returns the face's place.
    Vec3 FrameFace(const Node& person, float height);
    Vec3 PointAhead() const;
};

}  // namespace zv
