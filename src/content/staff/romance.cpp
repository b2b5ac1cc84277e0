/*
 * Joins the love manager to the rest of the day and builds the table where the player studies with
 * a suitor. The table's script gets paired chairs, seats and standing spots, a prompt, a screen
 * fade and a message box. Prompt, fade and box all start switched off.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/love/love_manager_script.h"
#include "school/love/suitor_boost_script.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

void AddStudyTable(SchoolDay& day) {
    // In each of the three lists, entry 0 is for Zelvire and entry 1 for the suitor. Each needs at
    // least two places, as the indexes are not checked, and in matching order, or somebody would
    // stand by the other's chair.
    const auto& chairs = day.World.Places("StudyChair");
    const auto& seats = day.World.Places("StudySeat");
    const auto& stands = day.World.Places("StudyStand");
    // The table's node hangs on the first chair's parent, so its prompt and look target are placed
    // relative to that parent.
    Node& table = chairs[0]->Parent()->AddChild("SuitorBoost");
    auto& boost = table.Add<SuitorBoostScript>();
    boost.Prompt = AddPrompt(table, {.A = "Study Together", .Offset = {0, 1.3f, 0}, .Reach = 2});
    boost.Prompt->SetEnabled(false);
    boost.ZelvireChair = chairs[0];
    boost.SuitorChair = chairs[1];
    boost.ZelvireSitSpot = seats[0];
    boost.SuitorSitSpot = seats[1];
    boost.ZelvireSpot = stands[0];
    boost.SuitorSpot = stands[1];
    boost.LookTarget = table.AddChild("LookTarget", {0, 0.95f, 0.2f});

    Interface& screen = InterfaceOf(day.GetScene());
    boost.PromptBar = screen.PromptBar;
    boost.Darkness = screen.Overlay.Fade(kTransparent);
    boost.Darkness->SetEnabled(false);
    const Ui box = screen.Windows.Window("Study Session", {0, -290}, {1200, 230});
    box.Text(
        "You take him through the hardest chapters, one by one, until he can explain them back to you. "
        "His wisdom has increased!",
        {0, -12}, text::kBody.Wrapped(1080));
    // The box is scaled to nothing as well as switched off, so activating it alone would still
    // show nothing.
    boost.TextBox = box->SetLocalScale(0).SetActive(false);
    day.Link(boost.Zelvire);
}

}  // namespace

void AddRomance(SchoolDay& day) {
    auto& love = day.The<LoveManagerScript>();
    love.MythHill = day.World.Place("MythHill");
    // The last argument is a field of Zelvire's own, so the love manager is linked into her as
    // well as she into it.
    day.Link(love.StudentManager, love.Zelvire, Facet<ZelvireSchool>(day.The<ZelvireScript>()).LoveManager);
    AddStudyTable(day);
}

}  // namespace zv
