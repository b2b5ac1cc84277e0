/*
 * Builds a figure's look in one pass through Start(). The table row fills the fields, random or
 * stored choices override them, and the later steps show pieces, put on clothes and apply colours
 * from those fields. The steps share state and depend on their order: pieces are hidden before the
 * chosen ones are shown, and hair is chosen before the face and colours that may come from it. A
 * failed read of the row ends the pass early.
 */
#include "school/looks/cosmetic_script.h"

#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/looks/pieces.h"
#include "school/looks/rainbow_script.h"
#include "school/student/student_ids.h"
#include "state/globals/club_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/ravoza_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/student_globals.h"
#include "state/globals/task_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr int kFirstFriend = 2, kBandanaOwner = 15, kRainbowEyed = 20;
// These three are indices into `MaleAccessories`; `kScrunchie` and `kRing` are indices into
// `FemaleAccessories`.
constexpr int kBandana = 1, kShinyGlasses = 2, kPiercings = 3;
constexpr int kScrunchie = 6;
constexpr int kTaskGoalReached = 2;
constexpr int kRingScheme = 2, kRingStolen = 2;
// The limit itself still passes: a reputation of -33 shows the scrunchie, -34 does not.
constexpr int kShamedBelow = -33;
constexpr int kExpressionLayer = 1;
constexpr Color kLoveSickHair{0.1f, 0.1f, 0.1f, 1};

constexpr std::pair<std::string_view, Color> kColors[] = {
    {"White", {1, 1, 1}},     {"Black", {0.5f, 0.5f, 0.5f}}, {"Red", {1, 0, 0}},  {"Yellow", {1, 1, 0}},
    {"Green", {0, 1, 0}},     {"Cyan", {0, 1, 1}},           {"Blue", {0, 0, 1}}, {"Purple", {1, 0, 1}},
    {"Orange", {1, 0.5f, 0}}, {"Brown", {0.5f, 0.25f, 0}},
};

Color RandomColor() {
    return {Random::Value(), Random::Value(), Random::Value(), 1};
}

// A figure may have no hair or facial hair renderer, so an empty one is skipped.
void Tint(const Ref<Renderer>& renderer, const Color& color) {
    if (renderer) renderer->SetTint(color);
}

bool InPortraitStudio(const Scene& scene) {
    return scene.Name() == "PortraitScene";
}

}  // namespace

// The match is exact, including case. No match is a meaningful answer: ColorHair() then treats the
// hair's own texture as its colour.
std::optional<Color> ColorNamed(std::string_view name) {
    for (const auto& [known, color] : kColors) {
        if (known == name) return color;
    }
    return std::nullopt;
}

void CosmeticScript::Start() {
    Show(RightShoe, false);
    Show(LeftShoe, false);
    ColorValue = kWhite;
    // After a failed read `Initialized` stays false, so another Start() tries the row again.
    if (!Initialized && !ReadRow()) return;
    // Before the preparation, because PrepareGirl() scales the hair locks by the volume drawn
    // here. `Randomize` stays set, so a repeated Start() draws a new look.
    if (Randomize) PickRandomLook();
    Male ? PrepareBoy() : PrepareGirl();
    ChooseStaffBody();
    // Clears the pieces of an earlier pass. PrepareBoy() may already have shown `GaloAccessories`,
    // which survive because Pieces() does not list them.
    for (const Array<Ref<Node>>* list : Pieces()) ShowAll(*list, false);
    // Has to stand between its neighbours: eyewear shown any earlier would be hidden again, and
    // the hairstyle set here is read by the next step.
    ApplyChosenLooks();
    ShowHairAndBody();
    ShowAccessories();
    if (!Male) PutOnStockings();
    ColorEyes();
    ColorHair();
    // Needs the `CustomHair`, `FaceTexture` and `ColorValue` that ColorHair() has just settled.
    FinishColors();
    ApplySpecialCases();
    TaskCheck();
    // Tests which accessories are active, so it must follow the steps that show and hide them.
    CrushCheck();
    // WearFemaleUniform() gave a kidnapped girl `UniformTexture`; this replaces it with
    // `CasualTexture`.
    if (Kidnapped) WearIndoorShoes();
}

