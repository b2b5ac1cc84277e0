#include "engine/animation/animation.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>

#include "engine/animation/clip_library.h"
#include "engine/core/diagnostics.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"

namespace zv {

/// Advances the running animations of a scene once a frame.
class AnimationSystem : public System {
public:
    std::vector<Animation*> Running;

    void Animate() override {
        for (Animation* animation : Running) {
            if (!animation->IsPlaying()) continue;
            animation->Advance(animation->Unscaled ? Time::UnscaledDelta() : Time::Delta());
            animation->PublishPose();
            if (animation->AlwaysAnimate) animation->mixer_->Settle();
        }
    }
};

namespace {

/// Mixes every bit of the address in, since the strings asked with often lie a fixed stride apart.
std::size_t RecentSlot(const char* data, std::size_t slots) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(data) * kGoldenRatio) >> 32) % slots;
}

/// Every name that a state has had, each once and for as long as the program runs.
const std::string& SharedName(std::string_view name) {
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

}  // namespace

Animation::Animation(const Animation& original)
    : Component(original),
      AlwaysAnimate(original.AlwaysAnimate),
      Unscaled(original.Unscaled),
      states_(original.states_) {
    // The map and the playing list point into the states, so they are made again over the copies; the playing order
    // stays, since the pose is mixed in it.
    for (ClipState& state : states_) by_name_.emplace(*state.name_, &state);
    for (const ClipState* playing : original.playing_) playing_.push_back(by_name_.at(*playing->name_));
    mixer_->Expect(states_.size());
}

void Animation::OnEnable() {
    GetScene().GetSystem<AnimationSystem>().Running.push_back(this);
}

void Animation::OnDisable() {
    std::erase(GetScene().GetSystem<AnimationSystem>().Running, this);
}

Animation::RecentSet& Animation::RecentSetOf(std::string_view clip) const {
    return (*recent_)[RecentSlot(clip.data(), kRecentSets)];
}

// A recent answer stands only while the string asked with still holds its state's name, since a string can be
// rewritten or reused. Names are unique and states are never removed, so the state stays where it was found.
ClipState* Animation::Known(std::string_view clip) const {
    RecentSet& recent = RecentSetOf(clip);
    for (const RecentName& way : recent.Ways) {
        if (way.Data == clip.data() && way.State && *way.State->name_ == clip) return way.State;
    }
    const auto found = by_name_.find(clip);
    if (found == by_name_.end()) return nullptr;
    recent.Remember({clip.data(), found->second});
    return found->second;
}

ClipState& Animation::StateOf(std::string_view clip) {
    if (ClipState* known = Known(clip)) return *known;
    const Clip* shared = ClipLibrary::Shared().Find(clip);
    if (!shared) throw Error("There is no clip \"{}\"", clip);
    ClipState& state = NewState(*shared, clip);
    RecentSetOf(clip).Remember({clip.data(), &state});
    return state;
}

// Room for mixing is made here rather than in every frame, since only a new state or clip can need more.
ClipState& Animation::NewState(const Clip& clip, std::string_view name) {
    ClipState& state = states_.emplace_back();
    state.name_ = &SharedName(name);
    state.clip_ = &clip;
    state.Wrap = clip.Wrap;
    by_name_.emplace(*state.name_, &state);
    mixer_->Expect(states_.size());
    return state;
}

ClipState& Animation::operator[](std::string_view clip) {
    return StateOf(clip);
}

ClipState& Animation::Begin(ClipState& state) {
    if (!state.playing_) {
        state.playing_ = true;
        state.Weight = 0;
        playing_.push_back(&state);
    }
    state.stops_after_fade_ = false;
    return state;
}

template <class Predicate>
void Animation::StopIf(Predicate stops) {
    std::erase_if(playing_, [&](ClipState* playing) {
        ClipState& state = *playing;
        if (!stops(state)) return false;
        state.playing_ = state.stops_after_fade_ = false;
        state.Time = state.Weight = state.fade_rate_ = 0;
        return true;
    });
}

ClipState& Animation::Play(std::string_view clip) {
    ClipState& state = Blend(clip, 1, 0);
    StopIf([&](const ClipState& other) { return other.Layer == state.Layer && &other != &state; });
    return state;
}

