/*
 * Builds a `Script` from a clip's block of text. `Gather` first lists the lines of the clip and of
 * those it is like, inherited ones first, which also settles the length. `ReadLine` then carries
 * out the directives at once and puts settings aside by time. `BuildKeys` runs last, when the
 * length and the partner are known, and turns those settings into keys that each start as a copy
 * of the one before. Later lines override earlier ones at the same time, so a clip can adjust what
 * it inherits.
 */
#include "clips/script.h"

#include <fmt/core.h>

#include <algorithm>

#include "clips/bone_groups.h"
#include "clips/gait.h"
#include "clips/key_reader.h"

namespace zv::clips {
namespace {

constexpr int kDeepestLike = 8;
// Settings no further apart than this go into one key, and a time may pass the end of its clip by
// as much.
constexpr float kSameTime = 0.004f;
constexpr float kLongestClip = 300.0f;
constexpr float kTrembleRate = 9.0f;
constexpr float kSyllableRate = 4.0f;
const Vec3 kSpeechMouth{55, 0, -25};

/// A line of the clip or of one that it is like.
struct Step {
    // Points into the source, which must outlive the reader.
    const Line* Text;
    float WrittenFor;  ///< The length of the clip it was written in.
    bool Mirrored;
};

/// Settings that start at word `First` of a line.
struct Settings {
    float Time;
    Step From;
    std::size_t First;
};

class ScriptReader {
public:
    explicit ScriptReader(const Source& source) : source_(source) {}

    Script Read(const Block& clip) {
        script_.Names = clip.Names;
        Gather(clip, 0);
        // The length is final only after all headers are read, and `Stretched` scales times to it.
        for (const Step& step : steps_) ReadLine(step);
        BuildKeys();
        // Without an `only` line, all bones are keyed.
        if (script_.Keyed.none()) script_.Keyed = *BoneGroup("all");
        // This empties the reader, so each clip needs a new one.
        return std::move(script_);
    }

private:
    const Source& source_;
    Script script_;
    std::vector<Step> steps_;
    std::vector<Settings> timed_;
    std::vector<Settings> on_every_key_;
    float time_ = 0.0f;
    const Line* line_ = nullptr;

    void Gather(const Block& clip, int depth) {
        Cursor header(clip.Header, 1 + clip.Names.size());
        const auto length = header.TryNumber();
        std::optional<WrapMode> wrap;
        if (header.Accept("once")) wrap = WrapMode::Once;
        if (header.Accept("loop")) wrap = WrapMode::Loop;
        if (header.Accept("pingpong")) wrap = WrapMode::PingPong;
        if (header.Accept("like")) {
            // The depth limit is what ends a circle of clips that are like each other.
            if (depth >= kDeepestLike) header.Fail("this clip is like itself");
            // The other clip goes first, so its length and wrap mode are defaults here and its
            // lines come before this clip's own.
            Gather(FindClip(header), depth + 1);
        }
        if (header.Accept("mirrored")) {
            // Only inherited lines are in the list at this point. A line mirrored at two levels is
            // back as it was written.
            for (Step& step : steps_) step.Mirrored = !step.Mirrored;
        }
        if (header.Accept("reversed")) script_.Reversed = !script_.Reversed;
        if (!header.Done())
            header.Fail("expected: clip NAME... LENGTH [loop|pingpong] [like CLIP [mirrored] [reversed]]");
        script_.Length = length.value_or(script_.Length);
        script_.Wrap = wrap.value_or(script_.Wrap);
        if (script_.Length <= 0 || script_.Length > kLongestClip) header.Fail("expected a length in seconds");
        // The length is stored with each line because a clip that is like this one may have
        // another.
        for (const Line& line : clip.Body) steps_.push_back({&line, script_.Length, false});
    }

    const Block& FindClip(Cursor& words) const {
        const std::string& name = words.Word("a clip's name");
        const Block* clip = source_.FindClip(name);
        if (!clip) words.Fail(fmt::format("there is no clip '{}'", name));
        return *clip;
    }

