// What the confirm button and the held X and Y buttons do on the editor's pages.

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "modding/components/loop_animation.h"
#include "modding/editor/menu_lists.h"
#include "modding/editor/menu_pages.h"
#include "modding/editor/menu_targets.h"
#include "modding/editor/old_edit_script.h"
#include "modding/editor/pose_mod.h"
#include "player/demons/demon_script.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/time/clock_script.h"
#include "state/globals/school_globals.h"

namespace zv::editor {
namespace {

constexpr int kSchoolwears = 5, kFirstSchoolwear = 1;
// The furthest start of the student list at which its last shown line still falls within the
// editable students.
constexpr int kHighestStudentPosition = qz_PoseMod::kEditableStudents - kShownEntries;
constexpr int kSkippedHairstyle = 0;
// These are changes per call of Hold, which MenuInput repeats for as long as X or Y is held. No
// frame time enters into them, so the speed follows the rate of the calls.
constexpr float kClockStep = 0.2f, kAtmosphereStep = 10, kHairStep = 0.05f, kHairAlphaStep = 1;
constexpr float kAmountStep = 0.005f, kEffectStep = 0.5f;

/// A list's lines 1 and 5 scroll by one; lines 2 to 4 pick, 3 and 4 scrolling to the picked entry first. Returns
/// the entry to act on, or -1 for none: an empty line does nothing.
int PickInList(int& first, int line, int count) {
    // Scrolling hands back the new first entry, so a caller that acts on it selects while it
    // scrolls. At either end the position stays put and the same entry is returned again. With a
    // count of 0 the result is -1.
    if (line == 1) {
        first = ScrollUp(first);
        return count > 0 ? first : -1;
    }
    if (line == 5) {
        first = ScrollDown(first, count);
        return count > 0 ? first : -1;
    }
    const int entry = EntryOnLine(first, line, count);
    if (entry >= 0) first = entry;
    return entry;
}

// Looks the student up by position in a fresh list. A position past the end makes at() throw,
// which MenuInput catches to show the crash page. The chosen bone is searched for again in the new
// body, so that EditTransform does not stay on the previous student, and clearing
// NoCharacterSelected opens the rest of page 1.
void SelectStudent(qz_PoseMod& editor) {
    const std::vector<StudentScript*> students = EveryStudent(editor.GetScene());
    StudentScript& student = *students.at(editor.CharacterID);
    editor.EditCharacter = student;
    editor.EditTransform = qz_PoseMod::FindBone(Facet<Behaviour>(student).GetNode(), editor.Bones[editor.Bone]);
    editor.EditObjectRef[0] = Facet<Behaviour>(student).GetNode();
    editor.NoCharacterSelected = false;
}

// The slot in SpecialsRefs is read again after SpawnSpecial, so that the edited object is whatever
// the slot holds once the call has returned.
void SelectSpecial(qz_PoseMod& editor) {
    editor.ObjectSelected = true;
    editor.EditObjectRef[0] = editor.SpecialsRefs[editor.SelectedSpecial];
    editor.SpawnSpecial(editor.Specials[editor.SelectedSpecial]);
    editor.EditObjectRef[0] = editor.SpecialsRefs[editor.SelectedSpecial];
}

void SelectBone(qz_PoseMod& editor) {
    editor.EditTransform = qz_PoseMod::FindBone(Facet<Behaviour>(Edited(editor)).GetNode(), editor.Bones[editor.Bone]);
}

void PlayClip(qz_PoseMod& editor, int clip) {
    StudentScript& student = Edited(editor);
    Animation& animation = *Facet<StudentBody>(student).CharacterAnimation;
    const std::vector<std::string> clips = animation.ClipNames();
    if (clip < 0 || clip >= std::ssize(clips)) return;
    animation.Stop();
    editor.AnimName = clips[clip];
    animation.Play(editor.AnimName);
    Node& body = Facet<Behaviour>(student).GetNode();
    // The loop component is reused when the body has one, so that two of them don't drive the same
    // animation with different clips.
    Ref<qz_LoopAnimation> loop = body.Get<qz_LoopAnimation>();
    if (!loop) loop = body.Add<qz_LoopAnimation>();
    loop->LoopAnimation = editor.AnimName;
    loop->Loop = true;
    loop->ThisCharacter = student;
    // Its fields come after its creation, which found nothing to loop.
    loop->LoopTheClip();
}

void NextHairstyle(StudentScript& student) {
    CosmeticScript& looks = *Facet<StudentBody>(student).Cosmetic;
    // Taken as a copy before HairRenderer is pointed at the next style, whose material then gets
    // this tint in place of its own.
    const Color kept = looks.HairRenderer->GetMaterial().Tint;
    const Array<Ref<Node>>& styles = Facet<StudentIdentity>(student).Male ? looks.MaleHair : looks.FemaleHair;
    styles[looks.Hairstyle]->SetActive(false);
    // Entry 0 is left out of the round: with 10 styles, 9 steps to 10 and goes back to 1.
    if (++looks.Hairstyle >= styles.Size()) looks.Hairstyle = kSkippedHairstyle + 1;
    styles[looks.Hairstyle]->SetActive(true);
    looks.HairRenderer =
        (Facet<StudentIdentity>(student).Male ? looks.MaleHairRenderers : looks.FemaleHairRenderers)[looks.Hairstyle];
    looks.HairRenderer->GetMaterial().Tint = kept;
}

void NextClothes(StudentScript& student) {
    // The round is 1, 2, 3, 4 and back to 1; a student at 0 joins it at 1. The new value has to be
    // stored before ChangeSchoolwear, which is not passed it.
    int wear = static_cast<int>(Facet<StudentClothes>(student).Schoolwear) + 1;
    if (wear == kSchoolwears) wear = kFirstSchoolwear;
    Facet<StudentClothes>(student).Schoolwear = static_cast<SchoolwearType>(wear);
    Facet<StudentMethods>(student).ChangeSchoolwear();
}

// Puts the next picture on one material slot. The slots keep separate positions in the picture
// list, so stepping one leaves the other two where they were. The texture belongs to a module on
// the edited object or below it, while the material is the edited student's. Errors thrown here
// end on the crash page through MenuInput.
void TextureStep(qz_PoseMod& editor, int slot) {
    std::vector<std::string> pictures;
    for (const std::string& name : Assets::List("")) {
        if (name.ends_with(".png")) pictures.push_back(name);
    }
    if (pictures.empty()) throw Error("There are no pictures to put on.");
    int& index = slot == 0 ? editor.Tex0i : slot == 1 ? editor.Tex1i : editor.Tex2i;
    // The position moves before the picture is loaded, so one that fails to load is passed over by
    // the next step instead of being tried again.
    if (++index >= std::ssize(pictures)) index = 0;
    Node& object = *editor.EditObjectRef[0];
    const std::vector<qz_TextureModule*> modules = object.GetAllInChildren<qz_TextureModule>(Search::All);
    qz_TextureModule* module = modules.empty() ? nullptr : modules.front();
    if (!module) {
        module = &object.Add<qz_TextureModule>();
        // Started by hand because its textures are needed a few lines down, within this same
        // press.
        module->Start();
    }
    TexturePtr& texture = slot == 0 ? module->Tex0 : slot == 1 ? module->Tex1 : module->Tex2;
    std::string error;
    if (!texture->Reload(pictures[index], &error)) throw Error("{} can't be put on: {}", pictures[index], error);
    Facet<StudentBody>(Edited(editor)).MyRenderer->Materials[slot].MainTexture = texture;
}

// An object gets one marker however often this is chosen; a second choice finds the first marker
// and just names the object in EditAddedCurrent again.
void KeyEditing(qz_PoseMod& editor) {
    Node& object = *editor.EditObjectRef[0];
    Ref<qz_OldEditScript> marker = object.Get<qz_OldEditScript>();
    if (!marker) {
        marker = object.Add<qz_OldEditScript>();
        marker->PoseMode = editor;
    }
    editor.EditAddedCurrent = marker->GetNode().Name();
}

// The flag is kept by list position, so CharacterID must still be that of the edited student.
// Pathfinding goes off together with the day routine, so that a held student isn't walked away
// from the pose.
void ToggleEditMode(qz_PoseMod& editor) {
    bool& held = editor.EditStudents[editor.CharacterID];
    held = !held;
    StudentScript& student = Edited(editor);
    Facet<StudentDay>(student).Stop = Facet<StudentDay>(student).ClubActivity = held;
    Facet<StudentBody>(student).Pathfinding->SetEnabled(!held);
}

// The heart camera's state decides for both: it is flipped first and the portal's HUD is then set
// to match, so the two agree even if they differed before.
void ToggleHud(qz_PoseMod& editor) {
    Camera& heart = *Facet<ZelvireScreen>(Her(editor)).HeartCamera;
    heart.SetEnabled(!heart.IsEnabled());
    const Ref<DemonPortalScript> portal = editor.GetScene().FindFirst<DemonPortalScript>();
    portal->HUD->SetActive(heart.IsEnabled());
}

// While ZelNoclip is set, FreeCamera moves her by writing her position. The character controller
// is off for that time and comes back with the second choice.
void ToggleNoclip(qz_PoseMod& editor) {
    editor.ZelNoclip = !editor.ZelNoclip;
    Facet<ZelvireRig>(Her(editor)).MyController->SetEnabled(!editor.ZelNoclip);
}

bool ChooseListPage(qz_PoseMod& editor, int page, int line) {
    switch (page) {
        case 5: {
            const int count = std::ssize(EveryStudent(editor.GetScene()));
            if (PickInList(editor.CharacterID, line, count) < 0) return true;
            SelectStudent(editor);
            if (line >= 2 && line <= 4) editor.Menu = 1;
            return true;
        }
        case 8: {
            const int picked = PickInList(editor.Accessory, line, editor.Accessories.Size());
            if (picked < 0 || line == 1 || line == 5) return true;
            editor.SetAccessory();
            return false;
        }
        case 15:
            if (PickInList(editor.Bone, line, editor.Bones.Size()) < 0) return true;
            SelectBone(editor);
            if (line >= 2 && line <= 4) editor.Menu = 13;
            return true;
        case 20:
            if (PickInList(editor.SelectedSpecial, line, editor.Specials.Size()) < 0) return true;
            SelectSpecial(editor);
            if (line >= 2 && line <= 4) editor.Menu = 2;
            return true;
        default:
            return true;
    }
}

/// Pages 23 and 24: the parents or the children of the object that the list began at.
bool ChooseComponent(qz_PoseMod& editor, int line, bool up) {
    // The list is rebuilt from the object stored in slot 1 when page 22 was left. Picks go to slot
    // 0, so choosing a relative changes neither the list nor the meaning of the position in it.
    Node& root = *editor.EditObjectRef[1];
    const std::vector<Node*> chain = up ? UpFrom(root) : DownFrom(root);
    const int count = std::ssize(chain);
    int& first = editor.EditObject;
    int picked = -1;
    // WithinList is needed for short lists: with three entries, count - 4 is -1 and becomes 0.
    if (line == 1) {
        // From the top, round to the last entries.
        first = first - 1 < 0 ? WithinList(count - 4, count) : first - 1;
        picked = first;
    } else if (line == 5) {
        // Unlike ScrollDown this goes on until the last entry comes first, then round to 0. An
        // empty list also gives 0, which the check against count below turns away.
        first = first + 1 > count - 1 ? 0 : first + 1;
        picked = first;
    } else {
        picked = EntryOnLine(first, line, count);
        if (picked >= 0) first = picked;
    }
    if (picked < 0 || picked >= count) return true;
    editor.EditObjectRef[0] = chain[picked];
    if (line >= 2 && line <= 4) editor.Menu = 2;
    return true;
}

/// Pages 19, 25, 30 and 32 share one position. Returns the name on a picked line, or "" for none.
std::string ChooseFile(qz_PoseMod& editor, std::string_view folder, int line, bool any = false) {
    const std::vector<std::string> files = FolderList(folder, any);
    editor.PoseFiles = std::ssize(files);
    if (line == 1) editor.PoseFile = ScrollUp(editor.PoseFile);
    if (line == 5) editor.PoseFile = ScrollDown(editor.PoseFile, editor.PoseFiles);
    const int entry = EntryOnLine(editor.PoseFile, line, editor.PoseFiles);
    return entry < 0 ? "" : files[entry];
}

void AddTo(Vec3& value, int line, float change) {
    if (line >= 1 && line <= 3) value[line - 1] += change;
}

}  // namespace

// Carries out a press of A on a line other than Back. The result tells MenuInput whether to draw
// the page in editor.Menu again, so changing Menu and returning true is how a line leads to
// another page. On false MenuInput returns at once, without handling the held buttons.
bool Choose(qz_PoseMod& editor, int page, int line) {
    switch (page) {
        case 0:
            if (line >= 1 && line <= 4) editor.Menu = line;
            if (line == 5) {
                // StartFreeCamera closes the menu itself, so false keeps MenuInput from drawing a
                // page afterwards.
                editor.StartFreeCamera();
                return false;
            }
            return true;
        case 1:
            if (line == 1) {
                // The position is pulled back before the list opens, so that it starts with its
                // entry lines inside the editable range.
                editor.CharacterID = std::min(editor.CharacterID, kHighestStudentPosition);
                editor.Menu = 5;
            }
            if (editor.NoCharacterSelected) return true;
            if (line == 3) Facet<Behaviour>(Edited(editor)).GetNode().PlaceAt(Facet<Behaviour>(Her(editor)).GetNode());
            if (line == 4) editor.Menu = 6;
            if (line == 5) editor.Menu = 7;
            return true;
        case 2:
            if (line == 1) {
                editor.SelectedSpecial = 0;
                editor.ObjectSelected = false;
                editor.Menu = 20;
            }
            if (line == 2) return false;
            if (line == 3) {
                KeyEditing(editor);
                return false;
            }
            if (line == 4) {
                // EditTransform may still hold a bone from SelectStudent or SelectBone. It is set
                // to the whole object before page 21 leads on to the rotation, scale and position
                // pages.
                editor.EditTransform = editor.EditObjectRef[0];
                editor.Menu = 21;
            }
            if (line == 5) editor.Menu = 22;
            return true;
        case 3:
            if (line == 1) {
                ClockScript& clock = Clock(editor);
                clock.StopTime = !clock.StopTime;
            }
            if (line == 4) editor.Menu = 30;
            if (line == 5) editor.Menu = 27;
            return true;
        case 4:
            if (line == 1) editor.SaveScene();
            if (line == 2) editor.Menu = 25;
            if (line == 3) editor.Menu = 31;
            if (line == 4) editor.Menu = 32;
            return true;
        case 6:
            if (line == 1) NextClothes(Edited(editor));
            if (line == 2) editor.Menu = 8;
            if (line == 3) NextHairstyle(Edited(editor));
            if (line == 4) editor.Menu = 10;
            if (line == 5) editor.Menu = 26;
            return true;
        case 7:
            if (line == 1) ToggleEditMode(editor);
            if (line == 2) editor.Menu = 11;
            if (line == 3) editor.Menu = 12;
            if (line == 4) editor.Menu = 13;
            return line != 5;
        case 11: {
            StudentScript& student = Edited(editor);
            const int clips = std::ssize(Facet<StudentBody>(student).CharacterAnimation->ClipNames());
            if (line == 1) {
                // The loop is switched off before the animation stops, so that the component
                // doesn't take the stop for the end of a clip and start it again.
                if (const Ref<qz_LoopAnimation> loop = Facet<Behaviour>(student).GetNode().Get<qz_LoopAnimation>())
                    loop->Loop = false;
                Facet<StudentBody>(student).CharacterAnimation->Stop();
            }
            if (line == 2 && ++editor.Anim > clips) editor.Anim = 0;
            if (line == 3) PlayClip(editor, editor.Anim);
            if (line == 4) PlayClip(editor, editor.Anim + 1);
            if (line == 5 && --editor.Anim < 0) editor.Anim = clips;
            return true;
        }
        case 13:
            if (line == 1) editor.Menu = 14;
            if (line == 2) {
                editor.Bone = std::min(editor.Bone, editor.Bones.Size() - kShownEntries);
                editor.Menu = 15;
            }
            if (line >= 3) editor.Menu = 13 + line;
            return true;
        case 14:
            if (line == 1) editor.SavePose();
            if (line == 2) editor.Menu = 19;
            return line < 3;
        case 16:
            if (line == 5) {
                Node& edited = EditedTransform(editor);
                edited.SetLocalRotation(Quat(edited.LocalRotation().w, 0, 0, 0));
            }
            return true;
        case 17:
            if (line == 5) EditedTransform(editor).SetLocalScale(1);
            return true;
        case 18:
            if (line == 5) EditedTransform(editor).SetLocalPosition(kZero);
            return true;
        case 19:
            if (const std::string pose = ChooseFile(editor, "PoseMode/Poses/", line); !pose.empty()) {
                editor.LoadPose(pose);
            }
            return true;
        case 21: {
            const Node& her = Facet<Behaviour>(Her(editor)).GetNode();
            if (line <= 3) editor.Menu = 15 + line;
            // The copy appears at her place and becomes the edited object, so a further choice
            // copies the copy.
            if (line == 4)
                editor.EditObjectRef[0] = Instantiate(*editor.EditObjectRef[0], her.Position(), her.Rotation());
            if (line == 5) EditedTransform(editor).PlaceAt(her);
            return true;
        }
        case 22:
            if (line == 1 || line == 2) {
                // The current object is stored as the root of the list before page 23 or 24 opens,
                // and the position goes back to 0, since one left from another object's list would
                // mean nothing here.
                editor.EditObject = 0;
                editor.EditObjectRef[1] = editor.EditObjectRef[0];
                editor.Menu = 22 + line;
            }
            return true;
        case 23:
        case 24:
            return ChooseComponent(editor, line, page == 23);
        case 25:
            if (const std::string scene = ChooseFile(editor, "PoseMode/", line); !scene.empty()) {
                editor.LoadScene(scene);
            }
            return true;
        case 26:
            if (line <= 3) TextureStep(editor, line - 1);
            return true;
        case 27:
            if (line == 1) editor.Menu = 28;
            if (line == 2) editor.Menu = 29;
            if (line == 5) {
                Environment::Of(editor.GetScene()).Skybox = Facet<ZelvireEggLooks>(Her(editor)).SlenderSkybox;
            }
            return true;
        case 28:
            if (line == 1) {
                SelectiveGrayscale& grey = Grayscale(editor);
                grey.SetEnabled(!grey.IsEnabled());
            }
            return true;
        case 30:
            if (const std::string script = ChooseFile(editor, qz_PoseMod::kCutscenes, line); !script.empty()) {
                (void)editor.StartCutscene(script, false);
            }
            return true;
        case 31:
            if (line == 1) {
                editor.ZelVisible = !editor.ZelVisible;
                // Her look isn't changed here. FreeCamera finds this flag, lowers it and shows or
                // hides her once, instead of doing so in every frame.
                editor.ZelVisibleCheck = true;
            }
            if (line == 2) ToggleHud(editor);
            if (line == 3) ToggleNoclip(editor);
            if (line == 4) editor.ShowGUI = !editor.ShowGUI;
            if (line == 5) editor.RotationByEuler = !editor.RotationByEuler;
            return true;
        case 32:
            // No mesh is read in: the list only shows what the folder holds.
            (void)ChooseFile(editor, "PoseMode/3DMeshes/", line, true);
            return true;
        default:
            return ChooseListPage(editor, page, line);
    }
}

// Changes the value on a line by one step, with sign 1 for Y and -1 for X. MenuInput calls this
// only while the prompt bar shows and draws the page again afterwards, so the new number appears
// at once. Lines without a value are ignored.
void Hold(qz_PoseMod& editor, int page, int line, float sign) {
    switch (page) {
        case 3:
            if (line == 2) Clock(editor).PresentTime += sign * kClockStep;
            if (line == 3) {
                SchoolGlobals::SchoolAtmosphere = SchoolGlobals::SchoolAtmosphere + sign * kAtmosphereStep;
                // Called after the global is written, so that the school takes on the new
                // atmosphere while the button is still held.
                Facet<ZelvireSchool>(Her(editor)).StudentManager->SetAtmosphere();
            }
            break;
        case 10:
            if (line >= 1 && line <= 3) {
                Color& hair = HairMaterial(Edited(editor)).Tint;
                (line == 1 ? hair.r : line == 2 ? hair.g : hair.b) += sign * kHairStep;
                hair.a += sign * kHairAlphaStep;
            }
            break;
        case 16: {
            if (line == 4) editor.Amount += sign * kAmountStep;
            if (line < 1 || line > 3) break;
            Node& edited = EditedTransform(editor);
            Quat turn = edited.LocalRotation();
            // These are the quaternion's own parts, not angles: an Amount of 0.1 adds 0.1 to x, y
            // or z, not a tenth of a degree.
            float* parts[] = {&turn.x, &turn.y, &turn.z};
            *parts[line - 1] += sign * editor.Amount;
            edited.SetLocalRotation(turn);
            break;
        }
        case 17:
        case 18: {
            if (line == 4) editor.Amount += sign * kAmountStep;
            if (line < 1 || line > 3) break;
            Node& edited = EditedTransform(editor);
            // The getter's value is changed as a copy and written back through the setter that
            // belongs to the same page; the two page tests must agree, or a scale would be stored
            // as a position.
            Vec3 value = page == 17 ? edited.LocalScale() : edited.LocalPosition();
            AddTo(value, line, sign * editor.Amount);
            if (page == 17) {
                edited.SetLocalScale(value);
            } else {
                edited.SetLocalPosition(value);
            }
            break;
        }
        case 28: {
            SelectiveGrayscale& grey = Grayscale(editor);
            float* values[] = {nullptr, nullptr, &grey.Desaturation, &grey.Tolerance, &grey.Sensitivity};
            if (line >= 2 && line <= 4) *values[line] += sign * kEffectStep;
            break;
        }
        case 29: {
            Vignette& vignette = CameraVignette(editor);
            float* values[] = {&vignette.BlurDistance, &vignette.Blur, &vignette.ChromaticAberration,
                               &vignette.Intensity, &vignette.BlurSpread};
            if (line >= 1 && line <= 5) *values[line - 1] += sign * kEffectStep;
            break;
        }
        default:
            break;
    }
}

}  // namespace zv::editor
