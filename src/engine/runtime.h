#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/pose_work.h"
#include "engine/scene/scenes.h"

namespace zv {

class Storage;

/// Draws a scene. The simulation works the same without one.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void Paint(Scene& scene) = 0;
    /// Whether the game itself needs a picture of this frame, for a capture.
    virtual bool NeedsPicture(Scene& /*scene*/) { return false; }
    /// Draws the scene without showing it, so that the first picture shown costs no more than any other.
    virtual void Rehearse(Scene& /*scene*/) {}
    /// The scene it drew has gone: what was kept for it goes too, so that the next scene starts with the room it had.
    virtual void ForgetScene() {}
    /// Waits for the last picture's pixels and shows it, unless that has been done; a picture's pixels may still be
    /// filled after it has been painted.
    virtual void Settle() {}
};

struct RuntimeOptions {
    /// Holds the store, the saves and the asset overlay.
    std::filesystem::path DataFolder;
    /// Empty for "assets" beside the program.
    std::filesystem::path PackagedFolder;
    uint64_t Seed = 1;
    /// The first is the start scene.
    std::vector<SceneEntry> SceneList;
};

/// Real time spent on the last frame and on the last scene load.
struct FrameCost {
    double SimulationMs = 0;
    double DrawMs = 0;
    /// Also the first frame's rehearsal of its picture.
    double LoadMs = 0;
    bool Drew = false;
    /// The posing work of the simulation, and of the picture; counts, which the machine's load cannot change.
    PoseWork SimulationWork;
    PoseWork DrawWork;
};

/// Owns the storage and the current scene, and runs frames. There is one at a time.
class Runtime {
public:
    /// Throws, with a sentence for the player, if the data folder can't be used.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    static Runtime& Current();

    /// Until the first load, an empty scene with no name.
    Scene& GetScene() { return *scene_; }
    const std::vector<SceneEntry>& SceneList() const { return scene_list_; }
    /// Replaces the scene at once; call it only between frames.
    void LoadScene(std::string_view name);
    void SetPainter(Painter* painter) { painter_ = painter; }
    Painter* GetPainter() { return painter_; }

    void RunFrame(bool draw = false);
    /// Draws the scene as it stands.
    void Draw();

    const FrameCost& Cost() const { return cost_; }
    int LoadCount() const { return load_count_; }
    bool QuitRequested() const { return quit_requested_; }
    void CancelQuit() { quit_requested_ = false; }

private:
    friend class Scenes;

    const SceneEntry& EntryOf(std::string_view name) const;
    void Request(std::string_view name, int frames_to_wait);
    /// Throws the sentence of a fault that the game can't go on from.
    static void EndIfFatal();

    std::vector<SceneEntry> scene_list_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Scene> scene_;
    Painter* painter_ = nullptr;
    const SceneEntry* requested_ = nullptr;
    int frames_until_load_ = 0;
    int load_count_ = 0;
    bool first_frame_due_ = false;
    bool quit_requested_ = false;
    FrameCost cost_;
};

}  // namespace zv
