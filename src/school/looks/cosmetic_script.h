#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "state/tables/student_json.h"

namespace zv {

class Animation;
class JsonScript;
class LoveManagerScript;
class Mesh;
class Renderer;
class SkinnedMeshRenderer;
class StudentManagerScript;
class StudentScript;
class Texture;
using MeshPtr = std::shared_ptr<const Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

/// Body textures by uniform number: in indoor shoes, in outdoor shoes and in socks.
struct UniformTextureSet {
    Array<TexturePtr> UniformTextures, CasualTextures, SocksTextures;
};

/// The meshes and textures that every copy of a figure chooses from.
struct CosmeticStock {
    UniformTextureSet Uniforms, GanguroUniforms, OccultUniforms;
    MeshPtr TeacherMesh, CoachMesh, NurseMesh;
    TexturePtr TeacherBodyTexture, CoachBodyTexture, CoachPaleBodyTexture, CoachFaceTexture;
    Array<TexturePtr> NurseTextures;  ///< By material slot.
    Array<MeshPtr> Faces;             ///< In the order of `CosmeticScript::kEyeTypes`.
    MeshPtr SmilingFace;              ///< With the eyes shut.
    Array<int> Complexions;           ///< Skin colours by student id.
    /// The overlay for a name of stockings, or none.
    TexturePtr (*Stockings)(std::string_view name) = nullptr;
};

/// The colour that the student table means by that name, if any.
std::optional<Color> ColorNamed(std::string_view name);

/// Dresses a figure from its row of the student table and the player's stored choices. A number that lies outside its
/// list leaves that piece as it is.
class CosmeticScript : public Behaviour {
public:
    static constexpr std::string_view kEyeTypes[] = {"Round", "Sharp", "Gentle", "Sleepy", "Bright", "Serious"};
    static constexpr int kCustomStockingsCount = 10;
    /// The girls' accessory that is a ring.
    static constexpr int kRing = 3;

    Ref<StudentManagerScript> StudentManager;
    Ref<LoveManagerScript> LoveManager;
    /// Empty on a figure that is no student; it then counts as outdoors.
    Ref<StudentScript> Student;
    /// If empty, the scene's.
    Ref<JsonScript> JSON;

    WIRED(Node, Character);
    WIRED(SkinnedMeshRenderer, MyRenderer);
    WIRED(SkinnedMeshRenderer, FaceRenderer);
    WIRED(Renderer, RightEyeRenderer);
    WIRED(Renderer, LeftEyeRenderer);
    WIRED(Node, RightIrisLight);
    WIRED(Node, LeftIrisLight);
    WIRED(Node, RightHairLock);
    WIRED(Node, LeftHairLock);
    Ref<Node> RightShoe, LeftShoe, Charm;
    Ref<Renderer> HairRenderer, FacialHairRenderer;

    // By the numbers of the look. The lists of the other sex are empty.
    Array<Ref<Node>> TeacherAccessories, FemaleAccessories, MaleAccessories, ClubAccessories, GaloAccessories;
    Array<Ref<Node>> RightStockings, LeftStockings, Eyewear;
    Array<Ref<Node>> TeacherHair, FacialHair, FemaleHair, MaleHair;
    Array<Ref<Renderer>> TeacherHairRenderers, FacialHairRenderers, FemaleHairRenderers, MaleHairRenderers;
    Array<MeshPtr> FemaleUniforms, MaleUniforms;
    Array<TexturePtr> FaceTextures, SkinTextures;
    Array<TexturePtr> CustomStockings = Array<TexturePtr>(kCustomStockingsCount + 1);
    std::shared_ptr<const CosmeticStock> Stock;

    MeshPtr SchoolUniform;
    TexturePtr UniformTexture;  ///< In indoor shoes.
    TexturePtr CasualTexture;   ///< In outdoor shoes.
    TexturePtr SocksTexture;
    TexturePtr DefaultFaceTexture, FaceTexture, MyStockings;
    Color CorrectColor;  ///< The eyes' colour.
    Color ColorValue;    ///< The hair's colour.

    bool Male = false;
    bool Teacher = false;
    bool Zelvire = false;
    bool TakingPortrait = false;
    bool HomeScene = false;
    bool Kidnapped = false;
    bool Cutscene = false;
    bool Randomize = false;
    bool Initialized = false;
    bool CustomHair = false;
    bool CrushChecked = false;

    int StudentID = 0;
    int Hairstyle = 0;
    int FacialHairstyle = 0;
    int Accessory = 0;
    int SkinColor = 0;
    float HairVolume = 1;
    ClubType Club{};
    std::string HairColor, EyeColor, EyeType, Stockings, OriginalStockings;
    /// The material slots of a boy's uniform.
    int FaceID = 0, SkinID = 0, UniformID = 0;

    /// Builds the whole look. Call it again after changing a field; the table is read only the first time.
    void Start() override;

    void SetFemaleUniform();
    void SetMaleUniform();
    /// Puts the uniform of the student's sex on again in the textures it has now.
    void RewearUniform();
    /// Puts on what `Stockings` names. A player's own picture arrives in a later frame.
    void PutOnStockings();
    /// These two are crossed: scenes rely on the first giving `CasualTexture` and the second `UniformTexture`.
    void WearIndoorShoes() { WearOnFeet(CasualTexture); }
    void WearOutdoorShoes() { WearOnFeet(UniformTexture); }
    void WearOnFeet(const TexturePtr& texture);
    void TaskCheck();
    void CrushCheck();
    void DestroyUnneccessaryObjects();

private:
    bool ReadRow();
    void PickRandomLook();
    void PrepareBoy();
    void PrepareGirl();
    void ChooseStaffBody();
    void ApplyChosenLooks();
    void ShowHairAndBody();
    void DressStaff();
    /// Without textures, those worn now are kept.
    void TakeUniform(const MeshPtr& mesh, const UniformTextureSet* textures, int number);
    void WearFemaleUniform(bool take_textures);
    void WearMaleUniform(bool take_textures);
    void ShowAccessories();
    void ColorEyes();
    void ColorHair();
    void FinishColors();
    void ApplySpecialCases();
    void TintEyes(const Color& color);
    void TextureEyes(const TexturePtr& texture);
    void PlayExpression(std::string_view clip);
    void ApplyStockings();
    Routine LoadCustomStockings(int number);
    Animation& GetAnimation() const;
    bool IsCustomSuitor() const;
    std::array<Array<Ref<Node>>*, 11> Pieces();

    // What the look needs of the school.
    bool IsIndoors() const;
    void DrawName(StudentJson& row);
    void AddLoveTarget();
    void ApplyGiantMode();
};

/// The material slots of the boys' uniform of that number, 1 to 6.
struct MaleUniformSlots {
    int UniformID, FaceID, SkinID;
};
std::optional<MaleUniformSlots> SlotsOfMaleUniform(int number);

}  // namespace zv
