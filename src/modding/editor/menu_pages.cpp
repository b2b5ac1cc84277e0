// The texts of the editor's pages.

#include "modding/editor/menu_pages.h"

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "modding/editor/menu_lists.h"
#include "modding/editor/menu_targets.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/time/clock_script.h"
#include "state/globals/school_globals.h"

namespace zv::editor {
namespace {

// Both amounts are subtracted from a label's colour, not set, so a channel at 1 drops to 0.5 and a
// second call on the same label would take it to 0.
constexpr float kDim = 0.5f, kTint = 0.5f;
// Must not exceed the five labels of Lines, as the crash page indexes up to it without a check.
constexpr int kCrashLines = 5;

using Lines = std::array<Label*, 5>;

// The words are capitalised here because fmt prints a bool as "true" or "false".
std::string_view Bool(bool value) {
    return value ? "True" : "False";
}

// Fills the lines from the top without a bounds check, so at most five texts may be given. Fewer
// would leave the lower lines with their earlier text, which is why short pages pass "" for the
// rest.
void Write(Lines& lines, std::initializer_list<std::string> texts) {
    int line = 0;
    for (const std::string& text : texts) lines[line++]->Text = text;
}

void Dim(Label& label) {
    label.Tint.a -= kDim;
}

// Blue is left alone, so a white label turns bluish: (1, 1, 1) becomes (0.5, 0.5, 1).
void TintSelection(Label& label) {
    label.Tint.r -= kTint;
    label.Tint.g -= kTint;
}

/// "UP", three entries from the first shown, "DOWN"; lines past the end are empty.
void WriteList(Lines& lines, const std::vector<std::string>& entries, int first, bool up_always_lit = false) {
    const int count = std::ssize(entries);
    lines[0]->Text = "UP";
    for (int shown = 0; shown < kShownEntries; ++shown) {
        const int entry = first + shown;
        // Only the upper end is tested, so callers must pass a first position that is not
        // negative.
        lines[shown + 1]->Text = entry < count ? entries[entry] : "";
    }
    lines[4]->Text = "DOWN";
    if (first < 1 && !up_always_lit) Dim(*lines[0]);
    // With 7 entries the last full page starts at 4, so "DOWN" dims once first reaches 4. A list
    // of three entries or fewer dims it at 0 already.
    if (first >= count - kShownEntries) Dim(*lines[4]);
}

template <class Container>
std::vector<std::string> Texts(const Container& names) {
    return {names.begin(), names.end()};
}

std::vector<std::string> NodeNames(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) names.push_back(node->Name());
    return names;
}

// One form holds for the whole list, settled by the third shown student. With first = 2 that is
// index 4: with fewer than five students, or a StudentID of 0 there, every line shows the node's
// name instead.
std::vector<std::string> StudentLines(Scene& scene, int first) {
    const std::vector<StudentScript*> students = EveryStudent(scene);
    const int third = first + kShownEntries - 1;
    // The numbered form needs a numbered third student, as the list has always read.
    const bool numbered = third < std::ssize(students) && Facet<StudentIdentity>(students[third]).StudentID != 0;
    std::vector<std::string> names;
    for (const StudentScript* student : students) {
        names.push_back(numbered ? fmt::format("{}- {}", Facet<StudentIdentity>(student).StudentID,
                                               Facet<StudentIdentity>(student).Name)
                                 : Facet<Behaviour>(student).GetNode().Name());
    }
    return names;
}

// This page must also work before a student is chosen, so the exception from a missing one is
// caught here and does not reach the caller. The name then stays empty, and an empty name is what
// marks "None Selected" below.
void WriteSelectedStudent(qz_PoseMod& editor, Lines& lines) {
    std::string name;
    try {
        const StudentScript& student = Edited(editor);
        // A student without a name of its own goes by its node's name, so that it is not mistaken
        // for no selection.
        name = Facet<StudentIdentity>(student).Name.empty() ? Facet<Behaviour>(student).GetNode().Name()
                                                            : Facet<StudentIdentity>(student).Name;
    } catch (const std::exception&) {
    }
    Write(lines, {"Select a Character", name, "Place Character", "Customize Character", "Edit Pose / Animation"});
    TintSelection(*lines[1]);
    if (!name.empty()) return;
    lines[1]->Text = "None Selected";
    editor.NoCharacterSelected = true;
    // The last three entries act on a student, so they dim while there is none.
    for (int line = 2; line < 5; ++line) Dim(*lines[line]);
}

void WriteSelectedObject(qz_PoseMod& editor, Lines& lines) {
    // The array can be empty, so index 0 is tested before it is read. An empty Ref then stands for
    // no object, and nothing is thrown.
    const Ref<Node> object = editor.EditObjectRef.HasIndex(0) ? editor.EditObjectRef[0] : Ref<Node>();
    Write(lines, {"Select Special", object ? object->Name() : "None Selected", "Old Edit System", "Edit Transform",
                  "Find Components"});
    TintSelection(*lines[1]);
    if (object) return;
    editor.ObjectSelected = false;
    for (int line = 2; line < 5; ++line) Dim(*lines[line]);
}

// "Stop" takes the first line, which leaves room for two clips where the other lists show three.
void WriteClips(qz_PoseMod& editor, Lines& lines) {
    const std::vector<std::string> clips = Facet<StudentBody>(Edited(editor)).CharacterAnimation->ClipNames();
    lines[0]->Text = "Stop";
    lines[1]->Text = "UP";
    for (int shown = 0; shown < 2; ++shown) {
        const int clip = editor.Anim + shown;
        // Anim is tested at both ends because nothing here brings it into range. At -1 the first
        // clip line is empty and the second shows clip 0.
        lines[shown + 2]->Text = clip >= 0 && clip < std::ssize(clips) ? clips[clip] : "";
    }
    lines[4]->Text = "DOWN";
}

void WriteVector(Lines& lines, const Vec3& value, float amount, std::string_view reset) {
    Write(lines, {fmt::format("X {:.3f}", value.x), fmt::format("Y {:.3f}", value.y), fmt::format("Z {:.3f}", value.z),
                  fmt::format("Amount: {:.3f}", amount), std::string(reset)});
}

// The pages that list files share PoseFile and PoseFiles. A position kept from a long folder could
// lie past the end of a shorter one, so the count is stored first and the position fitted to it
// before the list is written.
void WriteFiles(qz_PoseMod& editor, Lines& lines, std::string_view folder, bool any = false) {
    const std::vector<std::string> files = FolderList(folder, any);
    editor.PoseFiles = std::ssize(files);
    editor.PoseFile = WithinList(editor.PoseFile, editor.PoseFiles);
    WriteList(lines, files, editor.PoseFile);
}

void WriteChain(qz_PoseMod& editor, Lines& lines, bool up) {
    // The chain starts from entry 1 of EditObjectRef, while the object page shows entry 0.
    // EditObject serves both directions, so it is fitted to the length of whichever chain was just
    // built.
    Node& root = *editor.EditObjectRef[1];
    const std::vector<Node*> chain = up ? UpFrom(root) : DownFrom(root);
    editor.EditObject = WithinList(editor.EditObject, std::ssize(chain));
    WriteList(lines, NodeNames(chain), editor.EditObject);
}

}  // namespace

