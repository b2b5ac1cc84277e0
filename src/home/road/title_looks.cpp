/*
 * Gives the title screen its cute, dark and love-sick looks and moves the camera and the figures
 * in them. The cute and the dark look are the two settings of SetDarkness, each followed by its
 * own colours from Paint. The love-sick look is set once, and CreepCloser then carries it on from
 * frame to frame.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/title_menu_script.h"

namespace zv {
namespace {

constexpr const char* kPoseClip = "f02_zelvirePose_00";
constexpr const char* kFistClip = "f02_fist_00";
constexpr int kCleanLayer = 9;
constexpr int kBloodiedLayer = 14;

void SetAmbient(Scene& scene, float grey) {
    Environment::Of(scene).AmbientLight = kWhite.Shaded(grey);
}

}  // namespace

void TitleMenuScript::OnCreate() {
    // Overlaid at creation because the turn to the cute look at the start already stops and weighs
    // these clips.
    Zelvire->Overlay(kPoseClip, 1);
    Zelvire->Overlay(kFistClip, 2);
}

void TitleMenuScript::TurnCute() {
    SetDarkness(false);
    Zelvire->Stop(kFistClip);
    // These colours must have been read from the sprites before the first call, since Paint
    // overwrites the sprites.
    Paint(MediumColor, LightColor, DarkColor, kWhite);
    Subtitle->Tint = MediumColor;
    // Starts the wait for the dark look again.
    Timer = 0;
}

void TitleMenuScript::TurnDark() {
    Zelvire->Play(kFistClip);
    SetDarkness(true);
    Paint(kRed, kBlack, kBlack, kBlack);
    Subtitle->Tint = kRed;
}

void TitleMenuScript::TurnLoveSick() {
    CuteMusic->Volume = DarkMusic->Volume = 0;
    LoveSickMusic->Volume = 1;
    SetAmbient(GetScene(), 0.25f);
    Paint(kBlack, kRed, kRed, kRed);
    LoveSickLogo->SetActive(true);
    Logo->SetActive(false);
}

void TitleMenuScript::SetDarkness(bool dark) {
    const float darkness = dark ? 1 : 0;
    Zelvire->GetNode().Parent()->SetLayerOfTree(dark ? kBloodiedLayer : kCleanLayer);
    WeighPose(darkness);
    for (const auto& eye : ZelvireEye) eye->GetMaterial().Tint.a = darkness;
    ColorCorrection->SetEnabled(dark);
    // The knife also serves as the mark of the dark look: LateUpdate bends the bones only while it
    // is active.
    for (Node* node : {&*BloodProjector, &*BloodCamera, &*Knife}) node->SetActive(dark);
    CuteMusic->Volume = 1 - darkness;
    DarkMusic->Volume = darkness;
    SetAmbient(GetScene(), dark ? 0.5f : 0.75f);
    Environment& environment = Environment::Of(GetScene());
    environment.Skybox = dark ? DarkSkybox : CuteSkybox;
    environment.Fog = dark;
}

// Sets colour without alpha, because the menu tells by a label's alpha whether its entry can be
// chosen.
void TitleMenuScript::Paint(const Color& medium, const Color& light, const Color& dark, const Color& labels) {
    for (const auto& sprite : MediumSprites) sprite->SetRgb(medium);
    for (const auto& sprite : LightSprites) sprite->SetRgb(light);
    for (const auto& sprite : DarkSprites) sprite->SetRgb(dark);
    for (const auto& label : ColoredLabels) label->SetRgb(labels);
}

void TitleMenuScript::WeighPose(float weight) {
    Zelvire->State(kPoseClip).Weight = weight;
    Zelvire->State(kFistClip).Weight = weight;
}

void TitleMenuScript::CreepCloser() {
    constexpr float kFinalTilt = 22.5f;
    constexpr float kTurnsInAt = -18;
    constexpr float kNoticedAt = -17;
    Node& camera = GetNode();

    // The timer is the rate of the move, which so gathers speed for as long as the title is up.
    Timer += 0.001f * Time::Delta();
    if (camera.Position().z > kTurnsInAt) {
        // LateTimer starts from 0 here and follows Timer, so the sideways turn begins gently and
        // not at the speed that the move has already reached.
        Ease(LateTimer, Timer, 1);
        Ease(RotationY, -kFinalTilt, LateTimer);
    }
    Ease(RotationZ, kFinalTilt, Timer);
    // The goal at z -16.5 lies beyond both marks, -18 and -17. A goal short of -17 would never set
    // off the figure's turn.
    camera.EasePosition({0.33333f, 101.45f, -16.5f}, Timer);
    camera.SetEulerAngles({0, RotationY, RotationZ});

    if (Turning) {
        if (LoveSickZelvire->Finished("f02_edgyTurn_00")) LoveSickZelvire->CrossFade("f02_edgyOverShoulder_00");
    } else if (camera.Position().z > kNoticedAt) {
        LoveSickZelvire->CrossFade("f02_edgyTurn_00");
        VictimHead->SetParent(RightHand);
        // Keeps the turn from starting again and the head from being attached twice.
        Turning = true;
    }
}

// The offsets build on the pose that the frame's animation has written, and would pile up on a
// bone that no clip resets. Arm needs two entries.
void TitleMenuScript::LateUpdate() {
    if (!Knife->IsActive()) return;
    for (const auto& bone : Spine) bone->SetLocalPitch(bone->LocalEulerAngles().x + 5);
    Arm[0]->SetLocalRoll(Arm[0]->LocalEulerAngles().z - 15);
    Arm[1]->SetLocalRoll(Arm[1]->LocalEulerAngles().z + 15);
}

}  // namespace zv
