/*
 * Builds the computer club's practice game: prompts at the gaming computers, a window for choosing
 * a subject and a gold label for the bonus. AddComputerGames creates the script first, fills its
 * lists from the places in the world, then takes the input manager, prompt bar and camera from
 * objects that must already be in the day. The two helpers build their nodes and store them in
 * that same script. The prompts and the label start switched off and wait to be enabled.
 */
#include "content/clubs/clubs.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "crime/traps/poison_script.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "social/clubs/computer_games_script.h"

namespace zv {
namespace {

constexpr const char* kSubjects[] = {"Biology", "Chemistry", "Language", "Psychology"};
constexpr Vec2 kWindowSize{620, 560};
/// Over her head, where the bonus she has won rises.
constexpr Vec3 kPowerUpAt{0, 1.1f, 0};
constexpr float kPowerUpScale = 0.0022f;

// The rows stand at y = 100, 0, -100 and -200 for subjects 1 to 4, and the cursor starts at 100,
// on the first. A change of the spacing must be made wherever the cursor is moved as well.
void AddSubjectWindow(ComputerGamesScript& games, const Ui& layer) {
    const Ui window = layer.Group("GameWindow", {0, 60});
    window.Card({0, -50}, kWindowSize);
    window.Ribbon("Choose a Subject", {0, kWindowSize.y / 2 - 54});
    // The cursor's height is 200 - 100 x the subject.
    for (int subject = 1; subject <= ComputerGamesScript::kSubjects; ++subject)
        window.Text(kSubjects[subject - 1], {0, 200 - 100.0f * subject}, text::kEntry);
    window.Text("The practice lasts until the end of the day.", {0, -265}, text::kSmall.Colored(palette::kTeal));
    games.Highlight = window.Cursor({0, 100}, {440, 84});
    games.GameWindow = window.GetNode();
}

void AddPowerUp(ComputerGamesScript& games, ZelvireScript& zelvire) {
    Node& holder = Facet<Behaviour>(zelvire).GetNode().AddChild("PowerUpHolder", kPowerUpAt);
    Node& label = holder.AddChild("PowerUp").SetLocalScale(kPowerUpScale);
    label.Add<WorldCanvas>();
    games.PowerUp = label.Add<Label>("POWER UP!", text::kBanner.Colored(palette::kGold));
    holder.SetActive(false);
}

}  // namespace

ComputerGamesScript& AddComputerGames(SchoolDay& day) {
    auto& games = day.Add<ComputerGamesScript>("ComputerGames");
    // The empty first entries make both lists count from 1, so the first computer and its chair
    // are at index 1.
    games.ComputerGames.Add(nullptr);
    games.Chairs.Add(nullptr);
    const std::vector<Ref<Node>>& computers = day.World.Places("GamingComputer");
    const std::vector<Ref<Node>>& chairs = day.World.Places("GamingChair");
    for (size_t n = 0; n < computers.size(); ++n) {
        PromptScript& prompt = AddPrompt(*computers[n], {.A = "Play Game", .Offset = {0, 0.55f, 0}, .Reach = 1.3f});
        prompt.SetEnabled(false);
        games.ComputerGames.Add(prompt);
        // Computers and chairs are paired by their order in the world, so there must be at least
        // as many chairs as computers.
        games.Chairs.Add(chairs[n]->GetInChildren<Collider>(Search::All));
    }
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    const Interface& screen = InterfaceOf(day.GetScene());
    games.InputManager = screen.InputManager;
    games.PromptBar = screen.PromptBar;
    games.MainCamera = Facet<ZelvireScreen>(zelvire).MainCamera->GetNode();
    games.Zelvire = zelvire;
    AddSubjectWindow(games, screen.Windows);
    AddPowerUp(games, zelvire);
    // The search is put off because the poison script may not have been added yet. The lambda
    // holds references, so the day and the script must still exist when it runs.
    day.Later([&day, &games] { games.Poison = day.GetScene().FindFirst<PoisonScript>(Search::All); });
    day.Link(games.StudentManager);
    return games;
}

}  // namespace zv