Lines EntryLabels(const qz_PoseMod& editor) {
    return {editor.Label1.Get(), editor.Label2.Get(), editor.Label3.Get(), editor.Label4.Get(), editor.Label5.Get()};
}

// Has to be kept in step with the cases of WritePage: a page missing here does not count as one
// whose values the held buttons change.
bool IsValuePage(int page) {
    switch (page) {
        case 3:
        case 10:
        case 16:
        case 17:
        case 18:
        case 28:
        case 29:
            return true;
        default:
            return false;
    }
}

// Reads nothing but the labels, so it can still run after WritePage has thrown over a missing
// student, clock or effect.
void WriteCrash(qz_PoseMod& editor) {
    for (Label* label : EntryLabels(editor)) label->Text = "Crash!";
}

// Reads the editor and the scene afresh on each call and keeps no copy of what it showed. List
// pages also fit their stored position to the current list, so a call can change the editor as
// well as the labels. Where a page formats its values in the call to Write, all of them are read
// before the first label changes, so a missing object throws with the old texts still in place.
void WritePage(qz_PoseMod& editor, int page) {
    Lines lines = EntryLabels(editor);
    Scene& scene = editor.GetScene();
    switch (page) {
        case 0:
            Write(lines, {"Edit Characters", "Advanced Edit", "Edit Scene", "Stuff", "Fly with Camera"});
            editor.Label6->Text = "Leave";
            break;
        case 1:
            WriteSelectedStudent(editor, lines);
            break;
        case 2:
            WriteSelectedObject(editor, lines);
            break;
        case 3: {
            const ClockScript& clock = Clock(editor);
            // The first line says whether time runs, hence the negation: StopTime set shows
            // "False". The atmosphere is converted to a plain float for fmt.
            Write(lines, {fmt::format("Time: {}", Bool(!clock.StopTime)), fmt::format("Time: {}", clock.TimeText),
                          fmt::format("Atmosphere: {}", float(SchoolGlobals::SchoolAtmosphere)), "Cutscenes",
                          "Sky and Camera effects"});
            break;
        }
        case 4:
            Write(lines, {"Save Scene", "Load Scene", "Screen", "3D Meshes", ""});
            break;
        case 5:
            // Fitted before the names are built, because StudentLines picks its form from this
            // position and the number of students may have changed since the last call.
            editor.CharacterID = WithinList(editor.CharacterID, std::ssize(EveryStudent(scene)));
            WriteList(lines, StudentLines(scene, editor.CharacterID), editor.CharacterID);
            break;
        case 6:
            Write(lines, {"Clothes", "Accessories", "Hair Style", "Hair Color", "Textures"});
            break;
        case 7:
            // CharacterID, the first shown position of the student list, is also the index of this
            // student's edit flag.
            Write(lines, {fmt::format("Edit Mode : {}", Bool(editor.EditStudents[editor.CharacterID])),
                          "Existing Animations", "Create Portrait", "Custom Pose", "Custom Animation"});
            Dim(*lines[2]);
            Dim(*lines[4]);
            break;
        case 8:
            // The position is used as it stands; SetAccessory lowers it to the start of the last
            // full page after each switch.
            WriteList(lines, Texts(editor.Accessories), editor.Accessory);
            break;
        case 10: {
            const Color hair = HairMaterial(Edited(editor)).Tint;
            Write(lines, {fmt::format("Red {:.2f}", hair.r), fmt::format("Green {:.2f}", hair.g),
                          fmt::format("Blue {:.2f}", hair.b), "", ""});
            break;
        }
        case 11:
            WriteClips(editor, lines);
            break;
        case 12:
            Write(lines, {"Locations", "Animations / Poses", "Subtitles", "",
                          "How long can the text of a button be, I wonder."});
            // Line index 3 is skipped as it has no text to dim.
            for (int line : {0, 1, 2, 4}) Dim(*lines[line]);
            break;
        case 13:
            // The bone named here is the one at the top of the bone list, since both pages use
            // Bone.
            Write(lines, {"Save Pose / Load Pose", fmt::format("Bone: {}", editor.Bones[editor.Bone]), "Rotation",
                          "Scale", "Position"});
            break;
        case 14:
            Write(lines, {"Save Pose", "Load Pose", "", "", ""});
            break;
        case 15:
            editor.Bone = WithinList(editor.Bone, editor.Bones.Size());
            WriteList(lines, Texts(editor.Bones), editor.Bone);
            break;
        case 16: {
            // These are raw quaternion components, not degrees, and w is not shown. A quarter turn
            // about y reads Y 0.707 and a half turn Y 1.000.
            const Quat turn = EditedTransform(editor).LocalRotation();
            WriteVector(lines, {turn.x, turn.y, turn.z}, editor.Amount, "Reset to Zero");
            break;
        }
        case 17:
            WriteVector(lines, EditedTransform(editor).LocalScale(), editor.Amount, "Reset to One");
            break;
        case 18:
            WriteVector(lines, EditedTransform(editor).LocalPosition(), editor.Amount, "Reset to Zero");
            break;
        case 19:
            WriteFiles(editor, lines, "PoseMode/Poses/");
            break;
        case 20:
            editor.SelectedSpecial = WithinList(editor.SelectedSpecial, editor.Specials.Size());
            // "UP" stays lit even at the first position. The names are read afresh, so the failure
            // text that BringOutDiz puts in Specials appears here.
            WriteList(lines, Texts(editor.Specials), editor.SelectedSpecial, true);
            break;
        case 21:
            Write(lines, {"Rotation", "Scale", "Position", "Duplicate", "Place"});
            break;
        case 22:
            Write(lines, {"Parent Components", "Child Components", "", "", ""});
            break;
        case 23:
        case 24:
            // Page 23 lists the ancestors and page 24 the objects below.
            WriteChain(editor, lines, page == 23);
            break;
        case 25:
            WriteFiles(editor, lines, "PoseMode/");
            break;
        case 26:
            Write(lines, {"Texture 1", "Texture 2", "Texture 3", "", ""});
            break;
        case 27:
            Write(lines, {"Grayscale", "Camera", "", "", "Rainy Sky"});
            break;
        case 28: {
            const SelectiveGrayscale& grey = Grayscale(editor);
            Write(lines, {fmt::format("Enabled: {}", Bool(grey.IsEnabled())),
                          fmt::format("Desaturation: {:.1f}", grey.Desaturation),
                          fmt::format("Tolerance{:.1f}", grey.Tolerance),
                          fmt::format("Sensitivity{:.1f}", grey.Sensitivity), ""});
            break;
        }
        case 29: {
            // Throws when the main camera has fewer than three vignettes, before any line is
            // written.
            const Vignette& vignette = CameraVignette(editor);
            Write(lines,
                  {fmt::format("BlurDistance {:.1f}", vignette.BlurDistance), fmt::format("Blur {:.1f}", vignette.Blur),
                   fmt::format("ChromaticAberration {:.1f}", vignette.ChromaticAberration),
                   fmt::format("Intensity {:.1f}", vignette.Intensity),
                   fmt::format("BlurSpread {:.1f}", vignette.BlurSpread)});
            break;
        }
        case 30:
            WriteFiles(editor, lines, qz_PoseMod::kCutscenes);
            break;
        case 31: {
            // The HUD's state is read from the heart camera itself, while the other lines show the
            // editor's own fields.
            const bool hud = Facet<ZelvireScreen>(Her(editor)).HeartCamera->IsEnabled();
            Write(lines, {fmt::format("Show Zelvire Chan: {}", Bool(editor.ZelVisible)),
                          fmt::format("Show Hud: {}", Bool(hud)), fmt::format("Noclip: {}", Bool(editor.ZelNoclip)),
                          fmt::format("Show GUI: {}", Bool(editor.ShowGUI)),
                          fmt::format("Rotation by: {}", editor.RotationByEuler ? "Euler" : "Quaternion")});
            break;
        }
        case 32:
            // With `any` set, mesh files of every extension are listed, and under their full file
            // names.
            WriteFiles(editor, lines, "PoseMode/3DMeshes/", true);
            break;
        case kUnusedPage:
            Write(lines, {"Start: 0.000", "End: 0.000", "Text Color", "Text Size", ""});
            break;
        case kCrashPage:
            for (int line = 0; line < kCrashLines; ++line) lines[line]->Text = "Crash!";
            break;
        default:
            // A page without texts of its own leaves the lines as they were.
            break;
    }
}

}  // namespace zv::editor
