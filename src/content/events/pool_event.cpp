// Rinaka's Thursday lunch by the pool, and the weight the protagonist may heave into the water beside her.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/events/pool_set.h"
#include "content/player/prompt.h"
#include "engine/animation/animation.h"
#include "player/prompts/prompt_script.h"
#include "school/audio/jukebox_script.h"
#include "school/student/student_ids.h"
#include "social/events/rinaka_pool_event_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// 1 and 2 as she settles in and dozes off, 3 and 4 as she wakes and gets up; 5 she says in her sleep during the drop.
const char* const kLines[] = {
    "",
    "Finally, some peace and quiet. Nobody bothers you out here.",
    "Mm... just a few minutes... then I'll go and find that idiot...",
    "Huh? Did I fall asleep? What time is it?",
    "Lunch is nearly over. I'd better get changed before the bell.",
    "Mm... Ravoza... you forgot your lunch again...",
};
// Her clips, and those of her hair, the protagonist and the weight, by stem.
const char* const kStems[] = {
    "", "poolLieDown_00", "poolRelax_00", "poolDoze_00", "poolGetUp_00", "poolWeightDrop_00", "poolStartled_00"};

}  // namespace

void AddPoolEvent(SchoolDay& day) {
    auto& pool = day.Add<RinakaPoolEventScript>("RinakaPoolEvent");
    pool.RivalID = kRinakaID;
    pool.EventDay = DayOfWeek::Thursday;
    const PoolSet set = AddPoolSet(day, pool.GetNode());
    pool.Location = {nullptr, set.Chair, set.DropSpot, set.WeightHolder, set.SplashPoint};
    pool.BigSplash = set.BigSplash;

    for (const char* line : kLines) {
        pool.SpeechText.Add(line);
        pool.SpeechClip.Add(*line ? Speech(Speaker::Rival, line) : AudioClip());
    }
    for (const char* stem : kStems) pool.EventAnim.Add(stem);

    Node& prompt = set.DropSpot->AddChild("WeightDropPrompt");
    pool.Prompt = AddPrompt(prompt, {.A = "Drop Weight", .Offset = {0, 1.2f, 0.4f}, .Reach = 1.5f});
    pool.Prompt->SetEnabled(false);

    WireEvent(day, pool);
    day.Link(pool.Jukebox);
    day.Later([&day, &pool] {
        Node& weight = *day.GetScene().Find("HeavyWeight");
        weight.Add<Animation>().AlwaysAnimate = true;
        pool.Weight = weight;
    });
}

}  // namespace zv
