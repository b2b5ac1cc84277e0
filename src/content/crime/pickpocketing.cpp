/*
 * Gives one student a key ring that can be pickpocketed, and the HUD the button minigame that goes
 * with it. AddPickpocketing hands the minigame to the student manager before it uses that
 * reference to set the player. StudentChan must already be there, because her node is looked up at
 * once.
 */
#include "content/crime/small_things.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/traps/pickpocket_minigame_script.h"
#include "crime/traps/pickpocket_script.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"

namespace zv {
namespace {

PickpocketMinigameScript& AddMinigame(const Ui& parent) {
    const Ui panel = parent.Group("PickpocketMinigame", {0, 190});
    auto& game = panel->Add<PickpocketMinigameScript>();
    game.BG = panel.Sprite("Disc", {}, {210, 210}, palette::kInk);
    game.Circle = panel.Sprite("Ring", {}, {200, 200}, palette::kGold);
    // Slot 0 is empty on purpose, so A, B, X and Y have the indices 1 to 4. Code that walks the
    // list must expect the null. The four glyphs lie on the same spot, so only one should show at
    // a time.
    game.ButtonPrompts.Add(nullptr);
    for (const Control button : {Control::A, Control::B, Control::X, Control::Y})
        game.ButtonPrompts.Add(panel.Glyph(button, {}, 104));
    game.ProgressBar = panel.Bar({0, -140}, {320, 28});
    panel.Text("Press each button as it appears.", {0, -190}, text::kHud);
    return game;
}

MeshPtr KeyRingMesh() {
    MeshBuilder b;
    // Turned by 90 degrees so that the ring hangs upright and the keys dangle below it.
    b.Paint(paint::kSteel).At(kZero, {90, 0, 0}, [&] { b.Torus(kZero, 0.025f, 0.005f, 10, 4); });
    b.Paint(paint::kGold).Sphere({0, -0.035f, 0}, 0.017f, 6).Box({0, -0.08f, 0}, {0.011f, 0.09f, 0.008f});
    b.Row(2, {0, 0.02f, 0}, [&] { b.Box({0.014f, -0.118f, 0}, {0.02f, 0.01f, 0.007f}); });
    b.Paint(paint::kVermilion).Box({-0.03f, -0.045f, 0}, {0.026f, 0.05f, 0.006f});
    return b.Build("KeyRing");
}

void AddKeyRing(StudentScript& student) {
    Node& root =
        WithModel(Facet<Behaviour>(student).GetNode().AddChild("KeyRing", {0.08f, 0.93f, -0.15f}), KeyRingMesh());
    auto& pocket = root.Add<PickpocketScript>();
    pocket.Student = student;
    pocket.Prompt = AddPrompt(root, {.A = "Pickpocket", .Offset = {0, 0, -0.1f}, .Reach = 1.4f});
    // Undoes the ring's own offset: 0.08 - 0.08 and 0.93 - 0.93 leave a point on the floor, 0.67
    // straight behind the student.
    pocket.PickpocketSpot = root.AddChild("PickpocketSpot", {-0.08f, -0.93f, -0.52f});
    pocket.MyCollider = root.Add<BoxCollider>(Vec3(0.08f, 0.16f, 0.04f), kUp * -0.05f).AsPassable();
    // Off from the start, so the ring meets nothing while it hangs on her.
    pocket.MyCollider->SetEnabled(false);
    pocket.MyRigidbody = root.Add<Rigidbody>(true);
    pocket.PickpocketPanel = root.AddChild("PickpocketPanel").SetActive(false);
    // Relative to the ring, this is 1.88 above the student's feet and centred on her.
    pocket.TimeBar =
        Ui(*pocket.PickpocketPanel).InWorld({-0.08f, 0.95f, 0.15f}, 0.0015f, true).Bar({}, {260, 28}, palette::kGold);
}

}  // namespace

void AddPickpocketing(SchoolDay& day) {
    auto& manager = day.The<StudentManagerScript>();
    manager.PickpocketMinigame = AddMinigame(day.Hud());
    manager.PickpocketMinigame->Zelvire = day.The<ZelvireScript>();
    AddKeyRing(*manager.StudentChan->Get<StudentScript>());
}

}  // namespace zv
