#pragma once

#include <memory>

#include "engine/physics/layer_mask.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "school/layers.h"
#include "social/fwd.h"

namespace zv {

class PauseScreenScript;
class StudentDaroScript;

// What the camera's rays meet.
inline constexpr LayerMask OnlyPhotography = MaskOf(kSceneryLayer, kPhotographLayer);
inline constexpr LayerMask OnlyCharacters = MaskOf(kSceneryLayer, kStudentLayer);
inline constexpr LayerMask OnlyRagdolls = MaskOf(kSceneryLayer, kBodyLayer);
inline constexpr LayerMask OnlyBlood = MaskOf(kSceneryLayer, kBloodLayer);

/// Her phone's camera: watches what she aims at, takes the photograph, and lets her save it or send it to the broker.
class ShutterScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(StudentManagerScript, StudentManager);
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(StudentDaroScript, StudentDaro);
    WIRED(PromptBarScript, PromptBar);
    WIRED(Camera, SmartphoneCamera);
    std::shared_ptr<Texture> SmartphoneScreen;
    /// The blades, whose pictures are "Shutter1" to "Shutter8".
    WIRED(Sprite, Sprite);
    WIRED(Node, ErrorWindow);
    WIRED(Node, TextMessages);
    /// The template of a reply.
    WIRED(Node, Message);
    /// Switched off for the frame that is saved.
    WIRED(Camera, UICamera);
    /// The hints that show while she aims.
    WIRED(Node, CameraButtons);
    /// The four classes of photograph. A hidden cross means that this one is of that class.
    WIRED(Node, PhotoIcons);
    WIRED(Node, ViolenceX);
    WIRED(Node, DiaryX);
    WIRED(Node, RavozaX);
    WIRED(Node, DaroX);

    Ref<Node> NewMessage;
    /// Hears of each photograph of the kitten.
    WIRED(TaskManagerScript, TaskManager);
    /// Who is in the last photograph, and whose face is under the aim.
    Ref<StudentScript> Student, FaceStudent;
    /// The id of the latter, or 0.
    int TargetStudent = 0;
    int NemesisShots = 0, Frame = 0, Slot = 0;
    float ReactionDistance = 0, PenaltyTimer = 0, Timer = 0, currentPercent = 0;
    bool Snapping = false, Close = false, TookPhoto = false, DisplayError = false, MissionMode = false;
    bool KittenShot = false, Disguise = false, Nemesis = false, NotFace = false, Satchel = false;

    void Snap();
    /// Classifies the photograph by what is at its very centre.
    void CheckPhoto();
    /// Shows the broker's reply, and takes her payment.
    void SpawnMessage();
    void ResumeGameplay();

    void Start() override;
    void Update() override;

private:
    void UpdateBlades();
    void BeginReview();
    void ShowPlayScreen(bool shown);
    void WatchAim();
    void WatchFace(StudentScript& student);
    void UpdateReview();
    void Save();
    void FinishSaving();
    void Send();
    bool was_aiming_ = false;
};

}  // namespace zv
