/*
 * Holds the player or a named student in a pose read from a text file, by writing local transforms
 * over the bones in each LateUpdate while a chosen clip plays. PoseLines reads, parses and applies
 * the lines, and ModeClip turns the stored index into the clip to wait for. A Pose call or AddTo
 * has to come first, since LateUpdate does nothing until the figure has been found.
 */
#include "modding/editor/pose_loop.h"

#include "engine/animation/animation.h"
#include "engine/core/diagnostics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "modding/editor/folder_names.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"

namespace zv {
namespace {

constexpr std::string_view kPoses = "PoseMode/Poses/";

// The values are the index numbers given to Pose, so reordering them would change what 0 to 3
// select.
enum PoseMode { kIdle, kWalk, kRun, kOwnClip };

}  // namespace

Array<std::string> editor::PoseLines::Read(std::string_view pose_file) {
    if (!StaysBelow(pose_file)) throw Error("The pose \"{}\" lies outside the poses' folder.", pose_file);
    const std::string path = fmt::format("{}{}.txt", kPoses, pose_file);
    const std::optional<std::string> text = Assets::Read(path);
    if (!text) throw Error("There is no pose file {}.", path);
    return Array<std::string>(TextLines(*text));
}

// Replaces the earlier pose as a whole.
void editor::PoseLines::Take(const Array<std::string>& lines) {
    lines_.clear();
    for (const std::string& line : lines) {
        try {
            lines_.push_back(TransformLine::Read(line));
        } catch (const Error&) {
            // A line that can't be read is passed over.
        }
    }
    // Runs parallel to the parsed lines, one slot each. Clearing it matters because the old bones
    // were found for other names.
    bones_.assign(lines_.size(), nullptr);
}

// Found bones are kept until the next Take, so one PoseLines must serve a single character between
// two Takes.
int editor::PoseLines::ApplyTo(Node& character) {
    int applied = 0;
    for (size_t line = 0; line < lines_.size(); ++line) {
        // Found once: a search of the whole figure for every line of every frame would be most of the cost.
        if (!bones_[line]) bones_[line] = qz_PoseMod::FindBone(character, lines_[line].Name);
        // A bone that was not found is looked for again on the next call.
        if (!bones_[line]) continue;
        lines_[line].ApplyLocal(*bones_[line]);
        ++applied;
    }
    return applied;
}

std::string_view editor::ModeClip(int mode, std::string_view idle, std::string_view walk, std::string_view run,
                                  std::string_view own) {
    switch (mode) {
        case kIdle:
            return idle;
        case kWalk:
            return walk;
        case kRun:
            return run;
        case kOwnClip:
            return own;
        default:
            // An unknown mode gives an empty name, which LateUpdate takes as nothing to pose.
            return {};
    }
}

void qz_PoseLoop::Pose(int index, std::string_view PoseFile) {
    Take(index, editor::PoseLines::Read(PoseFile));
}

qz_PoseLoop& qz_PoseLoop::AddTo(Node& host, int index, std::string_view PoseFile) {
    // Read before the component is added, so a bad file throws and leaves the host unchanged.
    Array<std::string> lines = editor::PoseLines::Read(PoseFile);
    qz_PoseLoop& loop = host.Add<qz_PoseLoop>();
    loop.Take(index, std::move(lines));
    return loop;
}

void qz_PoseLoop::Take(int index, Array<std::string> lines) {
    PoseFileLines = std::move(lines);
    pose_.Take(PoseFileLines);
    mPoseMode = GetScene().FindFirst<qz_PoseMod>();
    zel = GetScene().FindFirst<ZelvireScript>();
    iindex = index;
}

void qz_PoseLoop::Pose(int index, std::string_view PoseFile, std::string_view sAnim) {
    Pose(index, PoseFile);
    this->sAnim = sAnim;
}

void qz_PoseLoop::LateUpdate() {
    // Cleared first, so a frame that returns early leaves 0 and not the last count of applied
    // lines.
    x = 0;
    if (!zel) return;
    const ZelvireAnims& clips = Facet<ZelvireAnims>(zel);
    const std::string_view clip = editor::ModeClip(iindex, clips.IdleAnim, clips.WalkAnim, clips.RunAnim, sAnim);
    if (clip.empty() || !Facet<ZelvireRig>(zel).CharacterAnimation->IsPlaying(clip)) return;
    x = pose_.ApplyTo(Facet<Behaviour>(zel).GetNode());
}

void qz_PoseLoopStudent::Pose(int index, std::string_view PoseFile, std::string_view Student) {
    // The file and the student are both settled before any field changes, so a failed call leaves
    // the earlier pose running.
    Array<std::string> lines = editor::PoseLines::Read(PoseFile);
    const Ref<Node> named = GetScene().Find(Student);
    const Ref<StudentScript> student = named ? named->Get<StudentScript>() : nullptr;
    if (!student) throw Error("No student is called \"{}\".", Student);
    PoseFileLines = std::move(lines);
    pose_.Take(PoseFileLines);
    mPoseMode = GetScene().FindFirst<qz_PoseMod>();
    Stud = student;
    iindex = index;
}

// The clip comes before the student here, while the three-argument form takes the student third.
void qz_PoseLoopStudent::Pose(int index, std::string_view PoseFile, std::string_view sAnim, std::string_view Student) {
    Pose(index, PoseFile, Student);
    this->sAnim = sAnim;
}

void qz_PoseLoopStudent::LateUpdate() {
    x = 0;
    if (!Stud) return;
    const StudentClips& clips = Facet<StudentClips>(Stud);
    const std::string_view clip = editor::ModeClip(iindex, clips.IdleAnim, clips.WalkAnim, clips.RunAnim, sAnim);
    // Mode 3 without an sAnim also ends here, as its clip name is empty.
    if (clip.empty() || !Facet<StudentBody>(Stud).CharacterAnimation->IsPlaying(clip)) return;
    x = pose_.ApplyTo(Facet<Behaviour>(Stud).GetNode());
}

}  // namespace zv
