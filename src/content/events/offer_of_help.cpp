/*
 * Builds the talk in which the protagonist offers the rival help: a prompt, the places where it
 * can happen, and the lines with their speakers, gestures and clips. The node starts inactive and
 * is handed to the student manager at once, but to the fan cover script only in a deferred step.
 * The subtitle label also arrives later, through the helper that the other scripted talks use.
 */
#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/player/prompt.h"
#include "crime/traps/fan_cover_script.h"
#include "engine/audio/audio_source.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "social/events/offer_help_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// These values go into EventSpeaker as they are, so the protagonist's has to be the script's own
// constant; the rival's is one more.
enum Who { kHer = OfferHelpScript::kProtagonistSpeaks, kRival };

struct Line {
    Who Speaker;
    const char* Anim;
    const char* Text;
};
// The rival, waiting alone, is asked what is wrong. Line 13 is what she thinks of secrets.
constexpr Line kLines[] = {
    {kHer, "f02_greet_00", "Viveda? You've been standing here a while. Is something wrong?"},
    {kRival, "f02_chatShrug_00", "Oh! I didn't hear you. I was waiting for someone... I don't think they're coming."},
    {kHer, "f02_chatExplain_00", "You look worn out. Can I help with anything?"},
    {kRival, "f02_lookdown_00", "You're kind to ask. It's nothing, really. I just didn't sleep much."},
    {kHer, "f02_chatThink_00", "You said that yesterday, too."},
    {kRival, "f02_chatListen_00", "...You noticed. All right. But you have to keep this between us."},
    {kHer, "f02_nod_02", "Of course."},
    {kRival, "f02_chatExplain_00",
     "I work nights, stacking shelves in a warehouse across town. My family needs the money since my father's shop "
     "closed."},
    {kHer, "f02_chatPoint_00", "Every night? When do you ever study?"},
    {kRival, "f02_chatShrug_00", "On the train, mostly. And in the gaps between deliveries."},
    {kHer, "f02_chatThink_00", "That sounds so hard. Does anyone at school know?"},
    {kRival, "f02_lookdown_00",
     "No one. The school doesn't allow part-time jobs. If they found out, I'd be in real trouble."},
    {kRival, "f02_chatExplain_00",
     "I hate keeping secrets. It feels like lying to everyone I care about, every single day."},
    {kHer, "f02_chatExplain_00",
     "Then let me carry a little of it. If you need the notes from a class you slept through, ask me."},
    {kRival, "f02_chatLaugh_00", "Would you really? ...Thank you. I feel lighter already, just for saying it."},
    {kRival, "f02_greet_01", "I should go. Thank you for listening. I mean it."},
};

}  // namespace

void AddOfferOfHelp(SchoolDay& day) {
    Node& node = day.GetScene().NewNode("OfferHelp");
    node.Add<AudioSource>().At(5, 10);
    auto& offer = node.Add<OfferHelpScript>();
    offer.Prompt = AddPrompt(node, {.A = "Offer Help", .Offset = {0, 0.2f, 0}, .Reach = 1.6f});
    node.SetActive(false);

    // Slot 0 is empty here too, so the first place found is at index 1.
    offer.Locations = {nullptr};
    for (const Ref<Node>& place : day.World.Places("OfferHelp")) offer.Locations.Add(place);
    // Four parallel lists, each opened with a blank so that lines count from 1. The sixteen lines
    // give seventeen entries, and kLines[12], about hating secrets, lands at index 13. A line
    // added to one list alone would shift its text against its voice, gesture or speaker.
    offer.EventSpeech = {""};
    offer.EventClip = {AudioClip()};
    offer.EventAnim = {""};
    offer.EventSpeaker = {0};
    for (const Line& line : kLines) {
        offer.EventSpeaker.Add(line.Speaker);
        offer.EventAnim.Add(line.Anim);
        offer.EventSpeech.Add(line.Text);
        offer.EventClip.Add(Speech(line.Speaker == kHer ? Speaker::Protagonist : Speaker::Rival, line.Text));
    }
    // The label is a copy beside the shared one and not a child of this node, so the node being
    // inactive does not hide it.
    AddEventSubtitle(day, node, offer.EventSubtitle);
    day.Link(offer.StudentManager, offer.Jukebox, offer.Zelvire);
    // Looked up right here and not in a deferred step, so the student manager has to be in the day
    // before this function is called.
    day.The<StudentManagerScript>().OfferHelp = offer;
    // Killing her at the roof fan ends any offer.
    day.Later([&day, &node] { day.The<FanCoverScript>().OfferHelp = node; });
}

}  // namespace zv
