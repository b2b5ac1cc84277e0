/*
 * Builds a mission's hunter by copying the student template, switching off the parts that would
 * make the copy live like a student, and adding a NemesisScript with her looks, knife, blood and
 * sounds. The script works on the copied body: it is handed that body's own cosmetic component and
 * hair node. The referee and the script refer to each other, and she is left inactive once built.
 */
#include <algorithm>

#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/hair.h"
#include "content/figures/wardrobe.h"
#include "content/items/weapon_models.h"
#include "content/mission/mission_parts.h"
#include "crime/traps/pickpocket_script.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "modes/mission/mission_mode_script.h"
#include "modes/mission/nemesis_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

constexpr uint32_t kHunterHair = 0x1B1D2C, kHunterEyes = 0xD9482B;
/// A pale complexion, from the skin tones' list.
constexpr int kHunterSkin = 7;
constexpr std::string_view kHunterHairdo = "Veil";

Node& BloodBurst(Scene& scene) {
    Node& burst = scene.NewTemplate("NemesisBlood");
    burst.Add<ParticleSystem>(particles::Splash(particles::kBlood));
    return burst;
}

}  // namespace

void AddNemesis(SchoolDay& day, MissionModeScript& referee) {
    const StudentManagerScript& manager = day.The<StudentManagerScript>();
    Node& root = Instantiate(*manager.StudentChan);
    root.SetName("Nemesis");
    root.SetActive(false);
    referee.Nemesis = root;

    // Her day is never set up: she only hunts, through the body's mover, eyes and clips.
    StudentScript& student = *root.Get<StudentScript>();
    Facet<Behaviour>(student).SetEnabled(false);
    auto& body = Facet<StudentBody>(student);
    body.Cosmetic->SetEnabled(false);
    // Nobody picks a hunter's pocket.
    for (PickpocketScript* pocket : root.GetAllInChildren<PickpocketScript>(Search::All))
        pocket->GetNode().SetActive(false);
    // The mover gets its goal in advance but stays off, so she does not set out until it is
    // switched on.
    body.Pathfinding->Target = referee.LastKnownPosition;
    body.Pathfinding->SetOn(false);

    auto& nemesis = root.Add<NemesisScript>();
    nemesis.MissionMode = referee;
    nemesis.Student = student;
    nemesis.Cosmetic = body.Cosmetic;
    nemesis.NemesisUniform = OutfitTexture(Outfit::Uniform1, Wearer::Girl, Footwear::Indoor, Styling::Hunter);
    nemesis.NemesisFace = SkinTexture(kHunterSkin);
    // One texture carries both colours: it serves the eyes and, below, the hair's material too.
    nemesis.NemesisEyes = HairTexture(kHunterHair, kHunterEyes);
    const auto hairdos = GirlsHairdos();
    // The hairdo's place in this list is also its index among the body's hair renderers, so both
    // must keep the same order. The name must be in the list: a missing one would give the list's
    // size, one past the last hairdo.
    const auto veil = std::ranges::find(hairdos, kHunterHairdo, &Hairdo::Name);
    const Ref<Renderer> hair = body.Cosmetic->FemaleHairRenderers[static_cast<int>(veil - hairdos.begin())];
    hair->GetMaterial().MainTexture = nemesis.NemesisEyes;
    nemesis.NemesisHair = hair->GetNode();

    // Hung from the body's item parent, so the knife moves with it once shown.
    Node& knife = body.ItemParent->AddChild("NemesisKnife");
    knife.Add<MeshRenderer>(WeaponMesh(kKnifeID));
    knife.SetActive(false);
    nemesis.Knife = knife;
    nemesis.BloodEffect = BloodBurst(day.GetScene());
    nemesis.MyAudio = root.Add<AudioSource>().At(2, 20);
    nemesis.ZelvireDeath = "nemesis_kill";
    day.Link(nemesis.Zelvire);
}

}  // namespace zv
