#pragma once

#include <string>
#include <string_view>

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class Label;
class qz_CutsceneModule;
struct Material;

/// The players' pose and scene editor, and the object through which every cutscene script starts. Scripts read and
/// write its public fields through their `mPoseMode`.
class qz_PoseMod : public Behaviour {
public:
    static constexpr int kEditableStudents = 110;
    /// Where scripts, poses, scenes and the editor's own files live in the asset folder.
    static constexpr std::string_view kFolder = "PoseMode";
    static constexpr std::string_view kCutscenes = "PoseMode/Cutscenes/";

    bool Added = false;
    bool Added2 = false;
    /// The bound shrine, whose window the editor borrows and whose protagonist is the scripts' bound route.
    Ref<PrayScript> Turtle;
    Ref<ZelvireScript> Zel;
    bool UsePhoneMenu = false;
    Ref<StudentScript> EditCharacter;
    Ref<Label> Label1, Label2, Label3, Label4, Label5, Label6;
    Ref<Label> Subtitle, Subtitle2;
    int Selected = 0;
    int i = 0, x = 0, n = 0;
    int Anim = 0;
    int Menu = 0;
    int CharacterID = 0;
    int Bone = 0;
    int PoseFiles = 0;
    int PoseFile = 0;
    int Tex0i = 0, Tex1i = 0, Tex2i = 0;
    int EditObject = 0;
    int Accessory = 0;
    int RayCastValue = 0;
    int SelectedSpecial = 0;
    bool FreeCam = false;
    bool PoseMode = false;
    bool NoCharacterSelected = false;
    bool ObjectSelected = false;
    bool ShowGUI = false;
    bool RotationByEuler = false;
    bool ZelNoclip = false;
    bool ZelNoclipStart = false;
    bool ZelVisible = false;
    bool ZelVisibleCheck = false;
    bool PoseMenuEnabled = false;
    bool LevelRestarted = false;
    Array<bool> EditStudents;
    Array<std::string> Bones;
    Array<std::string> LabelNames;
    Array<std::string> FoundObjects;
    Array<std::string> Accessories;
    Array<std::string> Specials;
    Color SavedColor{0, 0, 0, 0};
    std::string AnimName;
    std::string GUICollider, GUITransform, GUIRigidBody;
    std::string EditAddedCurrent;
    std::string erroemsg;
    Ref<Node> EditTransform;
    /// Entry 0 is the current edited object, entry 1 the root of the parent and child lists.
    Array<Ref<Node>> EditObjectRef;
    Array<Ref<Node>> SpecialsRefs;
    CastHit hit;
    float Amount = 0;
    Vec3 guiTextPos{0};
    Ref<Node> TrashCan;
    TexturePtr CustomDesktopImage;
    /// Scene data: the material that shows the desktop picture.
    Material* DesktopImageMat = nullptr;
    Ref<ZelvireScript> ZelvireChan;
    Ref<StudentManagerScript> StudentManager;
    Ref<Node> ZelvireKun;

    /// Starts the script "PoseMode/Cutscenes/" + name + ".txt" on a new interpreter: on the editor's own object when
    /// `Keep`, else on the bound shrine's protagonist. Nothing is added when the file can't be read, the name leaves
    /// the folder, or no shrine is bound; the answer is then false.
    bool StartCutscene(std::string_view Filename, bool Keep);
    /// The bound shrine's protagonist, or nothing.
    Ref<ZelvireScript> BoundProtagonist() const;

    /// Prepares the folder and its settings; in the first scene of a run, starts the welcome script.
    void OnCreate() override;
    void Update() override;
    /// Binds the shrine of this scene and sets the working state. What it set before a failure stays.
    void SchoolStart();

private:
    /// The scene-entry pass; true once the editor is active in this scene.
    void EnterScene();
    /// A scene-entry script: on the bound protagonist, or where none is bound on the editor's own object, which
    /// goes with the scene.
    bool StartEntryScript(std::string_view name);
    void BindSpecials();
};

}  // namespace zv