bool CosmeticScript::ReadRow() {
    if (!JSON) JSON = GetScene().FindFirst<JsonScript>();
    if (!JSON->Students.HasIndex(StudentID)) return false;  // The damaged table has been reported.
    // Zelvire's row is not used for her look, but her id must still lie inside the table.
    StudentJson& row = JSON->Students[StudentID];
    if (!Zelvire && !row.Success) {
        LogError("Student {} has no row in {}.", StudentID, StudentJson::FilePath);
        return false;
    }
    const std::optional<int> accessory = ParseInt(row.Accessory), hairstyle = ParseInt(row.Hairstyle);
    if (!Zelvire && (!accessory || !hairstyle)) {
        LogError("Student {}: 'Hairstyle' and 'Accessory' must be whole numbers.", StudentID);
        return false;
    }
    // Both optionals may be dereferenced here, because a row with an unreadable number has already
    // returned.
    Accessory = Zelvire ? 0 : *accessory;
    Hairstyle = Zelvire ? 1 : *hairstyle;
    Stockings = OriginalStockings = Zelvire ? "Black" : row.Stockings;
    HairVolume = Zelvire ? 1 : row.HairVolume;
    HairColor = Zelvire ? "White" : row.Color;
    EyeColor = Zelvire ? "Black" : row.Eyes;
    Club = Zelvire ? ClubType::None : row.Club;
    EyeType = Zelvire ? "" : row.EyeType;
    Initialized = true;

    SkinColor = Zelvire ? 0 : Numbered(Stock->Complexions, StudentID);
    FaceTexture = DefaultFaceTexture = FaceTextures[SkinColor];
    const auto type = std::ranges::find(kEyeTypes, EyeType);
    // The position in `kEyeTypes` is the index into `Faces`: "Gentle" is entry 2 and takes
    // Faces[2]. A type that is not listed keeps the present mesh.
    if (type != std::end(kEyeTypes)) FaceRenderer->SetMesh(Stock->Faces[type - kEyeTypes]);

    if (row.Name == "Random" && !Zelvire) {
        Randomize = true;
        DrawName(row);
    }
    return true;
}

// Clearing `Teacher` and the club makes ChooseStaffBody() return at once, so a random figure is
// dressed as a student. A boy's face needs no choice here, since WearMaleUniform() picks it by
// `SkinColor`.
void CosmeticScript::PickRandomLook() {
    Teacher = false;
    HairVolume = Random::Range(0.5f, 2.0f);
    Accessory = 0;
    Club = ClubType::None;
    if (Male) SkinColor = Random::Range(0, SkinTextures.Size());
    Hairstyle = Random::Range(1, (Male ? MaleHair : FemaleHair).Size());
}

bool CosmeticScript::IsCustomSuitor() const {
    return StudentID == kSuitorID && StudentGlobals::CustomSuitor;
}

void CosmeticScript::PrepareBoy() {
    ShowAll(GaloAccessories, IsCustomSuitor() && StudentGlobals::CustomSuitorJewelry > 0);
    if (Club == ClubType::Occult) PlayExpression("sadFace_00");
    if (!IsCustomSuitor()) return;
    // Zero means that nothing was chosen: a stored 3 replaces the row's hairstyle, a stored 0
    // keeps it. The accessory and the blonde hair below follow the same rule.
    if (StudentGlobals::CustomSuitorHair > 0) Hairstyle = StudentGlobals::CustomSuitorHair;
    if (StudentGlobals::CustomSuitorAccessory > 0) {
        Accessory = StudentGlobals::CustomSuitorAccessory;
        if (Accessory == kBandana)
            MaleAccessories[kBandana]->SetLocalScale({1.02f, MaleAccessories[kBandana]->LocalScale().y, 1.062f});
    }
    if (StudentGlobals::CustomSuitorBlonde > 0) HairColor = "Yellow";
}

void CosmeticScript::PrepareGirl() {
    RightHairLock->SetLocalScale(HairVolume);
    LeftHairLock->SetLocalScale(HairVolume);
    if (StudentID == kSmokerID && !Kidnapped && InPortraitStudio(GetScene())) {
        GetAnimation().Play("f02_socialCameraPose_00");
        GetNode().Translate({0, 0.05f, 0}, Space::World);
    }
}

