/*
 * Reads the settings on a line into a key, changing only what the words call for. `Run` takes a
 * word and passes it to the method for its kind, which takes the words that belong to it. A pose
 * is read by a new `SettingsReader` on the same key, one level deeper. Settings apply in the order
 * written, so a later one can override an earlier one, and values are mirrored as they are stored.
 * The code relies on `Fail` to throw, since it goes on to use what the failed test looked for.
 */
#include "clips/key_reader.h"

#include <fmt/core.h>

namespace zv::clips {
namespace {

// Up to 16 poses may be nested; one more is taken for a pose that calls itself.
constexpr int kDeepestPose = 16;
// Catches a height written in metres, such as 0.9.
constexpr float kLowestHips = 4.0f;

template <class Value, std::size_t N>
const Value* Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view word) {
    for (const auto& [name, value] : table) {
        if (name == word) return &value;
    }
    return nullptr;
}

const std::pair<std::string_view, Ease> kEases[] = {
    {"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"strike", Ease::Strike}, {"snap", Ease::Snap}};

const std::pair<std::string_view, Channel> kNodeWords[] = {
    {"move", Channel::Position}, {"turn", Channel::Rotation}, {"scale", Channel::Scale}};

const std::pair<std::string_view, Anchor> kAnchors[] = {{"at", {Anchor::Floor}},
                                                        {"here", {Anchor::Standing}},
                                                        {"chest", {Anchor::Carried, Bone::Spine3}},
                                                        {"head", {Anchor::Carried, Bone::Head}},
                                                        {"hips", {Anchor::Carried, Bone::Hips}},
                                                        {"hanging", {Anchor::Hanging}},
                                                        {"knee", {Anchor::Beside, Bone::RightLeg}},
                                                        {"other", {Anchor::OtherHand}}};

// For the right hand. "in" and "out" swap for the left; "left" and "right" do not.
const std::pair<std::string_view, Vec3> kDirections[] = {{"up", {0, 1, 0}},    {"down", {0, -1, 0}}, {"fwd", {0, 0, 1}},
                                                         {"back", {0, 0, -1}}, {"out", {1, 0, 0}},   {"in", {-1, 0, 0}},
                                                         {"right", {1, 0, 0}}, {"left", {-1, 0, 0}}};

struct TurnWord {
    std::string_view Name;
    std::string_view Plural;
    std::optional<Vec3> HandTurn::*Field;
};
constexpr TurnWord kTurnWords[] = {
    {"palm", "palms", &HandTurn::Palm}, {"point", "points", &HandTurn::Point}, {"aim", "aims", &HandTurn::Aim}};

class SettingsReader {
public:
    SettingsReader(const Source& source, Cursor& words, bool mirrored, Key& key, int depth)
        : source_(source), words_(words), mirrored_(mirrored), key_(key), depth_(depth) {}

    void Run() {
        while (!words_.Done()) {
            const std::string& word = words_.Word("a setting");
            if (const Ease* ease = Lookup(kEases, word)) {
                key_.Arrival = *ease;
            } else if (const Channel* channel = Lookup(kNodeWords, word)) {
                ReadNode(*channel);
            } else if (word == "watch") {
                ReadWatch();
            } else if (const auto dial = FindDial(word)) {
                ReadDial(*dial, word);
            } else if (word != "hold" && !ReadTurn(word)) {
                // Whatever is left must be a pose. `hold` never gets this far and changes nothing,
                // so it can stand for a key with no new settings.
                ReadPose(word);
            }
        }
    }

private:
    const Source& source_;
    Cursor& words_;
    bool mirrored_;
    Key& key_;
    int depth_;

    void ReadNode(Channel channel) {
        const std::string& node = words_.Word("a node's name");
        Vec3 value = ReadNumbers(words_, node, 1, 3);
        // One number scales evenly: `2` becomes 2, 2, 2. `2 1` is kept as written, with 0 for the
        // third.
        if (channel == Channel::Scale && value.y == 0 && value.z == 0) value = Vec3(value.x);
        if (mirrored_ && channel == Channel::Position) value.x = -value.x;
        if (mirrored_ && channel == Channel::Rotation) value *= Vec3(1, -1, -1);
        key_.Nodes[{node, channel}] = value;
    }

    void ReadWatch() {
        const std::string& node = words_.Word("a node's name");
        // The turn is worked out once from the place held now, so a later `move` does not turn the
        // node again.
        const auto place = key_.Nodes.find({node, Channel::Position});
        if (place == key_.Nodes.end()) words_.Fail(fmt::format("'move {}' must come before 'watch'", node));
        // The stored place was mirrored when it was read, so only the target is flipped here.
        const Vec3 to = ReadNumbers(words_, "watch", 3, 3) * Vec3(mirrored_ ? -1 : 1, 1, 1) - place->second;
        Vec3& turn = key_.Nodes[{node, Channel::Rotation}];
        turn.x = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
        // Picks the equal angle nearest to the turn already held, so that the node does not spin
        // the long way round. From 170 to a bearing of -170 the remainder of -340 is 20, which
        // gives 190.
        turn.y += std::remainder(glm::degrees(std::atan2(to.x, to.z)) - turn.y, 360.0f);
    }

    void ReadDial(const NamedDial& dial, std::string_view word) {
        const DialWord& written = *dial.Word;
        key_.MovesFigure = true;
        if (written.Which == Dial::Look) {
            const bool off = words_.Accept("off");
            key_.Numbers[Dial::Looking].x = off ? 0.0f : 1.0f;
            if (off) return;
        }
        const bool relative = words_.Accept("by");
        // `by` shifts a hand or foot within the space it is already measured from. Without it the
        // anchor is set anew, to the default if none is named.
        if (!relative && (written.Which == Dial::Hand || written.Which == Dial::Foot)) ReadAnchor(dial);
        const Vec3 numbers = ReadNumbers(words_, word, written.Least, written.Most);
        if (!relative && written.Which == Dial::Hips && numbers.y < kLowestHips) {
            words_.Fail("the hips are in the floor: positions are in centimetres, and 'hips by' shifts them");
        }
        // Without `by`, numbers left out become 0; with it, they leave the old value alone.
        ForDial(key_.Numbers, dial, mirrored_,
                [&](Vec3& value, Vec3 factor) { value = (relative ? value : Vec3(0)) + numbers * factor; });
    }

    void ReadAnchor(const NamedDial& dial) {
        const bool is_hand = dial.Word->Which == Dial::Hand;
        // A plain `Anchor{}` is carried by `Spine3`, the same as `chest`, so that is what a hand
        // gets when no anchor is named.
        Anchor anchor = is_hand ? Anchor{} : Anchor{Anchor::Standing};
        if (words_.Accept("on")) {
            const std::string& name = words_.Word("a bone of the partner");
            const auto bone = FindBone(name);
            if (!bone) words_.Fail(fmt::format("there is no bone '{}'", name));
            anchor = {Anchor::Partner, *bone};
        } else if (const Anchor* named = Lookup(kAnchors, words_.Peek())) {
            words_.Word("an anchor");
            anchor = *named;
        }
        const bool suits_foot = anchor.From == Anchor::Floor || anchor.From == Anchor::Standing ||
                                anchor == Anchor{Anchor::Carried, Bone::Hips};
        if (!is_hand && !suits_foot) words_.Fail("a foot is measured from 'here', 'at' or 'hips'");

        ForSides(dial.Which, mirrored_, [&](Side side, bool flipped) {
            Anchor& kept = (is_hand ? key_.Hands : key_.Feet)[side] = anchor;
            // The table lists the right knee, and each hand needs the one on its own side. A
            // partner's bone is swapped only for a flipped side, so `hands on` a right bone puts
            // the left hand on its opposite.
            if (anchor.From == Anchor::Beside) kept.To = On(side, anchor.To);
            if (anchor.From == Anchor::Partner && flipped) kept.To = Opposite(anchor.To);
            // A named pose means the same wherever it is used, so it does not inherit how the hand was turned.
            if (is_hand && depth_ > 0) {
                // This also wipes an elbow, spin or palm given earlier in the pose, so those must
                // come after the hand.
                key_.Turns[side] = {};
                key_.Numbers.At(Dial::Elbow, side) = key_.Numbers.At(Dial::Spin, side) = {};
            }
        });
    }

    /// Three numbers, or words joined by '+' such as "up+fwd"; nothing for "free".
    std::optional<Vec3> ReadDirection(Sides sides) {
        if (words_.Accept("free")) return std::nullopt;
        Vec3 sum(0);
        if (ParseNumber(words_.Peek())) {
            sum = ReadNumbers(words_, "a direction", 3, 3);
        } else {
            // `up+fwd` is cut at the `+` and summed to 0, 1, 1, which is scaled to 0, 0.71, 0.71
            // at the end.
            for (std::string_view rest = words_.Word("a direction"); !rest.empty();) {
                const std::string_view part = rest.substr(0, rest.find('+'));
                const Vec3* direction = Lookup(kDirections, part);
                if (!direction)
                    words_.Fail(fmt::format("'{}' is not up, down, fwd, back, in, out, left or right", part));
                // For both hands the sum is made for the right one, and `ReadTurn` then flips x
                // for the left.
                sum += sides == Sides::Left && (part == "in" || part == "out") ? -*direction : *direction;
                rest.remove_prefix(std::min(rest.size(), part.size() + 1));
            }
        }
        // Words such as `up+down` cancel out, and a vector of length 0 cannot be normalized.
        if (sum == Vec3(0)) words_.Fail("that direction points nowhere");
        return glm::normalize(sum);
    }

    bool ReadTurn(std::string_view word) {
        for (const TurnWord& turn : kTurnWords) {
            const auto sides = MatchSides(word, turn.Name, turn.Plural);
            if (!sides) continue;
            const auto direction = ReadDirection(*sides);
            key_.MovesFigure = true;
            ForSides(*sides, mirrored_, [&](Side side, bool flipped) {
                HandTurn& kept = key_.Turns[side];
                // The palm and a held thing's aim would fight; the later one wins.
                if (turn.Field != &HandTurn::Point) kept.Palm = kept.Aim = std::nullopt;
                kept.*turn.Field = direction;
                if (direction && flipped) (kept.*turn.Field)->x = -direction->x;
            });
            return true;
        }
        return false;
    }

    void ReadPose(std::string_view word) {
        const bool left = word.starts_with("l.");
        const bool both = word.starts_with("b.");
        if (left || both || word.starts_with("r.")) word.remove_prefix(2);
        const Block* pose = source_.FindPose(word);
        if (!pose) {
            // A number gets here when a setting is given more than it takes, as in `eyes 50 20`.
            words_.Fail(ParseNumber(word) ? fmt::format("the number {} belongs to nothing", word)
                                          : fmt::format("'{}' is neither a setting nor a pose", word));
        }
        if (depth_ >= kDeepestPose) words_.Fail(fmt::format("the pose '{}' uses itself", word));
        // `l.` inverts the current mirroring, so inside a pose that is itself mirrored it reads
        // the lines as written.
        if (left || both) Apply(*pose, !mirrored_);
        // With `b.` this second pass wins for dials without sides, and a `by` on them counts
        // twice: `hips by 0 -5 0` lowers the hips by 10.
        if (!left) Apply(*pose, mirrored_);
    }

    void Apply(const Block& pose, bool mirrored) {
        for (const Line& line : pose.Body) {
            // Each line has its own cursor, so a setting cannot take its numbers from the next
            // line.
            Cursor words(line);
            SettingsReader(source_, words, mirrored, key_, depth_ + 1).Run();
        }
    }
};

}  // namespace

Vec3 ReadNumbers(Cursor& words, std::string_view owner, int least, int most) {
    Vec3 numbers(0);
    for (int i = 0; i < most; ++i) {
        // Numbers not given stay 0. `most` may not exceed 3, the size of `Vec3`.
        const auto number = words.TryNumber();
        if (!number && i < least) words.Fail(fmt::format("'{}' needs {} number{}", owner, least, least > 1 ? "s" : ""));
        if (!number) break;
        numbers[i] = *number;
    }
    return numbers;
}

void ReadSettings(const Source& source, Cursor& words, bool mirrored, Key& key) {
    // Depth 0 stands for the caller's own line, where placing a hand keeps the turn, elbow and
    // spin it had.
    SettingsReader(source, words, mirrored, key, 0).Run();
}

}  // namespace zv::clips
