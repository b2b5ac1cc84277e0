#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace zv {

/// How one `Animation` plays one clip. Everything can be read and written at any time, playing or not.
/// A state fills one cache line, since a figure's states are visited each frame and most of them are cold by then. Its
/// name is held once for every figure, so that looking a clip up compares with a copy that others keep warm.
class alignas(64) ClipState {
public:
    /// Seconds. Counts on past the length (and below 0); goes back to 0 when the clip stops.
    float Time = 0.0f;
    float Speed = 1.0f;
    float Weight = 0.0f;
    /// A higher layer covers lower ones by its weight, on the nodes that its clips move.
    int Layer = 0;
    WrapMode Wrap = WrapMode::Once;

    const std::string& Name() const { return *name_; }
    const Clip& GetClip() const { return *clip_; }
    float Length() const { return clip_->Length; }
    bool Finished() const { return Time >= Length(); }
    bool IsPlaying() const { return playing_; }

private:
    friend class Animation;

    const Clip* clip_ = nullptr;
    bool playing_ = false;
    bool stops_after_fade_ = false;
    float fade_target_ = 0.0f;
    float fade_rate_ = 0.0f;  ///< Weight per second; 0 while not fading.
    const std::string* name_ = nullptr;
};

/// Plays clips of the `ClipLibrary` on the nodes below its own, which it finds by name. It keeps a state only for the
/// clips it has been asked about, and writes a pose only when somebody looks. An unknown clip name throws.
class Animation : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;

    /// When false the pose is written only once a moved node is drawn, read or written. That is never visible to
    /// logic, but colliders on those nodes stay behind until then.
    bool AlwaysAnimate = true;
    /// Runs on real time, for what must move while the game is paused.
    bool Unscaled = false;

    Animation() = default;
    /// Starts out playing `clip`.
    explicit Animation(std::string_view clip) { Play(clip); }
    /// Goes on from the same states, with its own nodes.
    Animation(const Animation& original);

    /// The reference stays good as long as this component.
    ClipState& operator[](std::string_view clip);
    ClipState& State(std::string_view clip) { return (*this)[clip]; }

    /// Shows the clip at full weight and stops the others of its layer. Never restarts it.
    ClipState& Play(std::string_view clip);
    /// Fades the clip in and the others of its layer out. Never restarts it, so it can be called every step.
    ClipState& CrossFade(std::string_view clip, float seconds = kDefaultFade);
    /// Cross-fades to the clip from its beginning.
    ClipState& Restart(std::string_view clip, float seconds = kDefaultFade);
    /// Cross-fades to a walk or run, at the speed that keeps its feet from sliding.
    ClipState& Stride(std::string_view clip, float metres_per_second, float seconds = kDefaultFade);
    /// Fades the clip to a weight and leaves the others alone.
    ClipState& Blend(std::string_view clip, float weight = 1.0f, float seconds = kDefaultFade);
    /// Puts the clip on a layer and plays it there at the given weight.
    ClipState& Overlay(std::string_view clip, int layer, float weight = 0.0f);
    /// Stops and rewinds the clips of every layer. The nodes stay as they are.
    void Stop();
    void Stop(std::string_view clip);

    bool IsPlaying() const { return !playing_.empty(); }
    /// True too for a one-shot that has finished, and for a clip at weight 0.
    bool IsPlaying(std::string_view clip) const;
    /// Whether any playing clip's state satisfies `chosen`. It reads only the few states that play, so asking after a
    /// set of clips costs no visit to each of them.
    template <class Predicate>
    bool AnyPlaying(Predicate&& chosen) const {
        return std::ranges::any_of(playing_, [&](const ClipState* state) { return chosen(*state); });
    }
    bool Finished(std::string_view clip) { return State(clip).Finished(); }

    bool Has(std::string_view clip) const;
    /// Gives a clip a name, with a state of its own, on this component only. `clip` must outlive it.
    void AddClip(const Clip& clip, std::string_view name);
    /// The library's clips that suit these nodes and then those added here, always in the same order.
    std::vector<std::string> ClipNames();

    /// Writes the pose for the present times and weights at once, without waiting for the frame's animation stage.
    void Sample();
    /// Looks the nodes up again, after some were added, renamed or replaced.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    /// What each frame reads, the playing states and the mixer's lists, fills the two lines after the component's
    /// own fields: every figure is visited in each frame, and most are cold by then. A figure at rest costs one.
    alignas(64) std::vector<ClipState*> playing_;
    Transient<PoseMixer> mixer_;
    std::deque<ClipState> states_;
    /// The states by their names, for what the recent lookups miss.
    std::unordered_map<std::string_view, ClipState*> by_name_;
    /// The states last found, by where the name asked after lies: callers ask with the same few strings in every
    /// step, so most lookups end here without hashing the name or visiting the states. A copy starts afresh, since
    /// these point into this component's own states.
    struct RecentName {
        const char* Data = nullptr;
        ClipState* State = nullptr;
    };
    /// A line holds a set of four, newest first, so that a figure's few strings seldom push each other out.
    struct alignas(64) RecentSet {
        std::array<RecentName, 4> Ways;
        void Remember(const RecentName& found) {
            std::shift_right(Ways.begin(), Ways.end(), 1);
            Ways.front() = found;
        }
    };
    static constexpr std::size_t kRecentSets = 8;
    mutable Transient<std::array<RecentSet, kRecentSets>> recent_;

    RecentSet& RecentSetOf(std::string_view clip) const;

    ClipState* Known(std::string_view clip) const;
    ClipState& StateOf(std::string_view clip);
    ClipState& NewState(const Clip& clip, std::string_view name);
    ClipState& Begin(ClipState& state);
    void Advance(float seconds);
    void PublishPose();
    template <class Predicate>
    void StopIf(Predicate stops);
};

}  // namespace zv