// A man on the staff is marked as a teacher but keeps his mesh, and ShowHairAndBody() tests `Male`
// first and gives him a boys' uniform.
void CosmeticScript::ChooseStaffBody() {
    if (Club != ClubType::Nurse && Club != ClubType::GymTeacher && Club != ClubType::Teacher) return;
    Teacher = true;
    if (Male) return;
    MyRenderer->SetMesh(Club == ClubType::Nurse     ? Stock->NurseMesh
                        : Club == ClubType::Teacher ? Stock->TeacherMesh
                                                    : Stock->CoachMesh);
    // A replaced gym teacher keeps her ordinary face and visible eyes, which FinishColors() then
    // tints in the stored colour.
    if (Club != ClubType::GymTeacher || StudentGlobals::GetStudentReplaced(StudentID)) return;
    PlayExpression("f02_smile_00");
    // The smiling face has its eyes shut, so the separate eyes must not show.
    RightEyeRenderer->GetNode().SetActive(false);
    LeftEyeRenderer->GetNode().SetActive(false);
    FaceRenderer->SetMesh(Stock->SmilingFace);
}

void CosmeticScript::ApplyChosenLooks() {
    if (IsCustomSuitor()) Show(Numbered(Eyewear, StudentGlobals::CustomSuitorEyewear));
    if (StudentID != kRavozaID || Zelvire || !RavozaGlobals::CustomRavoza) return;
    Show(Numbered(Eyewear, RavozaGlobals::RavozaEyeWear));
    FacialHairstyle = RavozaGlobals::RavozaFacialHair;
    // The colour names go through ColorEyes() and ColorHair() later, just like those of a table
    // row.
    HairColor = RavozaGlobals::RavozaHairColor;
    EyeColor = RavozaGlobals::RavozaEyeColor;
    Hairstyle = RavozaGlobals::RavozaHairStyle;
}

void CosmeticScript::ShowHairAndBody() {
    const auto wear = [](const Array<Ref<Renderer>>& styles, int number, Ref<Renderer>& worn) {
        // An unknown number keeps what was worn before.
        if (styles.HasIndex(number)) worn = styles[number];
        // Also done for a style that was kept, since Start() may have hidden it.
        if (worn) worn->GetNode().SetActive(true);
    };
    // Hair comes before the uniform, because WearMaleUniform() may take the face texture from
    // `HairRenderer`.
    wear(Male ? MaleHairRenderers : Teacher ? TeacherHairRenderers : FemaleHairRenderers, Hairstyle, HairRenderer);
    if (Male) {
        wear(FacialHairRenderers, FacialHairstyle, FacialHairRenderer);
        SetMaleUniform();
    } else if (Teacher) {
        DressStaff();
    } else {
        SetFemaleUniform();
    }
}

void CosmeticScript::ShowAccessories() {
    Show(Numbered(Male ? MaleAccessories : Teacher ? TeacherAccessories : FemaleAccessories, Accessory));
    // Depends on the order of `ClubType`: clubs after Gardening have no accessory here. The club's
    // value is also the index into `ClubAccessories`.
    if (Club <= ClubType::Gardening && !ClubGlobals::GetClubClosed(Club) && StudentID != kOccultLeaderID) {
        Show(Numbered(ClubAccessories, static_cast<int>(Club)));
    }
}

void CosmeticScript::ColorEyes() {
    if (Randomize) {
        TintEyes(RandomColor());
    } else if (const std::optional<Color> color = ColorNamed(EyeColor)) {
        TintEyes(CorrectColor = *color);
    }
}

void CosmeticScript::ColorHair() {
    // Returns before `ColorValue` is set, so it keeps the white from Start(), and FinishColors()
    // gives that to the facial hair.
    if (Randomize) return Tint(HairRenderer, RandomColor());

    const std::optional<Color> named = ColorNamed(HairColor);
    ColorValue = named.value_or(kBlack);
    if (!named && HairRenderer) {
        // Hair without a named colour brings its own texture, which the eyes share at once and the
        // face gets in FinishColors().
        FaceTexture = HairRenderer->GetMaterial().MainTexture;
        TextureEyes(FaceTexture);
        CustomHair = true;
    }
    // The dark tint replaces the hair's colour but not `ColorValue`. With "Purple" and hairstyle 4
    // the hair becomes {0.1, 0.1, 0.1}, while the scrunchie is still tinted {1, 0, 1}.
    if (GameGlobals::LoveSick && (CustomHair || Hairstyle > 0)) {
        Tint(HairRenderer, kLoveSickHair);
    } else if (!CustomHair && Hairstyle > 0) {
        Tint(HairRenderer, ColorValue);
    }
    if (!Male) Tint(FemaleAccessories[kScrunchie]->Get<Renderer>(), ColorValue);
}

