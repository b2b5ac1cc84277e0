// Changing clothes, and getting them wet.

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/looks/rigged_accessory_attacher.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "school/student/student_wardrobe.h"
#include "school/student/suspicion.h"
#include "school/student/wearing.h"

namespace zv {
namespace {

constexpr float kAccidentRepLoss = 10;
constexpr Color kGasColor{1, 1, 0, 1};
constexpr Color kWaterColor{0, 1, 1, 1};

void WearSatchel(const StudentScript& student, bool worn) {
    student.SatchelCollider->GetNode().SetActive(worn);
    student.DiaryCollider->SetEnabled(worn);
}

// The armband is refitted for the leader's club attire, so this must run after ClubAttire has
// changed.
void FitArmband(const StudentScript& student) {
    if (student.StudentID != kMartialArtsLeaderID) return;
    student.Armband->SetLocalScale(student.ClubAttire ? 1.3f : 1.2f).SetLocalZ(student.ClubAttire ? 0.01f : 0.012f);
}

// Gas hides blood, and blood hides water. The projector and the emitters choose in the same order,
// so stain and drips match.
void ShowLiquid(const StudentScript& student) {
    const StudentWardrobe& wardrobe = *student.Wardrobe;
    student.LiquidProjector->SetEnabled(true);
    student.LiquidProjector->MainTexture = student.Gas      ? wardrobe.GasTexture
                                           : student.Bloody ? wardrobe.BloodTexture
                                                            : wardrobe.WaterTexture;
    for (const Ref<ParticleSystem>& emitter : student.LiquidEmitters) {
        emitter->StartColor = student.Gas ? kGasColor : student.Bloody ? kRed : kWaterColor;
        emitter->GetNode().SetActive(true);
    }
}

void BlameHerForAccident(StudentScript& student) {
    student.Witnessed = StudentWitnessType::Accident;
    student.Witness = true;
    // The loss must be in place before ChargeReputation is called.
    student.RepLoss = kAccidentRepLoss;
    ChargeReputation(student);
}

}  // namespace

// Face and hands take the skin texture and every other slot the outfit's. With FaceSlot 2 and
// HandsSlot 0 on a body of three materials, only slot 1 shows cloth.
void Wear(const StudentScript& student, const StudentOutfit& outfit) {
    Renderer& body = *student.MyRenderer;
    const CosmeticScript& looks = *student.Cosmetic;
    const TexturePtr skin = student.Male ? Numbered(looks.FaceTextures, looks.SkinColor) : looks.FaceTexture;
    body.SetMesh(outfit.Mesh);
    for (int slot = 0; slot < body.Materials.Size(); ++slot) {
        body.Materials[slot].MainTexture = slot == outfit.FaceSlot || slot == outfit.HandsSlot ? skin : outfit.Texture;
        // Drops whatever an earlier look had blended in.
        body.Materials[slot].BlendAmount = 0;
    }
}

void StudentScript::ChangeSchoolwear() {
    // Steam is hidden first because Robe may turn it on again.
    ShowAll(WashSteam, false);
    if (Schoolwear == SchoolwearType::Robe) {
        Robe();
    } else if (Schoolwear == SchoolwearType::Uniform) {
        Male ? Cosmetic->SetMaleUniform() : Cosmetic->SetFemaleUniform();
        WearSatchel(*this, true);
    } else {
        Wear(*this, Schoolwear == SchoolwearType::Swimsuit ? Wardrobe->SchoolSwimsuit : Wardrobe->GymUniform);
    }
    if (Male) return;
    // Stockings go with the uniform only. OriginalStockings is left untouched, so they come back
    // with the next change into it.
    Cosmetic->Stockings = Schoolwear == SchoolwearType::Uniform ? Cosmetic->OriginalStockings : "";
    Cosmetic->PutOnStockings();
}

// Each call switches between the two. Leaving club attire puts on whatever Schoolwear says;
// joining it changes the clothes only for martial arts, while other clubs just flip the flag.
void StudentScript::ChangeClubwear() {
    ClubAttire = !ClubAttire;
    if (!ClubAttire) {
        ChangeSchoolwear();
    } else if (Club == ClubType::MartialArts) {
        Wear(*this, Wardrobe->JudoGi);
        WearSatchel(*this, false);
    }
    FitArmband(*this);
}

void StudentScript::Robe() {
    WearSatchel(*this, false);
    Wear(*this, Wardrobe->Robe);
    if (!AoT) ShowAll(WashSteam, true);
}

void StudentScript::RemoveShoes() {
    if (ClubAttire) return;
    if (Schoolwear == SchoolwearType::GymWear) {
        // A copy, so that the texture set on it doesn't alter the gym uniform in the wardrobe.
        StudentOutfit in_socks = Wardrobe->GymUniform;
        in_socks.Texture = Wardrobe->GymSocksTexture;
        Wear(*this, in_socks);
    } else if (Schoolwear == SchoolwearType::Uniform) {
        Cosmetic->WearOnFeet(Cosmetic->SocksTexture);
    }
}

void StudentScript::AttachRiggedAccessory() {
    if (!RiggedAccessory) return;
    // Set before the accessory is activated at the end, so the attacher already has its ID when it
    // comes to life.
    RiggedAccessory->Get<RiggedAccessoryAttacher>()->ID = StudentID;
    if (Cosmetic->Accessory > 0) Show(Numbered(Cosmetic->FemaleAccessories, Cosmetic->Accessory), false);
    // For these two the accessory is a whole outfit, which takes the place of the one she wears.
    if (StudentID == kOccultLeaderID || Cosmetic->EyeType == "Gentle") MyRenderer->SetMesh(nullptr);
    RiggedAccessory->SetActive(true);
}

// Gas and Bloody must be set beforehand, since they decide the colour of the liquid and the later
// complaints.
void StudentScript::GetWet() {
    ShowLiquid(*this);
    // A slave is hers already, so sees no accident; it gets wet all the same.
    if (!Slave && Facet<ZelvireActions>(Zelvire).Tripping && !Facet<ZelvireHands>(Zelvire).Mask)
        BlameHerForAccident(*this);

    CharacterAnimation->CrossFade(SplashedAnim).Speed = 1;
    Say(SplashSubtitleType(), 0, 1);
    SpeechLines->Stop();
    Hearts->Stop();
    StopMeeting();
    StopMover();
    SplashTimer = 0;
    // Both sequences start over, so a second splash in the middle of a bath sends the student
    // through all of it again.
    SplashPhase = BathePhase = 1;
    ForgetRadio();
    DropInvestigation(*this);

    if (std::exchange(Distracting, false)) {
        ReleaseDistractionTarget(*this);
        CanTalk = true;
    }
    Distracted = Routine = false;
    // Must precede SpawnAlarmDisc, which reads Splashed to mark the disc as shocking and without a
    // scream.
    Splashed = Wet = true;
    StopFollowing();
    SpawnAlarmDisc();
}

// Stops only the dripping. The projected stain and the Wet flag are left to the callers.
void StudentScript::UnWet() {
    for (const Ref<ParticleSystem>& emitter : LiquidEmitters) emitter->GetNode().SetActive(false);
}

// Used for both trips to the locker, after the splash and after the bath. Distracted is cleared
// because Wash sets it for the slow bath.
void StudentScript::GoChange() {
    HeadFor(StudentManager->ChangeSpot);
    StartMover();
    Distracted = false;
}

}  // namespace zv
