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
#include "engine/scene/scene.h"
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
    /// The readouts, once the frame's animation has posed everyone.
    void LateUpdate() override;
    /// Binds the shrine of this scene and sets the working state. What it set before a failure stays.
    void SchoolStart();

    // The free camera, free movement, visibility and readouts; they act on the bound shrine's protagonist.
    /// Puts the flying camera where her orbit camera is and gives it the view; she stands still meanwhile.
    void StartFreeCamera();
    /// Each frame: the free camera, then a change of her visibility, then her free movement.
    void FreeCamera();
    /// Captures this frame's screen into the first free "Photographs/PoseMode_" + n + ".png"; its path.
    std::string TakeScreenshot();

    // Files: transform lines, scenes, poses and the settings. A file is written whole and then put in place.
    /// Appends the line of t's local pose to the file; the second form, of its world pose.
    void SaveTransform(std::string_view FileName, const Node& t);
    void SaveTransform2(std::string_view FileName, const Node& t);
    /// Places t by a transform line in its local pose; the second form, in its world pose. The scale is local in both.
    static void LoadTransform(std::string_view TextLine, Node& t);
    static void LoadTransform2(std::string_view TextLine, Node& t);
    /// The first of the character and all below it of that name, inactive ones too.
    static Ref<Node> FindBone(Node& Character, std::string_view BoneName);
    /// A new numbered scene file, "PoseMode/save_" + n + ".txt", of every key-edited object; or by that name.
    void SaveScene();
    void SaveScene(std::string_view FileName);
    /// "PoseMode/" + the name + ".txt": each stored object placed again, its own lines on its own transforms.
    void LoadScene(std::string_view FileName);
    /// A new numbered "PoseMode/Poses/Pose_" + n + ".txt" of the edited student's bones.
    void SavePose();
    /// "PoseMode/Poses/" + the name + ".txt", line by line on the edited student's bones.
    void LoadPose(std::string_view FileName);
    /// Reads Settings.txt as the menu opens: `UsePhoneMenu`, and the desktop picture.
    void ReadSettings();

    // The menu in the shrine's window.
    /// Opens it on page 0 unless the settings choose the phone menu; throws when there is no window to open.
    void OpenMenu();
    /// Gives the shrine back its own lines, and counts as one visit.
    void CloseMenu();
    void ShowMenu(int Menu);
    /// Keeps the cursor on a line, moves the highlight there and sets the prompt bar for the page.
    void UpdateHighlight();
    /// The confirm button and the held values of the open menu; false when the frame's editor work ends there.
    bool MenuInput();
    /// Brings out the special object of that name.
    void SpawnSpecial(std::string_view Xpecial);
    /// Switches the accessory that the menu's list names at `Accessory` on the edited student.
    void SetAccessory();

    // Services for scripts. The sounds ignore every failure; the others throw to the calling line.
    /// Plays "PoseMode/Sounds/" + the name once at that point of the world.
    void PlaySound(std::string_view FileName, float x, float y, float z);
    /// From a new source on `thing`.
    void PlaySound(std::string_view FileName, bool Loop, Node* thing, float Volume, float Pitch = 1);
    /// Below 4 the school's wear by number; 4 the judo gi. Always her swimsuit for the student's.
    void SetClothing(StudentScript& Student, int Clothe);
    void SetUniform(StudentScript& Student, int Clothe);
    /// Keeps the hair colour; past the last style, style 1.
    void StudentHair(StudentScript& Student, int Hair);
    /// Shows or hides the accessory numbered by `Accessory` on the edited student.
    void SetAccessory(bool Set);
    /// The protagonist wears a copy of student 1's body, on her own bones.
    void PlayAsZelvireKun();
    /// The objects of that kind at these places of the scene's order: `qz_i`, and with `Plus2` the two after it.
    template <class T>
    void GetObject(int qz_i, bool Plus2, Array<Ref<Node>>& Objects) const;

private:
    /// The scene-entry pass; true once the editor is active in this scene.
    void EnterScene();
    /// The key X: closes the open menu, or opens it, binding the shrine again if the first try fails.
    void ToggleMenu();
    /// The special figure that the school's `HappyScript` keeps, with his music off.
    void BringOutDiz();
    /// A scene-entry script: on the bound protagonist, or where none is bound on the editor's own object, which
    /// goes with the scene.
    bool StartEntryScript(std::string_view name);
    void BindSpecials();
    /// Whether her hidden card of looks is open, where X puts on a look of its own.
    bool HiddenCardShown() const;

    /// The card's state at the end of the last frame, and whether the X that is down was pressed on the card.
    bool card_shown_ = false, x_for_card_ = false;
};

template <class T>
void qz_PoseMod::GetObject(int qz_i, bool Plus2, Array<Ref<Node>>& Objects) const {
    const std::vector<T*> found = GetScene().template FindAll<T>();
    const int wanted = Plus2 ? 3 : 1;
    for (int slot = 0; slot < wanted; ++slot) {
        const int at = qz_i + slot;
        // Through the class's link, so that a class seen only declared can be asked for.
        if (at >= 0 && at < std::ssize(found)) {
            Objects[slot] = static_cast<const Component*>(ClassLink<T>::ToObject(found[at]))->GetNode();
        }
    }
}

}  // namespace zv
