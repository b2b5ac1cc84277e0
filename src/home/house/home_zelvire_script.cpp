/*
 * Dresses the protagonist when the house loads and then moves her about in it. Start chooses
 * between the scratched disc scene and an ordinary arrival, and the active Disc node tells Update
 * which of the two is going on. Clothes appear at once from the built-in textures, and two
 * routines replace them later with the player's own pictures where these exist. CanMove is the
 * switch by which other scripts of the house stop her walking, and hair is hidden in LateUpdate.
 */
#include "home/house/home_zelvire_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_hub.h"
#include "home/house/home_video_games_script.h"
#include "state/globals/home_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/globals/zelvania_globals.h"

namespace zv {
namespace {

constexpr const char* kIdleClip = "f02_idleShort_00";
constexpr int kFaceSlot = 2;
// The order counts: UpdateHair steps through these numbers, and shows both pigtails for the range
// from kPigtails to kGiantPigtails.
enum HairNumber { kPonytail = 1, kRightPigtail, kLeftPigtail, kPigtails, kEverything, kGiantPigtails, kDrills };

/// By uniform number.
constexpr const char* kCustomUniforms[] = {
    nullptr, "CustomUniform.png", "CustomLong.png", "CustomSweater.png", "CustomBlazer.png", "CustomBlazer.png"};

void Paint(Renderer& renderer, const TexturePtr& texture) {
    for (Material& material : renderer.Materials) material.MainTexture = texture;
}

}  // namespace

bool HomeZelvireScript::IsUpstairs() const {
    return GetNode().Position().y > -5;
}

void HomeZelvireScript::Start() {
    // A start in the basement goes first. The disc scene isn't lost by it, since its flag stays
    // set for a later visit.
    if (ZelvaniaGlobals::DraculaDefeated && !HomeGlobals::StartInBasement) {
        BeginDiscScene();
    } else {
        GetNode().SetPose(kZero, kNoRotation);
        HomeGlobals::Night ? WearPajamas() : ChangeSchoolwear();
    }
    if (HomeGlobals::StartInBasement) {
        // Holds for one arrival only, so it is cleared as soon as it is used.
        HomeGlobals::StartInBasement = false;
        HomeDarkness->MoveTo(true);
    }
    Time::SetScale(1);
    // Hairstyle begins at 0, so this first step lands on the ponytail.
    UpdateHair();
}

void HomeZelvireScript::Wear(const MeshPtr& mesh, const TexturePtr& clothes) {
    MyRenderer->SetMesh(mesh);
    // Paint covers every material, the face among them, so the face has to be put back afterwards.
    Paint(*MyRenderer, clothes);
    MyRenderer->Materials[kFaceSlot].MainTexture = FaceTexture;
}

void HomeZelvireScript::ChangeSchoolwear() {
    const int chosen = StudentGlobals::FemaleUniform;
    // A number without a mesh falls back to uniform 0 instead of reading past the array.
    const int uniform = Uniforms.HasIndex(chosen) ? chosen : 0;
    Wear(Uniforms[uniform], UniformTextures[uniform]);
    StartRoutine(ApplyCustomCostume(uniform));
}

void HomeZelvireScript::WearPajamas() {
    Wear(PajamaMesh, PajamaTexture);
    StartRoutine(ApplyCustomFace());
}

// One picture a frame, so that the scene opens without a hitch.
Routine HomeZelvireScript::ApplyCustomCostume(int uniform) {
    co_await NextFrame();
    // Uniform 0 has no file, and 6 lies past the end of the table; both keep their built-in
    // texture.
    const char* file = uniform < std::ssize(kCustomUniforms) ? kCustomUniforms[uniform] : nullptr;
    // The mesh stays as it is and only the picture changes. If the file can't be loaded, nothing
    // does.
    if (const TexturePtr clothes = file ? Texture::Load(file) : nullptr) Wear(MyRenderer->GetMesh(), clothes);
    StartRoutine(ApplyCustomFace());
}

Routine HomeZelvireScript::ApplyCustomFace() {
    co_await NextFrame();
    // Kept in FaceTexture as well, so that a later Wear puts the player's face back and not the
    // built-in one.
    if (const TexturePtr face = Texture::Load("CustomFace.png"))
        MyRenderer->Materials[kFaceSlot].MainTexture = FaceTexture = face;
    co_await NextFrame();
    if (const TexturePtr hair = Texture::Load("CustomHair.png")) {
        for (Renderer* piece : {&*PonytailRenderer, &*PigtailR, &*PigtailL}) Paint(*piece, hair);
    }
    co_await NextFrame();
    if (const TexturePtr drills = Texture::Load("CustomDrills.png")) Paint(*Drills, drills);
}

void HomeZelvireScript::UpdateHair() {
    // After the drills, number 7, it goes round to the ponytail, number 1.
    Hairstyle = WrapCursor(Hairstyle + 1, kPonytail, kDrills);
    const bool both = Hairstyle >= kPigtails && Hairstyle <= kGiantPigtails;
    PigtailR->GetNode().SetActive(both || Hairstyle == kRightPigtail);
    PigtailL->GetNode().SetActive(both || Hairstyle == kLeftPigtail);
    for (const Renderer* pigtail : {&*PigtailR, &*PigtailL}) {
        pigtail->GetNode().Parent()->Parent()->SetLocalScale(Hairstyle == kGiantPigtails ? Vec3(2) : Vec3(1, 0.75f, 1));
    }
    Drills->GetNode().SetActive(Hairstyle == kDrills);
    HidePony = Hairstyle != kPonytail && Hairstyle != kEverything;
    // Undoes the shrinking done by LateUpdate. If the new style hides the ponytail too, LateUpdate
    // simply shrinks the bones again.
    for (Node* bone : {&*Ponytail, &*HairR, &*HairL}) bone->SetLocalScale(1);
}

void HomeZelvireScript::LateUpdate() {
    if (!HidePony) return;
    // Pulls the bangs in under the pigtails' holders; it is not undone when the ponytail comes back.
    PonytailRenderer->GetNode().Parent()->SetLocalScale({1, 1, 0.93f});
    // Repeated each frame, so that the bones stay tiny whatever has been written to their scale in
    // between.
    for (Node* bone : {&*Ponytail, &*HairR, &*HairL}) bone->SetLocalScale(0.0001f);
}

void HomeZelvireScript::SitAtConsole(std::string_view clip) {
    GetNode().SetPose({1, 0, 0}, Euler(0, 90, 0));
    Character->Play(clip);
}

void HomeZelvireScript::BeginDiscScene() {
    SitAtConsole("f02_discScratch_00");
    Controller->SetLocalPosition({0.09425f, 0.0095f, 0.01878f}).SetLocalEulerAngles({0, 0, -180});
    HomeCamera->HeadFor(kConsole);
    // The active disc is what sends Update to UpdateDiscScene instead of to walking or idling.
    Disc->SetActive(true);
    CanMove = false;
    WearPajamas();
}

void HomeZelvireScript::UpdateDiscScene() {
    // Waits until the screen is fully clear, so that the sound and its timer don't start behind
    // the fade.
    if (HomeDarkness->Sprite->Alpha() != 0) return;
    AudioSource& scratch = *GetNode().Get<AudioSource>();
    // The timer is still 0 just on the first pass, so the sound starts once. With a clip of 3
    // seconds, the scene ends after 4.
    if (Timer == 0) scratch.Play();
    if (!TimerPassed(Timer, scratch.Clip.Length() + 1)) return;
    // Cleared so that the next load of the house is an ordinary one. Hiding the disc ends this
    // branch of Update, and Quit lets her get up.
    ZelvaniaGlobals::DraculaDefeated = false;
    Disc->SetActive(false);
    HomeVideoGames->Quit();
}

void HomeZelvireScript::Update() {
    if (Disc->IsActiveSelf()) {
        UpdateDiscScene();
    } else if (CanMove) {
        Walk();
    } else {
        Character->CrossFade(kIdleClip);
    }
    ReadDeveloperKeys();
}

void HomeZelvireScript::Walk() {
    // Comes before the early return, so that she is pressed to the floor even while she stands
    // still.
    MyController->Move(kGravity * 0.01f);
    const float vertical = Input::Value(Axis::Vertical), horizontal = Input::Value(Axis::Horizontal);
    if (vertical == 0 && horizontal == 0) {
        Character->CrossFade(kIdleClip);
        return;
    }
    const Vec3 forward = Normalized(Flat(HomeCamera->GetNode().Forward()));
    // The second vector is the camera's right: a forward of (0, 0, 1) gives (1, 0, 0). Using the
    // flattened forward keeps her pace and heading free of the camera's tilt.
    const Vec3 direction = forward * vertical + Vec3(forward.z, 0, -forward.x) * horizontal;
    // A zero vector has no direction to look in, so her rotation is left alone then.
    if (direction != kZero) GetNode().EaseRotation(LookRotation(direction));

    const bool running = Input::Held(Button::LB);
    const float speed = running ? RunSpeed : WalkSpeed;
    Character->Stride(running ? "f02_run_00" : "f02_newWalk_00", speed);
    // She moves the way she faces, not the way the stick points, so she walks a curve while she is
    // still turning. How far the stick is tilted doesn't change her speed.
    MyController->Move(GetNode().Forward() * speed * Time::Delta());
}

void HomeZelvireScript::ReadDeveloperKeys() {
    if (Input::Pressed(Key::H)) UpdateHair();
    if (Input::Pressed(Key::K)) {
        SchoolGlobals::KidnapVictim = VictimID;
        StudentGlobals::SetStudentSanity(VictimID, 100);
        // This is the stage from which HomePrisonerChanScript shows the blindfold and tripod,
        // provided that VictimID is 32.
        SchemeGlobals::SetSchemeStage(6, 5);
        Scenes::Reload();
    }
    if (Input::Pressed(Key::Y)) {
        ZelvaniaGlobals::DraculaDefeated = true;
        Scenes::Reload();
    }
    for (int uniform = 1; uniform <= 6; ++uniform) {
        // The keys follow on from F1, so uniform 3 is F3. The reload lets Start dress her in the
        // new choice.
        if (!Input::Pressed(static_cast<Key>(static_cast<int>(Key::F1) + uniform - 1))) continue;
        StudentGlobals::MaleUniform = uniform;
        StudentGlobals::FemaleUniform = uniform;
        Scenes::Reload();
    }
}

}  // namespace zv
