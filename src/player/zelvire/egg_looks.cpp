// The hidden looks: each swaps her body and its textures, shows its pieces and sets the flags that its powers read.

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/heart_rate_monitor.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/audio_clip_player.h"
#include "school/audio/music_credit_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_identity.h"

namespace zv {
namespace {

constexpr float kSoundNear = 1, kSoundFar = 10;
constexpr float kLongLimbs = 2, kHalfFeet = 0.5f, kBigHeads = 2;
constexpr float kPunishedCutoff = 0.9f;
constexpr float kCyborgRunFactor = 2, kFalconRunFactor = 5, kFalconRunClipSpeed = 5;
constexpr int kCyborgEyewear = 6;
constexpr std::string_view kBand = "By: Halvorine";

void Show(const Ref<Node>& node, bool show = true) {
    if (node) node->SetActive(show);
}

// A start above 0 leaves the first nodes as they are, as CyborgNinja() does with part 0.
void ShowEach(const Array<Ref<Node>>& nodes, int from = 0) {
    for (int i = from; i < nodes.Size(); ++i) Show(nodes[i]);
}

}  // namespace

// A null mesh or texture means keep what she wears. Which slot takes the face depends on the mesh:
// with Uniforms[1] it is slot 2, with CostumeMesh slot 0, so textures must be ordered for the mesh
// they go with.
void ZelvireScript::Dress(const MeshPtr& mesh, const TexturePtr& slot0, const TexturePtr& slot1,
                          const TexturePtr& slot2) {
    if (mesh) MyRenderer->SetMesh(mesh);
    const TexturePtr* slots[] = {&slot0, &slot1, &slot2};
    for (int slot = 0; slot < 3; ++slot) {
        if (*slots[slot]) MyRenderer->GetMaterial(slot).MainTexture = *slots[slot];
    }
}

void ZelvireScript::CloseEggMenu() {
    Show(EasterEggMenu, false);
}

void ZelvireScript::SetHair(int hairstyle) {
    Hairstyle = hairstyle;
    UpdateHair();
}

// An empty name keeps the present clip. The Original clips are left alone, so a look that should
// replace those as well sets them itself, as GenderSwap() does.
void ZelvireScript::SetMoves(std::string_view idle, std::string_view walk, std::string_view run) {
    if (!idle.empty()) IdleAnim = idle;
    if (!walk.empty()) WalkAnim = walk;
    if (!run.empty()) RunAnim = run;
}

void ZelvireScript::Credit(std::string_view title) {
    MusicCredit->SongLabel->Text = fmt::format("Now Playing: {}", title);
    MusicCredit->BandLabel->Text = kBand;
    MusicCredit->Panel->SetEnabled(true);
    MusicCredit->Slide = true;
}

// Reads PunishedTextures 0 and 1 unchecked; EggLookReady() makes sure of them for the menu.
void ZelvireScript::Punish() {
    CloseEggMenu();
    Egg = true;
    Show(PunishedAccessories);
    Show(PunishedScarf);
    // The P that picks this look has also stepped the eyewear this frame, so a patch may just have
    // come on.
    Show(EyepatchL, false);
    Show(EyepatchR, false);
    ShowEach(PunishedArm);
    Dress(PunishedMesh, PunishedTextures[1], PunishedTextures[1], PunishedTextures[0]);
    Material& sleeve = MyRenderer->GetMaterial(1);
    sleeve.Shader = Shader::ToonCutoff;
    sleeve.Cutoff = kPunishedCutoff;
    // The outline follows a change of material by itself.
}

void ZelvireScript::Slend() {
    Environment::Of(GetNode().GetScene()).Skybox = SlenderSkybox;
    SelectGrayscale->Desaturation = 0.5f;
    SelectGrayscale->SetEnabled(true);
    CloseEggMenu();
    Slender = true;
    Egg = true;
    SetHair(0);
    // A node stays unseen while its parent is inactive, so the parent is switched on as well.
    if (SlenderHair[0]->Parent()) SlenderHair[0]->Parent()->SetActive(true);
    ShowEach(SlenderHair);
    RightZelvireEye->GetNode().SetActive(false);
    LeftZelvireEye->GetNode().SetActive(false);
    // Her shins grow to twice their length, so she stands that much higher.
    Character->SetLocalY(-Foot[0]->LocalPosition().y);
    Dress(Uniforms[1], SlenderUniform, SlenderUniform, SlenderSkin);
    SetSanity(0);
}

// Turns the Slender and DK flags into bone scales. The scales are set outright, never multiplied,
// so repeated calls do not add up.
void ZelvireScript::ScaleForLooks() {
    if (Slender) {
        for (const Ref<Node>& leg : Leg) leg->SetLocalScale({1, kLongLimbs, 1});
        // Half height undoes the stretch that the feet inherit from the legs: 2 times 0.5 is 1.
        for (const Ref<Node>& foot : Foot) foot->SetLocalScale({1, kHalfFeet, 1});
        for (const Ref<Node>& arm : Arm) arm->SetLocalScale({kLongLimbs, 1, 1});
    }
    if (DK) {
        // Comes after the Slender block, so with both flags set the arms end up twice as large in
        // every direction, not only in length.
        for (const Ref<Node>& arm : Arm) arm->SetLocalScale(kBigHeads);
        Head->SetLocalScale(kBigHeads);
    }
}

void ZelvireScript::Sukeban() {
    IdleAnim = "f02_idle_00";
    Show(SukebanAccessories);
    Dress(Uniforms[1], SukebanUniform, SukebanBandages, FaceTexture);
    CloseEggMenu();
    Egg = true;
}

void ZelvireScript::Cirno() {
    Dress(Uniforms[3], CirnoUniform, CirnoUniform, CirnoFace);
    Show(CirnoWings);
    Show(CirnoHair);
    SetMoves("f02_cirnoIdle_00", "f02_cirnoWalk_00", "f02_cirnoRun_00");
    CloseEggMenu();
    // The stance and Uncrouch() go together, as in UpdateNearness(); setting one alone would leave
    // the other half of a crouch behind.
    Stance.SetCurrent(StanceType::Standing);
    Uncrouch();
    Egg = true;
    SetHair(0);
}

void ZelvireScript::Hate() {
    Dress(Uniforms[1], HatefulUniform, HatefulUniform, FaceTexture);
    Environment::Of(GetNode().GetScene()).Skybox = HatefulSkybox;
    SelectGrayscale->Desaturation = 1;
    HeartRate->GetNode().SetActive(false);
    SetSanity(0);
    // The H that picks this look has already stepped the hairstyle in this frame; the fixed number
    // replaces that.
    SetHair(15);
    CloseEggMenu();
    Egg = true;
}

void ZelvireScript::AttackOnTitan() {
    Credit("Giants at Dawn");
    CloseEggMenu();
    Egg = true;
    Dress(Uniforms[1], TitanTexture, TitanTexture, FaceTexture);
    // The outline follows a change of material by itself.
}

void ZelvireScript::GaloSengen() {
    IdleAnim = "f02_gruntIdle_00";
    CloseEggMenu();
    Egg = true;
    ShowEach(GaloAccessories);
    // The uniform's own texture stays in slot 0 and only the arms and face change, so the texture
    // index has to match the mesh index.
    Dress(Uniforms[1], UniformTextures[1], GaloArms, GaloFace);
    SetHair(14);
}

void ZelvireScript::Agent() {
    Dress(Uniforms[4], AgentSuit, AgentSuit, AgentFace);
    CloseEggMenu();
    Egg = true;
    SetHair(0);
}

void ZelvireScript::Falcon() {
    Dress(SchoolSwimsuit, FalconBody, FalconBody, FalconFace);
    for (const Ref<Node>& piece : {FalconShoulderpad, FalconStud1, FalconStud2, FalconBuckle, FalconHelmet, FalconGun})
        Show(piece);
    // Speeds up whichever clip RunAnim names now, to go with the faster run below. A later change
    // of RunAnim would not carry this speed along.
    CharacterAnimation->State(RunAnim).Speed = kFalconRunClipSpeed;
    IdleAnim = "f02_falconIdle_00";
    Egg = true;
    // Multiplies the present speed, so a second call would make it 25 times the first. Egg keeps
    // the menu from offering the look again.
    RunSpeed *= kFalconRunFactor;
    SetHair(0);
}

void ZelvireScript::X() {
    Xtan = true;
    Egg = true;
    SetHair(9);
    Show(BlackEyePatch);
    Show(XSclera);
    Show(XEye);
    Schoolwear = SchoolwearType::Swimsuit;
    ChangeSchoolwear();
    // Whatever the change of clothes does to CanMove, she can move once the look is on.
    CanMove = true;
    // The null mesh keeps the body that is on by now. Coming last, these textures are not replaced
    // by the change of clothes.
    Dress(nullptr, XBody, XBody, XFace);
}

void ZelvireScript::Punch() {
    Credit("Plain and Simple");
    Dress(SchoolSwimsuit, SaitamaSuit, SaitamaSuit, FaceTexture);
    CloseEggMenu();
    Show(Barcode, false);
    Show(Cape);
    Egg = true;
    SetHair(0);
}

void ZelvireScript::BadTime() {
    Dress(Jersey, SansFace, SansTexture, SansTexture);
    MyRenderer->GetMaterial(0).BlendAmount = MyRenderer->GetMaterial(1).BlendAmount = 0;
    CloseEggMenu();
    SetMoves("f02_sansIdle_00", "f02_sansWalk_00", "f02_sansRun_00");
    StudentManager->BadTime();
    Show(Barcode, false);
    // UpdateVisionButton() reads this: holding the button now raises bones instead of starting the
    // vision.
    Sans = true;
    Egg = true;
    SetHair(0);
}

void ZelvireScript::CyborgNinja() {
    Show(EnergySword);
    SetMoves("CyborgNinja_Idle_Unarmed", "", "CyborgNinja_Run_Unarmed");
    Dress(CostumeMesh, CyborgFace, CyborgBody, CyborgBody);
    // Starts at 1, which takes in both the visor and the frame that CycleEyewear() looks for.
    ShowEach(CyborgParts, 1);
    StudentManager->ForEachStudent(1, [](StudentScript& student) { Facet<StudentIdentity>(student).Teacher = false; });
    // One past the visor's step, as if CycleEyewear() had just shown it, so the next press takes
    // the visor off and starts over.
    EyewearID = kCyborgEyewear;
    RunSpeed *= kCyborgRunFactor;
    SetHair(45);
    Egg = true;
}

void ZelvireScript::Ebola() {
    IdleAnim = "f02_ebolaIdle_00";
    Dress(Uniforms[1], EbolaUniform, EbolaUniform, EbolaFace);
    SetHair(0);
    Show(EbolaWings);
    Show(EbolaHair);
    Egg = true;
}

void ZelvireScript::Samus() {
    // The null leaves slot 2 with the texture it had.
    Dress(CostumeMesh, SamusFace, SamusBody, nullptr);
    // The ponytail has a renderer of its own, which Dress() does not reach, so it gets its texture
    // separately.
    PonytailRenderer->GetMaterial().MainTexture = SamusFace;
    Egg = true;
}

// A toggle that leaves Egg alone, so opening the menu again and pressing R turns it back. The
// students are updated at once to take up the change.
void ZelvireScript::Pose() {
    StudentManager->Pose = !StudentManager->Pose;
    StudentManager->UpdateStudents();
}

void ZelvireScript::Long() {
    // Set directly, without the null test in Dress(), so the mesh must exist; EggLookReady()
    // checks it for the menu.
    MyRenderer->SetMesh(LongUniform);
}

void ZelvireScript::HairBlades() {
    SetHair(0);
    Show(BladeHair);
    Egg = true;
}

void ZelvireScript::Tornado() {
    SetHair(0);
    SetMoves("f02_tornadoIdle_00", "f02_tornadoWalk_00", "f02_tornadoRun_00");
    Show(TornadoHair);
    Show(TornadoDress);
    Show(RiggedAccessory);
    MyRenderer->SetMesh(CostumeMesh);
    SetSanity(100);
    Dress(CostumeMesh, FaceTexture, CostumeTexture, CostumeTexture);
    Stance.SetCurrent(StanceType::Standing);
    Egg = true;
}

void ZelvireScript::GenderSwap() {
    Show(Kun);
    Show(KunHair);
    MyRenderer->SetEnabled(false);
    SetMoves("idleShort_00", "walk_00", "newSprint_00");
    // Copied after SetMoves(), so that the Originals hold the new clips and a return to them does
    // not bring back the old gait.
    OriginalIdleAnim = IdleAnim;
    OriginalWalkAnim = WalkAnim;
    OriginalRunAnim = RunAnim;
    SetHair(0);
}

void ZelvireScript::SwapMesh() {
    Dress(NewMesh, TextureToUse, NewFace, TextureToUse);
    RightZelvireEye->GetNode().SetActive(false);
    LeftZelvireEye->GetNode().SetActive(false);
}

void ZelvireScript::KON() {
    Dress(Uniforms[4], KONTexture, KONTexture, FaceTexture);
    // The outline follows a change of material by itself.
}

void ZelvireScript::Jojo() {
    // Taken before the orbit camera is switched off and the summoning begins, while the view is
    // still where the player left it.
    ShoulderCamera->LastPosition = MainCamera->GetNode().Position();
    ShoulderCamera->Summoning = true;
    OrbitCamera->SetEnabled(false);
    AudioClipPlayer::Play(SummonStand, Position(), kSoundNear, kSoundFar);
    SetMoves("f02_jojoPose_00", "f02_jojoWalk_00", "");
    CloseEggMenu();
    CanMove = false;
    Egg = true;
    CharacterAnimation->CrossFade("f02_summonStand_00");
    // All four laughs become the same clip, so whichever one is chosen sounds alike.
    Laugh1 = Laugh2 = Laugh3 = Laugh4 = ZelZel;
}

void ZelvireScript::Witch() {
    Dress(CostumeMesh, WitchFace, WitchBody, nullptr);
    PonytailRenderer->GetMaterial().MainTexture = WitchFace;
    Egg = true;
}

void ZelvireScript::MareviAI() {
    AudioClipPlayer::Play(MareviGreeting, Position(), kSoundNear, kSoundFar);
    RightZelvireEye->SetEnabled(false);
    LeftZelvireEye->SetEnabled(false);
    Show(Marevi);
    MyRenderer->SetEnabled(false);
    // Only the idle clip is new. Walk and run keep their present clips, which become the Originals
    // too.
    IdleAnim = OriginalIdleAnim = "f02_idleGirly_00";
    OriginalWalkAnim = WalkAnim;
    OriginalRunAnim = RunAnim;
    SetHair(0);
}

}  // namespace zv
