/*
 * Lines up nine delinquents from a table, under a group that starts inactive, and sets up the
 * manager that holds them. AddDelinquents fills in the manager's voice, times and music, then
 * calls AddDelinquent once for each row, and last builds the countdown card. Each delinquent gets
 * two heads of hair and two accessories from the start, with the second of each hidden, so that
 * the change of looks needs nothing built later. The manager and its members refer to each other
 * through the fields set here.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/accessories.h"
#include "content/figures/props.h"
#include "content/staff/people.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "player/world/mirror_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/staff/delinquent_script.h"
#include "school/time/clock_script.h"
#include "school/time/portal_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// One row of the gang's table. Hairdo and Accessory are used unchecked as indexes into the boys'
// hairdos and accessories, so they must stay within those lists.
struct Member {
    int Hairdo, Accessory, SkinTone;
    Color Hair;
    /// How far he stands turned from the line, so that they loiter rather than parade.
    float Turn;
    bool Squats = false;
};
// kBleached is also a test: a member whose hair equals it is treated differently when his hair
// renderer is set. kDark serves as the eye colour of the whole gang too.
const Color kBleached{1, 1, 0}, kDark{0.5f, 0.5f, 0.5f}, kRed{1, 0, 0};
// The order matters: rows fill the line from negative x to positive, the first five get the
// editor's marker, and the two who squat are at the ends.
const Member kGang[] = {{17, 6, 1, kDark, -14, true}, {2, 3, 0, kBleached, 9},   {14, 1, 4, kDark, -6},
                        {19, 3, 2, kRed, 12},         {20, 6, 6, kBleached, -3}, {13, 3, 0, kRed, 7},
                        {9, 7, 3, kDark, -11},        {6, 1, 1, kBleached, 5},   {12, 6, 5, kDark, 15, true}};
/// They stand across the yard's mouth, too close together for her to slip between two.
constexpr float kSpacing = 0.98f;
/// What the rap egg turns them into: one swept-up cut, bleached, and a bandana.
constexpr int kEasterHairdo = 5, kBandana = 1;
const Color kBlond{1, 0.86f, 0.45f};

/// The players' editor knows the first five of them by a marker in their hair.
constexpr int kMarkedForEditor = 5;

void AddDelinquent(SchoolDay& day, DelinquentManagerScript& gang, const Member& member, const Vec3& position,
                   int place) {
    // gang.Delinquents must be set before this call. As that group is inactive, a new member stays
    // hidden until the group is switched on, whatever his own state.
    Node& root = gang.Delinquents->AddChild("Delinquent", position, {0, member.Turn, 0});
    const Figure figure = AddPerson(root, {.Wearer = Wearer::Boy,
                                           .Outfit = Outfit::Uniform2,
                                           .Hair = &BoysHairdos()[member.Hairdo],
                                           .HairColor = member.Hair,
                                           .EyeColor = kDark,
                                           .Face = FaceType::Sharp,
                                           .SkinTone = member.SkinTone,
                                           .Footwear = Footwear::Outdoor});
    auto& delinquent = root.Add<DelinquentScript>();
    delinquent.Mask = AddAccessory(figure, BoysAccessories()[member.Accessory]);
    delinquent.MyWeapon = AddProp(figure[Bone::ItemParent], Prop::Bat).SetActive(true);
    delinquent.DefaultHair = figure.HairRenderer->GetNode();
    // Places count from 0 and markers from 1, so place 0 gets FemaleDelinquentHair1 and place 4
    // gets FemaleDelinquentHair5.
    if (place < kMarkedForEditor) delinquent.DefaultHair->AddChild(fmt::format("FemaleDelinquentHair{}", place + 1));
    // The second head of hair is built now and hidden, while DefaultHair keeps the node of the
    // first, so the two can be swapped.
    SkinnedMeshRenderer& easter_hair = AddHair(figure, BoysHairdos()[kEasterHairdo], kBlond);
    delinquent.EasterHair = easter_hair.GetNode().SetActive(false);
    // The bleached keep the cut's own blond, and take it on early.
    if (member.Hair != kBleached) delinquent.HairRenderer = easter_hair;
    delinquent.HairColor = member.Hair;
    delinquent.Bandana = AddAccessory(figure, BoysAccessories()[kBandana])->SetActive(false);

    if (member.Squats) delinquent.IdleAnim = "delinquentSquat_00";
    delinquent.DelinquentManager = gang;
    delinquent.CharacterAnimation = figure.CharacterAnimation;
    delinquent.MyAudio = root.Add<AudioSource>().At(5, 20);
    delinquent.Eyes = figure.Eyes;
    delinquent.Neck = figure[Bone::Neck];
    // The point lies 4 units ahead and is drawn in toward the middle of the line. At x = -3.92 its
    // sideways offset is +1.176, and at the centre it is 0. It is local to him, so his own turn
    // shifts it as well.
    delinquent.Default = root.AddChild("Default", {-position.x * 0.3f, 1.3f, 4});
    day.Link(delinquent.Zelvire);
}

}  // namespace

void AddDelinquents(SchoolDay& day) {
    Node& spot = day.World.Place("Delinquents").AddChild("DelinquentManager");
    auto& gang = spot.Add<DelinquentManagerScript>();
    gang.Voice = AddVoice(day, spot, Speaker::Delinquent);
    gang.NextTime = {0, 0, 7, 7.25f, 7.25f, 8.5f, 8.5f, 13.25f, 13.25f};
    gang.Delinquents = spot.AddChild("Gang").SetActive(false);
    gang.RapBeat = spot.AddChild("RapBeat", {0, 1, -2}).Add<AudioSource>("music/rap_beat").At(4, 30);
    gang.RapBeat->Loop = true;
    // Centres the line on the spot: nine members make eight gaps, so the first stands at -0.98 * 8
    // / 2 = -3.92 and the last at +3.92.
    float across = -kSpacing * (std::ssize(kGang) - 1) / 2;
    for (int place = 0; place < std::ssize(kGang); ++place) {
        AddDelinquent(day, gang, kGang[place], {across, 0, 0}, place);
        across += kSpacing;
    }

    gang.Panel = day.Hud().Anchored(Edge::TopLeft).Panel("DelinquentCountdown", {215, -325});
    // The panel stays active but fully transparent, unlike the gang, which is switched off.
    gang.Panel->SetAlpha(0);
    const Ui card = *gang.Panel;
    card.Card({}, {390, 84});
    card.Sprite("Ring", {-140, 0}, Vec2(54), palette::kInk.WithAlpha(0.15f));
    // This ring lies exactly over the faint one, and only this one is handed to the manager, so
    // the faint ring remains as its background.
    gang.Circle = card.Sprite("Ring", {-140, 0}, Vec2(54), palette::kVermilion);
    card.Text("Delinquents", {-95, 0}, text::kEntry.Sized(34).Left());

    day.Link(gang.Clock, gang.Zelvire);
    // The mirror is looked up at once, so it has to be in the scene before the delinquents are
    // added.
    gang.Mirror = day.GetScene().FindFirst<MirrorScript>();
    // The lambda captures by reference. Both day and gang are references to objects outside this
    // function, whereas a plain local captured this way would not outlive the call.
    day.Later([&] { day.The<PortalScript>().DelinquentManager = gang; });
}

}  // namespace zv