void CosmeticScript::FinishColors() {
    if (Teacher && StudentGlobals::GetStudentReplaced(StudentID)) {
        Tint(HairRenderer, StudentGlobals::GetStudentColor(StudentID));
        TintEyes(StudentGlobals::GetStudentEyeColor(StudentID));
    } else if (!Teacher && CustomHair) {
        // The uniform has already put a face on, so the custom one is written over it. `FaceID` is
        // valid here because WearMaleUniform() set it for the boy's present uniform.
        MyRenderer->GetMaterial(Male ? FaceID : 2).MainTexture = FaceTexture;
    }
    if (!Male) return;
    if (Accessory == kShinyGlasses) ShowAll({RightIrisLight, LeftIrisLight}, false);
    if (InPortraitStudio(GetScene())) Character->SetLocalScale(0.93f);
    Tint(FacialHairRenderer, ColorValue);
}

void CosmeticScript::ApplySpecialCases() {
    if (StudentID >= kFirstFriend && StudentID <= kVivedaID &&
        StudentGlobals::GetStudentReputation(kVivedaID) >= kShamedBelow) {
        Show(Numbered(FemaleAccessories, kScrunchie));
    }
    // Portraits are taken at the origin.
    if (StudentID == kRainbowEyed && GetNode().Position() != kZero) {
        TextureEyes(DefaultFaceTexture);
        for (const Renderer* eye : {RightEyeRenderer.Get(), LeftEyeRenderer.Get()}) {
            if (const auto rainbow = eye->GetNode().Get<RainbowScript>()) rainbow->SetEnabled(true);
        }
    }
    if (StudentID == kRingOwnerID && SchemeGlobals::GetSchemeStage(kRingScheme) == kRingStolen)
        Show(Numbered(FemaleAccessories, kRing), false);
    ApplyGiantMode();
    if (HomeScene) {
        // Time 9 with speed 0 holds the idle clip still in one pose.
        ClipState& idle = GetAnimation()["idle_00"];
        idle.Time = 9;
        idle.Speed = 0;
    }
}

void CosmeticScript::TaskCheck() {
    if (StudentID != kRinakaID && StudentID != kBandanaOwner) return;
    // A status up to 2 goes on to the changes below; from 3 on, the charm and the bandana stay as
    // the earlier steps left them.
    if (TaskGlobals::GetTaskStatus(StudentID) > kTaskGoalReached) return;
    if (StudentID == kRinakaID) Show(Charm);
    if (StudentID == kBandanaOwner && !TakingPortrait) Show(Numbered(MaleAccessories, kBandana), false);
}

void CosmeticScript::CrushCheck() {
    // The flag keeps a repeated Start() from adding the same boy again. It is set below even for a
    // girl or a portrait, so the first call settles the matter.
    if (Male && !CrushChecked && !TakingPortrait) {
        if (HairColor == "Purple") AddLoveTarget();
        for (const int accessory : {kShinyGlasses, kPiercings}) {
            // Goes by what is visible, not by `Accessory`, so a bandana or other piece does not
            // count. A boy with purple hair and piercings is added twice.
            if (MaleAccessories[accessory]->IsActiveSelf()) AddLoveTarget();
        }
    }
    CrushChecked = true;
}

// Removes the listed pieces that are hidden now, so call it once the look is settled: a later
// Start() could not bring them back.
void CosmeticScript::DestroyUnneccessaryObjects() {
    for (const Array<Ref<Node>>* list : Pieces()) {
        for (const Ref<Node>& piece : *list) {
            if (piece && !piece->IsActiveSelf()) piece->Destroy();
        }
    }
}

// Shared by Start(), which hides these lists, and DestroyUnneccessaryObjects(), which prunes them.
// A list added here gets both treatments, and the array size in the return type must grow with it.
std::array<Array<Ref<Node>>*, 11> CosmeticScript::Pieces() {
    return {&FemaleAccessories, &MaleAccessories, &ClubAccessories, &TeacherAccessories, &TeacherHair,  &FemaleHair,
            &MaleHair,          &FacialHair,      &Eyewear,         &RightStockings,     &LeftStockings};
}

void CosmeticScript::TintEyes(const Color& color) {
    RightEyeRenderer->SetTint(color);
    LeftEyeRenderer->SetTint(color);
}

void CosmeticScript::TextureEyes(const TexturePtr& texture) {
    RightEyeRenderer->GetMaterial().MainTexture = LeftEyeRenderer->GetMaterial().MainTexture = texture;
}

Animation& CosmeticScript::GetAnimation() const {
    return *Character->Get<Animation>();
}

void CosmeticScript::PlayExpression(std::string_view clip) {
    GetAnimation().Overlay(clip, kExpressionLayer, 1);
}

}  // namespace zv
