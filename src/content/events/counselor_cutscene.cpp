/*
 * Builds the counselor's cutscene on a node of its own that starts inactive, with a dark fade, a
 * subtitle and a voice clip for each line. The cutscene's links to other scripts are asked for at
 * once, while the class and counselor scripts are pointed at it in a deferred step.
 */
#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/ui/interface.h"
#include "crime/police/end_of_day_script.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/counselor_script.h"
#include "school/time/class_script.h"
#include "school/time/portal_script.h"
#include "social/events/cutscene_manager_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

struct Line {
    Speaker Who;
    const char* Text;
};
// Heard over the dark, after the lesson in which the rival is found out.
constexpr Line kLines[] = {
    {Speaker::Counselor,
     "Viveda, stay behind, please. A copy of the answers to this week's test was found in your desk."},
    {Speaker::Rival, "That's impossible! I studied for that test every night! Somebody must have put it there!"},
};

}  // namespace

void AddCounselorCutscene(SchoolDay& day) {
    const Interface& screen = InterfaceOf(day.GetScene());
    Node& node = day.GetScene().NewNode("CutsceneManager");
    node.Add<AudioSource>();
    auto& cutscene = node.Add<CutsceneManagerScript>();
    node.SetActive(false);

    cutscene.Darkness = screen.Windows.Fade(kTransparent);
    cutscene.Subtitle = screen.Windows.Text("", {0, -300}, text::kLight.Sized(40).Wrapped(1400, 160));
    cutscene.PromptBar = screen.PromptBar;
    // Slot 0 of both lists is a blank, so the lines count from 1: the counselor speaks at index 1,
    // the rival at 2. Fill both together, or voice and text part.
    cutscene.Voice = {AudioClip()};
    cutscene.Text = {""};
    for (const Line& line : kLines) {
        cutscene.Voice.Add(Speech(line.Who, line.Text));
        cutscene.Text.Add(line.Text);
    }
    day.Link(cutscene.StudentManager, cutscene.Counselor, cutscene.EndOfDay, cutscene.Portal);
    // Holds the cutscene by reference, so it must outlive this function.
    day.Later([&day, &cutscene] {
        day.The<ClassScript>().CutsceneManager = cutscene;
        day.The<CounselorScript>().CutsceneManager = cutscene;
    });
}

}  // namespace zv
