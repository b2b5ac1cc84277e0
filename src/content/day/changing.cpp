/*
 * Sets up the places where clothes are changed: the player's own locker, the communal locker, the
 * club booths and a cardboard box to wear. AddChangingPlaces builds one steam template first and
 * passes it to both lockers and to the folded uniform. The helpers fill in each script's parts,
 * and the finished objects are then stored where others look for them: in the player's school
 * facet, the student manager and the zoom script. Several lists here leave slot 0 unused, so that
 * clothes count from 1.
 */
#include "content/day/clothes_models.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/props.h"
#include "content/items/carried.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/cleaning/washing.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "player/camera/zoom_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/lockers/cardboard_box_script.h"
#include "school/lockers/changing_booth_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/short_lived_script.h"
#include "social/schemes/rival_phone_script.h"

namespace zv {
namespace {

using namespace paint;

/// The uniform, the swimsuit and the gym uniform.
constexpr ClothesColors kSchoolwear[] = {{kTeal, kVermilion}, {kNavy, kSky}, {kChalk, kVermilion}};
// Clubs that are missing from this table have no bloody attire: AddSpoiledClothes makes room for
// them but leaves their slots unfilled.
constexpr std::pair<ClubType, ClothesColors> kClubAttire[] = {
    {ClubType::Art, {kGold, kTeal}}, {ClubType::MartialArts, {kChalk, kInk}}, {ClubType::Science, {kChalk, kSky}}};

// The steam is given off for 2 seconds but the node lasts for 5, which leaves time for the last
// puffs to thin out and the sound to end before it goes.
Node& SteamCloudTemplate(Scene& scene) {
    Node& cloud = scene.NewTemplate("SteamCloud");
    ParticleSettings steam = particles::Puff();
    steam.Duration = 2;
    steam.EmissionRate = 30;
    cloud.Add<ParticleSystem>(steam);
    cloud.Add<AudioSource>("steam_puff").Playing().At(2, 10);
    cloud.Add<ShortLivedScript>().Seconds = 5;
    return cloud;
}

// Returns a template and not a uniform lying in the world. The model uses kSchoolwear[0], the
// colours that the locker's lists hold at index 1. The script shares the prompt that AddCarried
// made, so "Wear" and picking up are handled on one prompt.
Node& CleanUniform(SchoolDay& day, Node& steam) {
    Node& node = day.GetScene().NewTemplate("CleanUniform");
    const PickUpScript& clothes = AddCarried(
        node,
        {.Label = "Uniform", .A = "Wear", .Model = FoldedClothesMesh(kSchoolwear[0]), .Upright = true, .Falls = true});
    auto& uniform = node.Add<FoldedUniformScript>();
    uniform.Zelvire = day.The<ZelvireScript>();
    uniform.Prompt = clothes.Prompt;
    uniform.SteamCloud = steam;
    uniform.Clean = true;
    uniform.Type = 1;
    return node;
}

Node& BloodyClothes(Scene& scene, std::string_view name, const ClothesColors& colors) {
    Node& node = scene.NewTemplate(name);
    PickUpScript& clothes = AddCarried(
        node, {.Label = "Bloody Clothing", .Model = BloodyClothesMesh(colors), .Upright = true, .Falls = true});
    // The three marks are set here because AddCarried is not told of them. Every bloody garment,
    // school or club, comes through this function and so gets all three.
    clothes.Clothing = clothes.Evidence = clothes.Suspicious = true;
    return node;
}

// The two lists are numbered differently. BloodyUniform follows kSchoolwear shifted by one, so the
// swimsuit, kSchoolwear[1], is at index 2. BloodyClubUniform is indexed directly by ClubType.
void AddSpoiledClothes(Scene& scene, TallLockerScript& locker) {
    locker.BloodyUniform.Resize(1);
    for (const ClothesColors& colors : kSchoolwear)
        locker.BloodyUniform.Add(BloodyClothes(scene, "BloodyUniform", colors));
    // One more than Gaming, so that Gaming itself is a valid index. A club in kClubAttire must not
    // have a higher value than that.
    locker.BloodyClubUniform.Resize(static_cast<int>(ClubType::Gaming) + 1);
    for (const auto& [club, colors] : kClubAttire)
        locker.BloodyClubUniform[club] = BloodyClothes(scene, "BloodyClubUniform", colors);
}

// Serves for both lockers; what only one of them has is added by AddChangingPlaces. The B, X and Y
// labels are in the order of kSchoolwear, which is also the order of the clothes on the shelves.
TallLockerScript& AddTallLocker(SchoolDay& day, Node& node, Node& steam) {
    auto& locker = node.Add<TallLockerScript>();
    node.Add<AudioSource>().At(2, 10);
    locker.Prompt = AddPrompt(
        node,
        {.A = "Open", .B = "School Uniform", .X = "School Swimsuit", .Y = "Gym Uniform", .Offset = {0, 1.4f, 0.3f}});
    locker.Hinge = node.Find("Hinge");
    locker.SteamCloud = steam;
    locker.Schoolwear.Resize(1);
    // Schoolwear already has its unused slot, so its size is 1 at the first shelf: that one gets
    // kSchoolwear[0] and is stored at index 1, the third gets kSchoolwear[2] at index 3. The order
    // of the shelves in the model decides which garment lies where, and there may be no more
    // shelves than kSchoolwear has entries. New nodes go under the shelf, so the list being walked
    // does not change.
    for (Node* shelf : node.Children()) {
        if (shelf->Name() != "Shelf") continue;
        Node& clothes = shelf->AddChild("Schoolwear");
        clothes.Add<MeshRenderer>(FoldedClothesMesh(kSchoolwear[locker.Schoolwear.Size() - 1]));
        locker.Schoolwear.Add(clothes);
    }
    day.Link(locker.Zelvire, locker.StudentManager);
    return locker;
}

// The booth's node must come with children called Curtains, which has a renderer, ExitSpot and
// WaitSpots, as they are used without a check. The waiting places keep the order they have under
// WaitSpots.
ChangingBoothScript& AddBooth(SchoolDay& day, Node& node, ClubType club) {
    auto& booth = node.Add<ChangingBoothScript>();
    booth.ClubID = club;
    booth.Prompt = AddPrompt(node, {.A = "Change Clothes", .Offset = {0, 1.3f, 0.7f}, .Reach = 2});
    booth.Curtains = node.Find("Curtains")->Get<Renderer>();
    booth.ExitSpot = node.Find("ExitSpot");
    booth.WaitSpots = node.Find("WaitSpots")->Children();
    booth.MyAudio = node.Add<AudioSource>().At(2, 10);
    booth.CurtainSound = "booth_curtain";
    booth.ClothSound = "cloth";
    day.Link(booth.Zelvire);
    return booth;
}

/// Open below, with a slit to see through.
MeshPtr CardboardBoxMesh(Vec3 size) {
    // The lower rim is at y 0 and the lid at size.y, with no floor panel. The collider in
    // AddCardboardBox is placed on the same assumption.
    const Vec3 half = size / 2.0f;
    MeshBuilder b;
    b.Paint(0xC99B62).Box({0, size.y, 0}, {size.x, 0.015f, size.z});
    b.MirrorX([&] { b.Box({half.x, half.y, 0}, {0.015f, size.y, size.z}); });
    b.MirrorZ([&] { b.Box({0, half.y, half.z}, {size.x, size.y, 0.015f}); });
    b.Paint(kPaleWood).Box({0, size.y - 0.04f, 0}, {0.09f, 0.1f, size.z + 0.02f});
    // The slit is a dark panel and not a hole. It lies 0.01 beyond the middle of the front wall,
    // whose outer face is at 0.0075, so it stays visible.
    b.Paint(kInk).Panel({0, size.y - 0.2f, half.z + 0.01f}, {0.2f, 0.05f}, kForward);
    b.MirrorX([&] {
        b.Paint(0xE98A2B).Disc({half.x + 0.01f, half.y, 0}, 0.16f, kRight, 12);
        b.Paint(kLeaf).Disc({half.x + 0.012f, half.y + 0.16f, 0.05f}, 0.06f, kRight, 4);
    });
    return b.Build("Cardboard Box");
}

void AddCardboardBox(SchoolDay& day) {
    // Its origin is where it hangs from her hips: low, and towards its front.
    const Vec3 size{0.8f, 1.12f, 0.95f}, foot{0, -0.02f, -0.15f};
    const Node& room = *day.World.Room("Storage Room").Root;
    // The height of 0.02 makes up for the foot's -0.02, so the rim rests exactly on the floor of
    // the room.
    Node& node = day.GetScene().NewNode("CardboardBox", room.TransformPoint({-1.6f, 0.02f, -2}), {0, 250, 0});
    node.AddChild("Model", foot).Add<MeshRenderer>(CardboardBoxMesh(size));
    // The collider is raised by half the height, 0.56, because a box collider is placed by its
    // centre and the mesh by its rim. Both start from foot, so they cover the same space.
    Collider& collider = node.Add<BoxCollider>(size, foot + kUp * (size.y / 2)).AsPassable();
    node.Add<Rigidbody>(true).SetConstraints(Freeze::Rotation);
    auto& box = node.Add<CardboardBoxScript>();
    box.Prompt = AddPrompt(node, {.A = "Wear", .Offset = {0, 1.2f, 0}, .Sight = collider});
    day.Link(box.Zelvire);
    day.The<ZoomScript>().CardboardBox = node;
}

}  // namespace

void AddChangingPlaces(SchoolDay& day) {
    const SchoolWorld& world = day.World;
    StudentManagerScript& manager = day.The<StudentManagerScript>();
    Node& steam = SteamCloudTemplate(day.GetScene());

    TallLockerScript& hers = AddTallLocker(day, world.Place("PlayerLocker"), steam);
    // Only this locker is marked as hers and gets the clean uniform and the bloody clothes; the
    // communal one goes without.
    hers.ZelvireLocker = true;
    hers.CleanUniform = CleanUniform(day, steam);
    AddSpoiledClothes(day.GetScene(), hers);
    Facet<ZelvireSchool>(day.The<ZelvireScript>()).MyLocker = hers;

    TallLockerScript& communal = AddTallLocker(day, world.Place("CommunalLocker"), steam);
    // The phone is a child of the communal locker, so its place is relative to the locker and it
    // moves along with it.
    Node& phone = AddProp(communal.GetNode(), Prop::SmartPhone, {0.22f, 1.43f, 0.12f}, {0, 15, 90}, "RivalPhone");
    communal.RivalPhone = phone.Add<RivalPhoneScript>();
    manager.CommunalLocker = communal;

    // Clubs without a booth still add a null, so that the index in the manager's list stays equal
    // to the ClubType. Skipping them would shift every later booth to the wrong club.
    for (int club = 0; club < world.ChangingBooths.Size(); ++club) {
        const Ref<Node> booth = world.ChangingBooths[club];
        manager.ChangingBooths.Add(booth ? &AddBooth(day, *booth, static_cast<ClubType>(club)) : nullptr);
    }
    AddCardboardBox(day);
}

}  // namespace zv
