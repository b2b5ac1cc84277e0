/*
 * Places five gardeners in two gardens, three in the far one and two in the near one. AddGardener
 * makes a plain member, and GiveKey then turns one member of each garden into its keeper, with a
 * key to steal and the prompt, spot and time bar that go with it. The others point to their keeper
 * as ClubLeader, so the keeper has to be made first.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/accessories.h"
#include "content/player/prompt.h"
#include "content/school/plan.h"
#include "content/staff/people.h"
#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_builder.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/gardening_club_member_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/time/reputation_script.h"

namespace zv {
namespace {

// The ring is tipped 90 degrees to stand upright with the key hanging below it. The shaft runs
// from y -0.025 down to -0.125 and so overlaps the ring's lower edge, and the bit overlaps the
// shaft, so no gap shows.
MeshPtr KeyMesh(const Color& metal) {
    MeshBuilder b;
    b.Paint(metal).At(kZero, {90, 0, 0}, [&] { b.Torus(kZero, 0.026f, 0.007f, 10, 4); });
    b.Box({0, -0.075f, 0}, {0.012f, 0.1f, 0.01f}).Box({0.016f, -0.11f, 0}, {0.024f, 0.024f, 0.008f});
    return b.Build("Key");
}

GardeningClubMemberScript& AddGardener(SchoolDay& day, const school::Plot& garden, const Vec3& position, int hairdo,
                                       const Color& color) {
    Node& root = day.GetScene().NewNode("Gardener", position);
    // The hairdo number also picks the skin tone, as its remainder by 5: hairdo 20 gives tone 0,
    // 16 gives 1 and 3 gives 3. Changing a gardener's hair can thus change her skin.
    const Figure figure = AddPerson(root, {.Outfit = Outfit::Apron,
                                           .Hair = &GirlsHairdos()[hairdo],
                                           .HairColor = color,
                                           .EyeColor = color,
                                           .Face = FaceType::Gentle,
                                           .SkinTone = hairdo % 5,
                                           .Footwear = Footwear::Outdoor});
    // The accessory is found by the club's enum value, so that list must keep the order of
    // ClubType.
    AddAccessory(figure, ClubAccessories()[static_cast<int>(ClubType::Gardening)]);

    auto& member = root.Add<GardeningClubMemberScript>();
    member.Garden = garden.Between(0, 0);
    // AddPerson has just added this controller to the root, so the lookup must come after it.
    member.MyController = root.Get<CharacterController>();
    member.MyController->PassesFurniture = true;
    member.CharacterAnimation = figure.CharacterAnimation;
    member.Eyes = figure.Eyes;
    day.Link(member.PickpocketMinigame, member.Reputation, member.Zelvire);
    // The marker comes from the manager's student template, so the lookup is deferred and does not
    // need that template to be set while the gardeners are being built.
    day.Later([&] {
        member.Marker = Facet<StudentBody>(day.The<StudentManagerScript>().StudentChan->Get<StudentScript>()).Marker;
    });
    return member;
}

// Each part hangs on the one before: the mesh and the prompt need the key's node, and the time bar
// needs the panel. The prompt sits on the key itself, so it moves with the key.
void GiveKey(GardeningClubMemberScript& leader, std::string_view name, int id, const Color& metal) {
    Node& root = leader.GetNode();
    root.SetName(name);
    leader.Leader = true;
    leader.ID = id;
    leader.Key = root.AddChild("Key", {0.08f, 0.93f, -0.16f});
    AddWornMesh(*leader.Key, KeyMesh(metal), 20);
    leader.Prompt = AddPrompt(*leader.Key, {.A = "Pickpocket", .Offset = {0, 0, -0.1f}, .Reach = 1.4f});
    leader.PickpocketSpot = root.AddChild("PickpocketSpot", {0, 0, -0.67f});
    leader.PickpocketPanel = root.AddChild("PickpocketPanel").SetActive(false);
    // At 0.0015 world units to one of the screen's, the bar is 0.39 wide and 0.042 high, at a
    // height of 1.88. It is a child of the inactive panel, so it is shown and hidden with it.
    leader.TimeBar = Ui(*leader.PickpocketPanel).InWorld(kUp * 1.88f, 0.0015f, true).Bar({}, {260, 28}, palette::kGold);
}

}  // namespace

void AddGardeners(SchoolDay& day) {
    using Keeper = GardeningClubMemberScript;
    using school::kFarGardenBeds, school::kNearGardenBeds;
    const Vec3 far_garden = day.World.Place("GardeningLeader").Position();
    Keeper& shed_keeper = AddGardener(day, kFarGardenBeds, far_garden, 20, {0, 1, 0});
    GiveKey(shed_keeper, "GardenKeeper", Keeper::kShedKeeperID, palette::kGold);
    // The two helpers stand at opposite offsets, (-3, 8) and (3, -8) in x and z, with the keeper
    // midway between them.
    AddGardener(day, kFarGardenBeds, far_garden + Vec3(-3, 0, 8), 16, {1, 0.5f, 0}).ClubLeader = shed_keeper;
    AddGardener(day, kFarGardenBeds, far_garden + Vec3(3, 0, -8), 6, {0.5f, 0.25f, 0}).ClubLeader = shed_keeper;

    const Vec3 near_garden = day.World.Place("NearGarden").Position();
    Keeper& cabinet_keeper = AddGardener(day, kNearGardenBeds, near_garden, 11, {0.3f, 0.2f, 0.6f});
    GiveKey(cabinet_keeper, "CabinetKeeper", Keeper::kCabinetKeeperID, palette::kTeal);
    Keeper& watcher = AddGardener(day, kNearGardenBeds, near_garden + Vec3(0.5f, 0, 3), 3, {0.6f, 0.1f, 0.2f});
    // She shares the cabinet keeper's ID but has neither the key nor the Leader flag, so the ID
    // alone does not tell the two apart.
    watcher.ID = Keeper::kCabinetKeeperID;
    watcher.ClubLeader = cabinet_keeper;
}

}  // namespace zv
