// Wednesday's lunch: the rival leaves her lunch box on the courtyard bench while she peeks round the corner at
// Ravoza, and eats when she comes back. What stands on the bench meanwhile can be poisoned.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/player/prompt.h"
#include "player/prompts/prompt_script.h"
#include "school/time/portal_script.h"
#include "social/events/moving_event_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// From line 1: at the second goal, three at the corner, and as the poison takes her.
constexpr const char* kLines[] = {
    "",
    "A quiet lunch on the bench, just for once. No committee, no club, nobody asking for anything.",
    "Wait... is that Ravoza at the end of the corridor? Don't look this way. Don't look this way.",
    "He's laughing with someone. I wonder what's so funny. I never know what to say to him.",
    "What am I doing, hiding behind a pillar? My lunch is getting cold.",
    "Something's... wrong... I can't... breathe...",
};

// Her way across the courtyard, the bench where she sets her lunch down, the corner of the east corridor and the
// bench's seat where she eats. Yaw in degrees.
struct Spot {
    Vec3 At;
    float Yaw;
};
constexpr Spot kFirstGoal{{-3.2f, 0, -12}, 20}, kSecondGoal{{3.4f, 0, -4.6f}, 60};
constexpr Spot kBeforeBench{{8, 0, -1.55f}, 180}, kSeat{{7.45f, 0, -2.27f}, 0};
constexpr Vec3 kLunchBox{8, 0.5f, -2.2965f};

}  // namespace

void AddLunchBoxEvent(SchoolDay& day) {
    auto& moving = day.Add<MovingEventScript>("MovingEvent");
    WireEvent(day, moving);
    Scene& scene = day.GetScene();
    const auto spot = [&scene](std::string_view name, const Spot& spot) -> Ref<Node> {
        return scene.NewNode(name, spot.At, {0, spot.Yaw, 0});
    };
    moving.EventLocation = {spot("LunchBoxFirstGoal", kFirstGoal), spot("LunchBoxSecondGoal", kSecondGoal),
                            spot("LunchBoxSetDown", kBeforeBench), day.World.Place("BenchCorner"),
                            spot("LunchBoxSeat", kSeat)};
    moving.EventPhase = 0;
    for (const char* line : kLines) {
        moving.EventSpeech.Add(line);
        moving.EventClip.Add(Speech(Speaker::Rival, line));
    }

    Node& box = scene.NewNode("LunchBoxOnBench", kLunchBox);
    moving.Prompt = AddPrompt(box, {.A = "Poison", .Offset = {0, 0.25f, 0}, .Reach = 1.8f, .Suspicious = true});
    moving.Prompt->HideButton[kPromptA] = true;
    day.Link(moving.Portal);
}

}  // namespace zv
