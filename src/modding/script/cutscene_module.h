#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/storage/assets.h"
#include "modding/editor/fwd.h"

namespace zv {

class AssetPack;
class AudioSource;
class Node;
class StudentScript;
class Texture;

/// Runs one player's cutscene script: one line a frame, or a run of lines in batch mode. A line that fails ends the
/// frame's run and is tried again from its start every frame after, so the script waits on it.
class qz_CutsceneModule : public Behaviour {
public:
    Ref<qz_PoseMod> mPoseMode;
    bool CutsceneStarted = false;
    bool OneFrame = false;
    std::vector<std::string> Commands;
    std::vector<std::string> FileLines;
    uint32_t CurrentCommand = 0;
    /// The holding command's elapsed time; one for the whole script.
    float Timer = 0;
    /// The images last read by "OpenTexture" and "OpenTexture2".
    std::shared_ptr<Texture> tex, tex2;
    Ref<Node> EditObject;
    Ref<Node> Portal;
    Ref<AudioSource> audioSource;
    /// A file of the asset folder fetched through its "file:///" address.
    std::optional<AssetRequest> download;
    /// The packed asset file, the object template taken from it, and the last copy made of that.
    std::shared_ptr<const AssetPack> bundle;
    Ref<Node> NewAsset;
    Ref<Node> AssetsObj;
    Ref<StudentScript> Stud;
    int IntRangeMin = 0;
    int IntRangeMax = 0;
    float FloatRangeMin = 0;
    float FloatRangeMax = 0;
    /// x, y, width, height in pixels.
    glm::vec4 ImageRect{0};

    /// Reads the whole script at that path of the asset folder and starts it. False if it can't be read: nothing
    /// starts.
    bool PlayCutscene(std::string_view CutsceneToload);
    /// The script's lines, or nothing if the file can't be read.
    static std::optional<std::vector<std::string>> ReadScript(std::string_view path);
    /// Starts those lines from the top.
    void Begin(std::vector<std::string> lines);
    /// A field read as an int, or drawn from the int range if it begins with '?'. Fails the line if it can't be read.
    int ReadInt(std::string_view i) const;
    float ReadFloat(std::string_view f) const;
    /// The script stops for good: the component is switched off.
    void Stop();

    void Update() override;

private:
    /// Runs the line under the pointer; true if the frame's run goes on.
    bool RunLine();
};

}  // namespace zv