    float Stretched(float time, const Step& step) const {
        if (time < 0 || time > step.WrittenFor + kSameTime) {
            step.Text->Fail(fmt::format("the time {} is outside the clip's {} seconds", time, step.WrittenFor));
        }
        // Second 1 of a 2-second clip becomes 1.5 in a 3-second one. The limit takes off what the
        // tolerance let through.
        return std::min(time * script_.Length / step.WrittenFor, script_.Length);
    }

    void ReadLine(const Step& step) {
        // Settings with no time of their own go on from the line above, or start a clip.
        if (!line_ || step.Text != line_ + 1) time_ = 0.0f;
        // Consecutive lines of a block are neighbours in memory, so a step to another clip's lines
        // does not pass for the line below and starts again at 0.
        line_ = step.Text;
        Cursor words(*step.Text);
        if (const auto time = words.TryNumber()) {
            time_ = Stretched(*time, step);
            timed_.push_back({time_, step, 1});
        } else if (words.Accept("all")) {
            // These wait until all keys exist; the time here is not used.
            on_every_key_.push_back({0.0f, step, 1});
        } else if (!ReadDirective(words, step)) {
            // No word was taken as a directive, so the settings start at word 0.
            timed_.push_back({time_, step, 0});
        } else if (!words.Done()) {
            words.Fail(fmt::format("'{}' does not belong on this line", words.Peek()));
        }
    }

    bool ReadDirective(Cursor& words, const Step& step) {
        // Directives act in the order of the lines: a later `life`, `only`, `partner` or `show`
        // replaces an earlier one, while waves add up.
        if (words.Accept("wave")) {
            ReadWave(words, step, Wave::Sine);
        } else if (words.Accept("tremble")) {
            ReadWave(words, step, Wave::Tremble);
        } else if (words.Accept("talk")) {
            ReadWave(words, step, Wave::Speech);
        } else if (words.Accept("gait")) {
            ReadGait(words, step.Mirrored, script_.Walk);
            script_.MovesFigure = true;
        } else if (words.Accept("life")) {
            script_.Life = words.Number("an amount");
        } else if (words.Accept("only")) {
            ReadOnly(words, step);
        } else if (words.Accept("partner")) {
            ReadPartner(words, step);
        } else if (words.Accept("show")) {
            script_.Shown.clear();
            while (!words.Done()) script_.Shown.push_back(words.Word("a prop"));
        } else {
            return false;
        }
        return true;
    }

    void ReadSpan(Cursor& words, const Step& step, Wave& wave) const {
        wave.To = script_.Length;
        const std::size_t dots = words.Peek().find("..");
        // A word without dots is left in place for the caller, and the wave runs to the end of the
        // clip.
        if (dots == std::string_view::npos) return;
        const std::string_view span = words.Word("a span");
        // In `1..2.5` the dots are at 1, so the parts are `1` and `2.5`.
        const auto from = ParseNumber(span.substr(0, dots));
        const auto to = ParseNumber(span.substr(dots + 2));
        if (!from || !to || *from >= *to) words.Fail("expected a span of seconds such as 1..2.5");
        wave.From = Stretched(*from, step);
        wave.To = Stretched(*to, step);
    }

    void ReadWave(Cursor& words, const Step& step, Wave::Shape form) {
        Wave& wave = script_.Waves.emplace_back();
        wave.Form = form;
        ReadSpan(words, step, wave);
        if (form == Wave::Speech) {
            wave.Amount[Dial::Mouth] = kSpeechMouth;
            wave.Rate = kSyllableRate;
            // Speech takes no more words; `ReadLine` rejects what is left on the line.
            return;
        }
        // A sine must state its rate; a tremble may leave it out.
        wave.Rate = form == Wave::Sine ? words.Number("cycles per second") : words.TryNumber().value_or(kTrembleRate);
        if (words.Accept("phase")) wave.Phase = words.Number("a share of a cycle");
        do {
            const std::string& word = words.Word("something to move");
            const auto dial = FindDial(word);
            if (!dial) words.Fail(fmt::format("'{}' cannot be moved by a wave", word));
            const Vec3 amount = ReadNumbers(words, word, dial->Word->Least, dial->Word->Most);
            // The factor carries the mirroring. Naming a dial twice on one line keeps the last
            // amount.
            ForDial(wave.Amount, *dial, step.Mirrored, [&](Vec3& value, Vec3 factor) { value = amount * factor; });
        } while (!words.Done());
    }

