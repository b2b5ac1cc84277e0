#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "modding/editor/fwd.h"
#include "modding/editor/transform_line.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class Animation;
class Node;

namespace editor {

/// A pose file's lines, read once, and the bones they name below one character, found once.
class PoseLines {
public:
    /// "PoseMode/Poses/" + the name + ".txt"; throws if it can't be read or the name leaves the folder.
    static Array<std::string> Read(std::string_view pose_file);

    void Take(const Array<std::string>& lines);
    /// Each line on the bone of its name, in file order; a line that names no bone or can't be read is passed over.
    /// The number of lines applied.
    int ApplyTo(Node& character);

private:
    /// The lines that could be read.
    std::vector<TransformLine> lines_;
    std::vector<Ref<Node>> bones_;
};

/// The clip that a pose loop's mode names: 0 idle, 1 walk, 2 run, 3 the loop's own.
std::string_view ModeClip(int mode, std::string_view idle, std::string_view walk, std::string_view run,
                          std::string_view own);

}  // namespace editor

/// What a pose loop holds, for the protagonist's and a student's alike.
struct PoseLoopFields {
    int iindex = 0;
    std::string sAnim;
    Array<std::string> PoseFileLines;
    int x = 0;
    Ref<Node> Person;
    Ref<qz_PoseMod> mPoseMode;
};

/// Holds the protagonist in a pose from a file while one of her movement clips plays, over what the clip does.
class qz_PoseLoop : public Behaviour, public PoseLoopFields {
public:
    Ref<ZelvireScript> zel;

    /// Reads "PoseMode/Poses/" + the name + ".txt", and applies it while the clip of the mode plays. Throws when
    /// the file can't be read.
    void Pose(int index, std::string_view PoseFile);
    void Pose(int index, std::string_view PoseFile, std::string_view sAnim);
    /// A new loop on `host`, which the script words use: the file is read first, so a failure adds nothing.
    static qz_PoseLoop& AddTo(Node& host, int index, std::string_view PoseFile);
    void LateUpdate() override;

private:
    void Take(int index, Array<std::string> lines);

    editor::PoseLines pose_;
};

/// The same for a student, named by its object.
class qz_PoseLoopStudent : public Behaviour, public PoseLoopFields {
public:
    Ref<StudentScript> Stud;

    /// Throws when the file can't be read or no student's object has that name.
    void Pose(int index, std::string_view PoseFile, std::string_view Student);
    void Pose(int index, std::string_view PoseFile, std::string_view sAnim, std::string_view Student);
    void LateUpdate() override;

private:
    editor::PoseLines pose_;
};

}  // namespace zv