ClipState& Animation::CrossFade(std::string_view clip, float seconds) {
    if (seconds <= 0) return Play(clip);
    ClipState& state = Blend(clip, 1, seconds);
    for (ClipState* other : playing_) {
        if (other->Layer != state.Layer || other == &state) continue;
        other->fade_target_ = 0;
        other->fade_rate_ = state.fade_rate_;
        other->stops_after_fade_ = true;
    }
    return state;
}

ClipState& Animation::Restart(std::string_view clip, float seconds) {
    ClipState& state = CrossFade(clip, seconds);
    state.Time = 0;
    return state;
}

ClipState& Animation::Stride(std::string_view clip, float metres_per_second, float seconds) {
    ClipState& state = CrossFade(clip, seconds);
    const float pace = state.clip_->Pace * GetNode().WorldScale().z;
    if (pace > 0) state.Speed = metres_per_second / pace;
    return state;
}

ClipState& Animation::Blend(std::string_view clip, float weight, float seconds) {
    ClipState& state = Begin(StateOf(clip));
    state.fade_target_ = weight;
    state.fade_rate_ = seconds > 0 ? 1 / seconds : 0;
    if (seconds <= 0) state.Weight = weight;
    return state;
}

ClipState& Animation::Overlay(std::string_view clip, int layer, float weight) {
    State(clip).Layer = layer;
    ClipState& state = Play(clip);
    state.Weight = weight;
    return state;
}

void Animation::Stop() {
    StopIf([](const ClipState&) { return true; });
}

void Animation::Stop(std::string_view clip) {
    ClipState& state = State(clip);
    StopIf([&](const ClipState& other) { return &other == &state; });
    state.Time = 0;
}

bool Animation::IsPlaying(std::string_view clip) const {
    const ClipState* state = Known(clip);
    if (!state && !Has(clip)) throw Error("There is no clip \"{}\"", clip);
    return state && state->playing_;
}

bool Animation::Has(std::string_view clip) const {
    return Known(clip) || ClipLibrary::Shared().Find(clip);
}

void Animation::AddClip(const Clip& clip, std::string_view name) {
    ClipState* state = Known(name);
    if (!state) {
        NewState(clip, name);
        return;
    }
    Stop(name);
    state->clip_ = &clip;
    state->Wrap = clip.Wrap;
    // The new clip may move nodes that no clip of these states did.
    mixer_->Expect(states_.size());
}

std::vector<std::string> Animation::ClipNames() {
    const ClipLibrary& library = ClipLibrary::Shared();
    const auto fits = [&](const Clip::Track& track) {
        const Ref<Node> target = FindTarget(GetNode(), track);
        return target && target != GetNode();
    };
    std::vector<std::string> names;
    for (const std::string_view name : library.Names()) {
        const std::vector<Clip::Track>& tracks = library.Find(name)->Tracks;
        if (!tracks.empty() && fits(tracks.front())) names.emplace_back(name);
    }
    for (const ClipState& state : states_) {
        if (!library.Find(*state.name_)) names.push_back(*state.name_);
    }
    return names;
}

void Animation::Advance(float seconds) {
    bool faded_out = false;
    for (ClipState* state : playing_) {
        state->Time += state->Speed * seconds;
        if (state->fade_rate_ == 0) continue;
        state->Weight = MoveTowards(state->Weight, state->fade_target_, state->fade_rate_ * seconds);
        if (state->Weight != state->fade_target_) continue;
        state->fade_rate_ = 0;
        faded_out |= state->stops_after_fade_;
    }
    if (faded_out) StopIf([](const ClipState& state) { return state.stops_after_fade_ && state.fade_rate_ == 0; });
}

void Animation::PublishPose() {
    // Weights that logic eases towards 0 never quite get there.
    constexpr float kUnseenWeight = 1e-3f;
    bool shows_any = false;
    for (const ClipState* state : playing_) {
        if (!(state->Weight > kUnseenWeight)) continue;
        // With nothing to show, a pose that nobody has looked at yet stays due.
        if (!std::exchange(shows_any, true)) mixer_->Clear();
        mixer_->Add(GetNode(), *state->clip_, ClipPhase(state->Time, state->Length(), state->Wrap), state->Weight,
                    state->Layer);
    }
    if (shows_any) mixer_->MarkStale(GetNode());
}

void Animation::Sample() {
    PublishPose();
    mixer_->Settle();
}

void Animation::Rebind() {
    mixer_->Settle();
    mixer_->Unbind();
}

}  // namespace zv
