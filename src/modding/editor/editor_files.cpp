// The editor's scene, pose and settings files. Each is built whole and then put in place, so a failed save leaves the
// earlier file as it was.

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "modding/editor/folder_names.h"
#include "modding/editor/old_edit_script.h"
#include "modding/editor/pose_mod.h"
#include "modding/editor/transform_line.h"
#include "school/student/student_basics.h"

namespace zv {
namespace {

constexpr std::string_view kScenes = "PoseMode/save_";
constexpr std::string_view kPoses = "PoseMode/Poses/";
constexpr std::string_view kSettings = "PoseMode/Settings.txt";
constexpr std::string_view kPictures = "PoseMode/Phone/";
// SavePose writes this many bones, taken from the front of Bones.
constexpr int kPoseLines = 27;

std::vector<std::string> LinesOf(std::string_view path) {
    const std::optional<std::string> text = Assets::Read(path);
    if (!text) throw Error("There is no file {}.", path);
    return TextLines(*text);
}

// Turns a failed write into an Error, so that no save can fail unnoticed by its caller.
void Put(std::string_view path, std::string_view text) {
    if (!Assets::Write(path, text)) throw Error("{} could not be written.", path);
}

/// The first number from 0 whose file is not there yet.
int FreeNumber(std::string_view stem) {
    // Gaps are filled again: with numbers 0 and 2 on disk the answer is 1.
    int number = 0;
    while (Assets::Exists(fmt::format("{}{}.txt", stem, number))) ++number;
    return number;
}

/// A transform, or the line fails.
Node& Must(const Ref<Node>& node, std::string_view what) {
    if (!node) throw Error("There is no {}.", what);
    return *node;
}

// Writes the number of marked objects, then for each its world transform, its number of
// descendants and one local transform per descendant. An object with 3 descendants therefore takes
// 5 lines. LoadScene steps through the file by this layout, so the two must change together.
std::string SceneText(Scene& scene) {
    const std::vector<qz_OldEditScript*> edited = scene.FindAll<qz_OldEditScript>();
    std::string text = fmt::format("{}\r\n", edited.size());
    for (const qz_OldEditScript* marker : edited) {
        Node& object = marker->GetNode();
        const std::vector<Node*> subtree = object.Descendants(Search::All);
        text += TransformLine::World(object).Text();
        text += fmt::format("{}\r\n", subtree.size());
        for (const Node* part : subtree) text += TransformLine::Local(*part).Text();
    }
    return text;
}

/// By its exact name, which may hold "/": no path.
Ref<Node> ActiveNamed(Scene& scene, std::string_view name) {
    // If several active objects share the name, the first in the scene's order is taken.
    for (Node* node : scene.Nodes(Search::Active)) {
        if (node->Name() == name) return node;
    }
    return nullptr;
}

std::string NameField(std::string_view line) {
    try {
        return TransformLine::Read(line).Name;
    } catch (const Error&) {
        // A damaged line still yields the text before its first slash, so LoadScene can find the
        // object and place its descendants even when its own transform is unreadable.
        return Split(line, '/').front();
    }
}

int Count(const std::vector<std::string>& lines, size_t at) {
    const std::optional<int> count = at < lines.size() ? ParseInt(lines[at]) : std::nullopt;
    // An index past the end, text that is no number and a negative number all end here, so callers
    // can step by the result. The message counts lines from 1.
    if (!count || *count < 0) throw Error("Line {} of the scene file is no count.", at + 1);
    return *count;
}

}  // namespace

void qz_PoseMod::SaveTransform(std::string_view FileName, const Node& t) {
    // Appends by writing the earlier contents back with one more line; a file that can't be read
    // counts as empty.
    Put(FileName, Assets::Read(FileName).value_or("") + TransformLine::Local(t).Text());
}

void qz_PoseMod::SaveTransform2(std::string_view FileName, const Node& t) {
    Put(FileName, Assets::Read(FileName).value_or("") + TransformLine::World(t).Text());
}

void qz_PoseMod::LoadTransform(std::string_view TextLine, Node& t) {
    TransformLine::Read(TextLine).ApplyLocal(t);
}

void qz_PoseMod::LoadTransform2(std::string_view TextLine, Node& t) {
    TransformLine::Read(TextLine).ApplyWorld(t);
}

// The first exact match wins. A missing bone gives null, which the pose functions turn into an
// Error through Must, while the custom animation skips that bone.
Ref<Node> qz_PoseMod::FindBone(Node& Character, std::string_view BoneName) {
    for (Node* node : Character.Descendants(Search::All)) {
        if (node->Name() == BoneName) return node;
    }
    return nullptr;
}

void qz_PoseMod::SaveScene() {
    // The number stays in n after the save.
    n = FreeNumber(kScenes);
    Put(fmt::format("{}{}.txt", kScenes, n), SceneText(GetScene()));
}

// The prefix is added here but not in LoadScene: saving as "a" writes PoseMode/save_a.txt, which
// is loaded again as "save_a".
void qz_PoseMod::SaveScene(std::string_view FileName) {
    Put(fmt::format("{}{}.txt", kScenes, FileName), SceneText(GetScene()));
}

void qz_PoseMod::LoadScene(std::string_view FileName) {
    Scene& scene = GetScene();
    const std::vector<std::string> lines = LinesOf(fmt::format("PoseMode/{}.txt", FileName));
    size_t p = 1;
    for (int object = 1; object <= Count(lines, 0); ++object) {
        if (p >= lines.size()) throw Error("The scene file ends early.");
        const Ref<Node> found = ActiveNamed(scene, NameField(lines[p]));
        if (found) {
            try {
                LoadTransform2(lines[p], *found);
            } catch (const Error&) {
                // A damaged line alone is skipped.
            }
        }
        if (!found) throw Error("The scene has no object for line {}.", p + 1);
        // The stored count says where the next object begins, however the subtree has changed since.
        const int stored = Count(lines, p + 1);
        const std::vector<Node*> subtree = found->Descendants(Search::All);
        // Lines and descendants are paired by order, not by name. If the file has more, the extra
        // lines are passed over; if the object has more, the extra descendants stay where they
        // are.
        const int shared = std::min(stored, static_cast<int>(subtree.size()));
        for (int part = 0; part < shared; ++part) {
            const size_t at = p + 2 + part;
            // A file cut off inside the last object's parts still places those it has.
            if (at >= lines.size()) break;
            try {
                LoadTransform(lines[at], *subtree[part]);
            } catch (const Error&) {
            }
        }
        // Skips the world line, the count line and the stored parts: from p = 1 with 3 parts the
        // next object begins at 6.
        p += stored + 2;
    }
}

void qz_PoseMod::SavePose() {
    Node& character =
        Must(EditCharacter ? Ref<Node>(Facet<Behaviour>(EditCharacter).GetNode()) : nullptr, "student being edited");
    std::string text;
    for (int bone = 0; bone < kPoseLines; ++bone) {
        // The text is completed before a number is chosen or a file written, so a missing bone
        // throws without leaving a partial pose behind.
        text += TransformLine::Local(Must(FindBone(character, Bones[bone]), Bones[bone])).Text();
    }
    n = FreeNumber(fmt::format("{}Pose_", kPoses));
    Put(fmt::format("{}Pose_{}.txt", kPoses, n), text);
}

void qz_PoseMod::LoadPose(std::string_view FileName) {
    Node& character =
        Must(EditCharacter ? Ref<Node>(Facet<Behaviour>(EditCharacter).GetNode()) : nullptr, "student being edited");
    const std::vector<std::string> lines = LinesOf(fmt::format("{}{}.txt", kPoses, FileName));
    for (int line = 0; line < std::ssize(lines); ++line) {
        // The line's position picks the bone; the name inside the line is not compared. A damaged
        // line or missing bone ends the load, and bones from earlier lines keep their new pose.
        LoadTransform(lines[line], Must(FindBone(character, Bones[line]), Bones[line]));
    }
}

void qz_PoseMod::ReadSettings() {
    // Collected locally, so that UsePhoneMenu is set once, at the end, on success and failure
    // alike.
    bool phone = false;
    try {
        for (const std::string& line : LinesOf(kSettings)) {
            const size_t colon = line.find(':');
            // Without a colon the whole line becomes the key, which lets a bare "UsePhoneMenu" be
            // recognised and refused below.
            const std::string_view key = std::string_view(line).substr(0, colon);
            const std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
            if (key == "UsePhoneMenu") {
                if (colon == std::string::npos) throw Error("The phone line has no value.");
                // The comparison is exact: "UsePhoneMenu:true" switches it on, but a space after
                // the colon or a capital letter leaves it off.
                phone = value == "true";
            } else if (key == "CustomBackground") {
                // A picture named outside the folder counts as one that can't be read.
                if (!editor::StaysBelow(value)) throw Error("There is no picture \"{}\".", value);
                const TexturePtr picture = Texture::Load(fmt::format("{}{}", kPictures, value));
                // Both are checked before either assignment, so the stored picture and the
                // material change together.
                if (!picture || !DesktopImageMat) throw Error("The desktop picture can't be shown.");
                CustomDesktopImage = picture;
                DesktopImageMat->MainTexture = picture;
            }
        }
    } catch (const Error&) {
        // A missing file or a bad picture line also turns the phone menu off, even if its own line
        // said true.
        phone = false;
    }
    UsePhoneMenu = phone;
}

}  // namespace zv
