#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/accessories.h"
#include "content/player/prompt.h"
#include "content/staff/people.h"
#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_builder.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/gardening_club_member_script.h"
#include "school/student/student_script.h"
#include "school/time/reputation_script.h"

namespace zv {
namespace {

MeshPtr ShedKeyMesh() {
    MeshBuilder b;
    b.Paint(palette::kGold).At(kZero, {90, 0, 0}, [&] { b.Torus(kZero, 0.026f, 0.007f, 10, 4); });
    b.Box({0, -0.075f, 0}, {0.012f, 0.1f, 0.01f}).Box({0.016f, -0.11f, 0}, {0.024f, 0.024f, 0.008f});
    return b.Build("ShedKey");
}

GardeningClubMemberScript& AddGardener(SchoolDay& day, const Vec3& offset, int hairdo, const Color& color) {
    Node& root = day.GetScene().NewNode("Gardener", day.World.Place("GardeningLeader").Position() + offset);
    const Figure figure = AddPerson(root, {.Outfit = Outfit::Apron,
                                           .Hair = &GirlsHairdos()[hairdo],
                                           .HairColor = color,
                                           .EyeColor = color,
                                           .Face = FaceType::Gentle,
                                           .SkinTone = hairdo % 5,
                                           .Footwear = Footwear::Outdoor});
    AddAccessory(figure, ClubAccessories()[static_cast<int>(ClubType::Gardening)]);

    auto& member = root.Add<GardeningClubMemberScript>();
    member.MyController = root.Get<CharacterController>();
    member.MyController->PassesFurniture = true;
    member.CharacterAnimation = figure.CharacterAnimation;
    member.Eyes = figure.Eyes;
    day.Link(member.PickpocketMinigame, member.Reputation, member.Zelvire);
    day.Later([&] { member.Marker = day.The<StudentManagerScript>().StudentChan->Get<StudentScript>()->Marker; });
    return member;
}

void GiveKey(GardeningClubMemberScript& leader) {
    Node& root = leader.GetNode();
    root.SetName("GardenKeeper");
    leader.Leader = true;
    leader.Key = root.AddChild("ShedKey", {0.08f, 0.93f, -0.16f});
    AddWornMesh(*leader.Key, ShedKeyMesh(), 20);
    leader.Prompt = AddPrompt(*leader.Key, {.A = "Pickpocket", .Offset = {0, 0, -0.1f}, .Reach = 1.4f});
    leader.PickpocketSpot = root.AddChild("PickpocketSpot", {0, 0, -0.67f});
    leader.PickpocketPanel = root.AddChild("PickpocketPanel").SetActive(false);
    leader.TimeBar = Ui(*leader.PickpocketPanel).InWorld(kUp * 1.88f, 0.0015f, true).Bar({}, {260, 28}, palette::kGold);
}

}  // namespace

void AddGardeners(SchoolDay& day) {
    GardeningClubMemberScript& leader = AddGardener(day, kZero, 20, {0, 1, 0});
    GiveKey(leader);
    AddGardener(day, {-3, 0, 8}, 16, {1, 0.5f, 0}).ClubLeader = leader;
    AddGardener(day, {3, 0, -8}, 6, {0.5f, 0.25f, 0}).ClubLeader = leader;
}

}  // namespace zv
