/*
 * Turns a script into a clip by solving it at evenly spaced times and dropping the samples that a
 * straight blend can replace. `Bake` fixes the times once and hands them to `AddFigure` for bones
 * and `AddNodes` for plain nodes; both end in `AddTrack`, which thins each track by itself. The
 * thinning needs a number of intervals that `kCoarsestStride` divides, which `FrameTimes` sees to.
 * `BakeAll` reads the poses first, so a mistake in one stops the run before any clip is solved.
 */
#include "clips/baker.h"

#include <algorithm>
#include <cmath>

#include "clips/key_reader.h"
#include "clips/rig.h"

namespace zv::clips {
namespace {

constexpr float kFrameRate = 30.0f;
constexpr float kQuickFrameRate = 90.0f;  // A runner's foot is down for a tenth of a second.
constexpr float kPositionTolerance = 0.0005f;
constexpr float kRotationTolerance = 0.002f;
constexpr float kFineBoneTolerance = 0.01f;
// Must be a power of two: `Thinned` halves it down to 1, and each stride on the way has to divide
// the number of intervals.
constexpr int kCoarsestStride = 16;

bool StrideIsEnough(const std::vector<Vec4>& samples, std::size_t stride, float tolerance) {
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        // `before + stride` stays in range only because the stride divides the number of
        // intervals. With 33 samples and a stride of 16, sample 20 is held against the point a
        // quarter of the way from 16 to 32.
        const std::size_t before = i - i % stride;
        const float u = static_cast<float>(i - before) / static_cast<float>(stride);
        if (glm::distance(glm::mix(samples[before], samples[before + stride], u), samples[i]) > tolerance) return false;
    }
    return true;
}

std::vector<Vec4> Thinned(const std::vector<Vec4>& samples, float tolerance) {
    // Samples are held against the first one, not their neighbours, so a slow drift cannot pass
    // for a still track.
    if (std::ranges::all_of(samples,
                            [&](const Vec4& sample) { return glm::distance(sample, samples[0]) <= tolerance; })) {
        return {samples[0]};
    }
    std::size_t stride = kCoarsestStride;
    while (stride > 1 && !StrideIsEnough(samples, stride, tolerance)) stride /= 2;
    std::vector<Vec4> kept;
    for (std::size_t i = 0; i < samples.size(); i += stride) kept.push_back(samples[i]);
    return kept;
}

template <class Frames, class Getter>
void AddTrack(Clip& clip, std::string_view node, Channel channel, float tolerance, const Frames& frames, Getter value) {
    std::vector<Vec4> samples;
    for (const auto& frame : frames) {
        const Vec4 sample = value(frame);
        // A quaternion and its negative are the same rotation, but a blend between opposite signs
        // goes the long way round.
        const bool flips = channel == Channel::Rotation && !samples.empty() && glm::dot(sample, samples.back()) < 0;
        samples.push_back(flips ? -sample : sample);
    }
    clip.AddTrack(node, channel, Thinned(samples, tolerance));
}

void AddBone(Clip& clip, Bone bone, const std::vector<Rig>& frames) {
    const std::string_view name = RestOf(bone).Name;
    const auto is = [&](Bone right) { return bone == right || bone == Opposite(right); };
    if (is(Bone::RightEyelid)) {
        return AddTrack(clip, name, Channel::Scale, kFineBoneTolerance, frames,
                        [](const Rig& rig) { return Vec4(1, rig.EyeOpening, 1, 0); });
    }
    if (is(Bone::Hips) || is(Bone::RightEyebrow) || is(Bone::RightLip)) {
        AddTrack(clip, name, Channel::Position, kPositionTolerance, frames,
                 [&](const Rig& rig) { return Vec4(rig.Local(bone).Position, 0); });
    }
    if (is(Bone::RightLip)) return;
    AddTrack(clip, name, Channel::Rotation, Index(bone) < kPoseFileBoneCount ? kRotationTolerance : kFineBoneTolerance,
             frames, [&](const Rig& rig) { return ToSample(rig.Local(bone).Rotation); });
}

void AddFigure(const Source& source, const Script& script, const std::vector<float>& times, Clip& clip) {
    std::optional<Script> other;
    if (script.With) other = ReadScript(source, *source.FindClip(script.With->Clip));
    std::vector<Rig> frames;
    frames.reserve(times.size());
    for (const float time : times) {
        std::optional<Rig> partner;
        if (other) {
            const float own_time = ClipPhase(time, other->Length, other->Wrap) * other->Length;
            // The partner's own hands may be on this figure, so they are placed against a first guess at it.
            const Frame origin{script.With->Position, Turned({0, script.With->Yaw, 0})};
            Rig guess = Solve(MomentAt(script, time), script.Walk.has_value(), nullptr);
            // This figure stands at the zero of the clip, so seen from the partner it sits at the
            // inverse of the partner's frame. The partner is solved in its own space against that,
            // and only then moved to `origin`.
            guess.Origin = {origin.ToLocal(Vec3(0)), Inverse(origin.Rotation)};
            partner = Solve(MomentAt(*other, own_time), other->Walk.has_value(), &guess);
            partner->Origin = origin;
        }
        frames.push_back(Solve(MomentAt(script, time), script.Walk.has_value(), partner ? &*partner : nullptr));
    }
    // The first time is 0, so `times[1]` is the step between frames.
    SmoothTwists(frames, times[1]);
    for (const Bone bone : BonesFromRoot()) {
        if (script.Keyed[Index(bone)]) AddBone(clip, bone, frames);
    }
}

void AddNodes(const Script& script, const std::vector<float>& times, Clip& clip) {
    for (const auto& entry : script.Keys[0].Nodes) {
        const auto& target = entry.first;
        const Channel channel = target.second;
        AddTrack(clip, target.first, channel, kPositionTolerance, times, [&](float time) {
            // `at` throws when a key lacks the node, so the keys used here must hold all the nodes
            // of the first. A turn stays in degrees until it has been taken between keys.
            const Vec3 value = MomentAt(script, time).Between([&](const Key& key) { return key.Nodes.at(target); });
            if (channel == Channel::Rotation) return ToSample(Euler(value));
            return Vec4(channel == Channel::Position ? value * kCentimetre : value, 0);
        });
    }
}

std::vector<float> FrameTimes(const Script& script) {
    const float rate = script.Walk ? kQuickFrameRate : kFrameRate;
    // One second at 30 frames gives 30 / 16, rounded up to 2, so 32 intervals and 33 times.
    const int count = kCoarsestStride * static_cast<int>(std::ceil(script.Length * rate / kCoarsestStride));
    std::vector<float> times;
    for (int i = 0; i <= count; ++i) times.push_back(script.Length * static_cast<float>(i) / static_cast<float>(count));
    return times;
}

}  // namespace

NamedClip Bake(const Source& source, const Script& script) {
    NamedClip baked{script.Names, {}};
    Clip& clip = baked.Motion;
    clip.Length = script.Length;
    clip.Wrap = script.Wrap;
    clip.Pace = script.Walk ? std::abs(script.Walk->Speed) : 0.0f;
    const std::vector<float> times = FrameTimes(script);
    if (script.MovesFigure) AddFigure(source, script, times, clip);
    AddNodes(script, times, clip);
    return baked;
}

std::vector<NamedClip> BakeAll(const Source& source) {
    for (const Block& pose : source.Poses()) {
        // Settings are looked up before poses, so a pose of that name could never be reached.
        if (FindDial(pose.Names[0])) pose.Header.Fail("a pose cannot have the name of a setting");
        // The key is fresh for each pose, so a `watch` needs its `move` in the same pose or in one
        // that it uses.
        Key key;
        for (const Line& line : pose.Body) {
            Cursor words(line);
            ReadSettings(source, words, false, key);
        }
    }
    std::vector<NamedClip> clips;
    for (const Block& clip : source.Clips()) clips.push_back(Bake(source, ReadScript(source, clip)));
    return clips;
}

}  // namespace zv::clips