    void ReadOnly(Cursor& words, const Step& step) {
        // Groups on one line add up, but a new `only` line starts from nothing.
        script_.Keyed.reset();
        do {
            const std::string& name = words.Word("a group of bones");
            const auto group = BoneGroup(name);
            if (!group) words.Fail(fmt::format("'{}' is neither a bone nor a group of bones", name));
            for (const Bone bone : BonesFromRoot()) {
                if ((*group)[Index(bone)]) script_.Keyed.set(Index(step.Mirrored ? Opposite(bone) : bone));
            }
        } while (!words.Done());
    }

    void ReadPartner(Cursor& words, const Step& step) {
        const float side = step.Mirrored ? -1.0f : 1.0f;
        // The partner is stored under its clip's first name, whichever of its names the line used.
        const std::string& name = FindClip(words).Names[0];
        const Vec3 numbers = ReadNumbers(words, "partner", 3, 3);
        // The numbers are sideways, forward and an angle. Mirroring turns 30 80 90 into -0.3 and
        // 0.8 metres and -90.
        script_.With = Partner{name, Vec3(side * numbers.x, 0, numbers.y) * kCentimetre, side * numbers.z};
    }

    void Apply(const Settings& settings, Key& key) {
        // The cursor starts after the time or `all`, if the line had one.
        Cursor words(*settings.From.Text, settings.First);
        ReadSettings(source_, words, settings.From.Mirrored, key);
        script_.MovesFigure |= key.MovesFigure;
        const auto measured_from = [&](Anchor::Kind kind) {
            return std::ranges::count(key.Hands, kind, &Anchor::From);
        };
        // The partner line may stand anywhere in the clip, since all lines were read before the
        // first key is built.
        if (measured_from(Anchor::Partner) > 0 && !script_.With) words.Fail("'on' needs a 'partner' line");
        // With each hand placed from the other, neither would have a position to start from.
        if (measured_from(Anchor::OtherHand) > 1) words.Fail("both hands follow the other");
    }

    void BuildKeys() {
        // Rounding to a grid gives a consistent order, which comparing with a tolerance would not.
        // Times 1 and 1.001 both round to step 250, and the stable sort keeps them as written.
        std::ranges::stable_sort(timed_, {},
                                 [](const Settings& settings) { return std::round(settings.Time / kSameTime); });
        std::vector<Key>& keys = script_.Keys;
        // There is a first key even if no line has settings.
        keys.emplace_back().Time = timed_.empty() ? 0.0f : timed_[0].Time;
        for (const Settings& settings : timed_) {
            if (settings.Time > keys.back().Time + kSameTime) {
                // The copy carries every setting on until a later line changes it. The ease is
                // reset because it belongs to one key only.
                keys.push_back(keys.back());
                keys.back().Time = settings.Time;
                keys.back().Arrival = Ease::Smooth;
            }
            Apply(settings, keys.back());
        }
        // Applied after the timed settings, so these win over them in every key.
        for (const Settings& settings : on_every_key_) {
            for (Key& key : keys) Apply(settings, key);
        }
        // A node that is first named in a later key waits there until then.
        for (auto key = keys.rbegin() + 1; key != keys.rend(); ++key) {
            // `insert` leaves a node that the key already has. Going backwards passes a name on
            // from key to key down to the first.
            key->Nodes.insert((key - 1)->Nodes.begin(), (key - 1)->Nodes.end());
        }
        // After the filling above, the first key names every node, so it alone shows whether the
        // clip has any. A clip without nodes counts as moving the figure.
        script_.MovesFigure |= keys[0].Nodes.empty();
    }
};

}  // namespace

Script ReadScript(const Source& source, const Block& clip) {
    return ScriptReader(source).Read(clip);
}

}  // namespace zv::clips
