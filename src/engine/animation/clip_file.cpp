/*
 * Writes clips to one block of bytes and reads them back, checking every count and range on the
 * way in. The block opens with a table of node names, because the numbers that tracks use depend
 * on the order in which a running program met the names. Encoding and decoding must visit the
 * fields in the same order, as nothing in the block labels them.
 */
#include "engine/animation/clip_file.h"

#include <algorithm>
#include <cmath>

#include "engine/core/byte_stream.h"

namespace zv {
namespace {

constexpr std::uint32_t kMagic = 0x31504c43;  // "CLP1"

constexpr std::string_view kDamaged = "The clip file is damaged";

// The fewest bytes that one item of each list takes, so that a count can't make room for far more than the file holds.
constexpr std::size_t kCountBytes = sizeof(std::uint32_t);
// Target, channel and count make 2 + 1 + 4 = 7 bytes; where a track starts is not stored.
constexpr std::size_t kLeastTrack = sizeof(std::uint16_t) + sizeof(Channel) + sizeof(std::uint32_t);
// An empty clip still has three counts, two floats and the wrap mode: 4 + 8 + 1 + 8 = 21 bytes.
constexpr std::size_t kLeastClip = kCountBytes + 2 * sizeof(float) + sizeof(WrapMode) + 2 * kCountBytes;

void ReadClip(ByteReader& in, const std::vector<std::uint16_t>& targets, NamedClip& named) {
    named.Names.resize(in.GetCount(kCountBytes));
    for (std::string& name : named.Names) in.GetList(name);
    Clip& clip = named.Motion;
    clip.Length = in.Get<float>();
    clip.Wrap = in.Get<WrapMode>();
    clip.Pace = in.Get<float>();
    // An enum read from bytes can hold any number, so its range is checked before anything
    // switches on it.
    in.Require(clip.Wrap <= WrapMode::PingPong && std::isfinite(clip.Length) && clip.Length >= 0 &&
               std::isfinite(clip.Pace));
    in.GetList(clip.Samples);
    clip.Tracks.resize(in.GetCount(kLeastTrack));
    std::uint32_t first = 0;
    for (Clip::Track& track : clip.Tracks) {
        const auto target = in.Get<std::uint16_t>();
        const auto channel = in.Get<Channel>();
        const auto count = in.Get<std::uint32_t>();
        in.Require(target < targets.size() && channel <= Channel::Scale);
        // The tracks so far never pass the end of the samples, so the subtraction can't wrap. With
        // 10 samples and a first track of 4, the second may take at most 6. A count of zero is
        // refused because Clip::Sample reads at least one sample.
        in.Require(count > 0 && count <= clip.Samples.size() - first);
        track = {targets[target], channel, first, count};
        first += count;
    }
}

}  // namespace

std::string EncodeClips(std::span<const NamedClip> clips) {
    int target_count = 0;
    for (const NamedClip& named : clips) {
        // The table has to reach the highest number in use, and it stays empty if no clip has
        // tracks.
        for (const Clip::Track& track : named.Motion.Tracks) target_count = std::max(target_count, track.Target + 1);
    }
    ByteWriter out;
    out.Put(kMagic);
    out.PutCount(target_count);
    for (int id = 0; id < target_count; ++id) out.PutList(TargetName(id));
    out.PutCount(clips.size());
    for (const auto& [names, clip] : clips) {
        out.PutCount(names.size());
        for (const std::string& name : names) out.PutList(name);
        out.Put(clip.Length);
        out.Put(clip.Wrap);
        out.Put(clip.Pace);
        out.PutList(clip.Samples);
        out.PutCount(clip.Tracks.size());
        for (const Clip::Track& track : clip.Tracks) {
            out.Put(track.Target);
            out.Put(track.Drives);
            // Only the count is written, so the tracks must lie in the samples back to back and in
            // order, as AddTrack lays them.
            out.Put(track.Count);
        }
    }
    return std::move(out.Bytes);
}

std::vector<NamedClip> DecodeClips(std::string_view bytes) {
    ByteReader in(bytes, kDamaged);
    in.Require(in.Get<std::uint32_t>() == kMagic);
    std::vector<std::uint16_t> targets(in.GetCount(kCountBytes));
    std::string name;
    for (std::uint16_t& target : targets) {
        in.GetList(name);
        // Maps a number in the file to the one that this run gives the same name, adding the name
        // if it is new.
        target = static_cast<std::uint16_t>(TargetId(name));
    }
    std::vector<NamedClip> clips(in.GetCount(kLeastClip));
    for (NamedClip& clip : clips) ReadClip(in, targets, clip);
    // Bytes left over after the last clip also count as damage.
    in.Require(in.AtEnd());
    return clips;
}

}  // namespace zv
