#include "engine/animation/clip_file.h"

#include <algorithm>
#include <cstring>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

constexpr std::uint32_t kMagic = 0x31504c43;  // "CLP1"

class Writer {
public:
    std::string Bytes;

    template <class T>
    void Put(const T& value) {
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void PutCount(std::size_t count) { Put(static_cast<std::uint32_t>(count)); }
    template <class List>
    void PutList(const List& list) {
        PutCount(list.size());
        Bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof list[0]);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class T>
    T Get() {
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }
    /// The number of items that follow, each of which takes `item_size` bytes or more.
    std::size_t GetCount(std::size_t item_size = 1) {
        const std::size_t count = Get<std::uint32_t>();
        Require(count <= rest_.size() / item_size);
        return count;
    }
    template <class List>
    void GetList(List& list) {
        list.resize(GetCount(sizeof list[0]));
        const std::size_t size = list.size() * sizeof list[0];
        if (size > 0) std::memcpy(static_cast<void*>(list.data()), Take(size), size);
    }
    static void Require(bool sound) {
        if (!sound) throw Error("The clip file is damaged");
    }

private:
    std::string_view rest_;

    const char* Take(std::size_t size) {
        Require(size <= rest_.size());
        const char* start = rest_.data();
        rest_.remove_prefix(size);
        return start;
    }
};

void ReadClip(Reader& in, const std::vector<std::uint16_t>& targets, NamedClip& named) {
    named.Names.resize(in.GetCount());
    for (std::string& name : named.Names) in.GetList(name);
    Clip& clip = named.Motion;
    clip.Length = in.Get<float>();
    clip.Wrap = in.Get<WrapMode>();
    clip.Pace = in.Get<float>();
    in.GetList(clip.Samples);
    clip.Tracks.resize(in.GetCount());
    std::uint32_t first = 0;
    for (Clip::Track& track : clip.Tracks) {
        const auto target = in.Get<std::uint16_t>();
        const auto channel = in.Get<Channel>();
        const auto count = in.Get<std::uint32_t>();
        Reader::Require(target < targets.size() && channel <= Channel::Scale);
        Reader::Require(count > 0 && count <= clip.Samples.size() - first);
        track = {targets[target], channel, first, count};
        first += count;
    }
}

}  // namespace

std::string EncodeClips(std::span<const NamedClip> clips) {
    int target_count = 0;
    for (const NamedClip& named : clips) {
        for (const Clip::Track& track : named.Motion.Tracks) target_count = std::max(target_count, track.Target + 1);
    }
    Writer out;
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
            out.Put(track.Count);
        }
    }
    return std::move(out.Bytes);
}

std::vector<NamedClip> DecodeClips(std::string_view bytes) {
    Reader in(bytes);
    Reader::Require(in.Get<std::uint32_t>() == kMagic);
    std::vector<std::uint16_t> targets(in.GetCount());
    std::string name;
    for (std::uint16_t& target : targets) {
        in.GetList(name);
        target = static_cast<std::uint16_t>(TargetId(name));
    }
    std::vector<NamedClip> clips(in.GetCount());
    for (NamedClip& clip : clips) ReadClip(in, targets, clip);
    return clips;
}

}  // namespace zv
