/*
 * Puts the poisons in the world and the lunches they can go into. Each bottle gets a vial on a
 * shelf and a hidden copy in her hand, joined by the poison's id; the chemicals are a separate
 * vial with a PoisonScript, which the class script is told about later. Each lunch box carries its
 * owner's id and offers both an emetic and a lethal prompt.
 */
#include "content/crime/small_things.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/traps/poison_script.h"
#include "engine/render/mesh_builder.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_ids.h"
#include "school/time/class_script.h"

namespace zv {
namespace {

using namespace paint;

/// A lunch box in its knotted cloth.
MeshPtr BentoMesh(uint32_t cloth) {
    MeshBuilder b;
    b.Paint(cloth).BevelBox({0, 0.04f, 0}, {0.19f, 0.08f, 0.13f}, 0.018f).Sphere({0, 0.09f, 0}, 0.02f, 6);
    b.MirrorX([&] { b.Cone({0, 0.09f, 0}, {0.065f, 0.125f, 0}, 0.008f, 0.022f, 5); });
    // The band is 3 mm larger than the cloth in height and depth, so it shows on the outside.
    b.Paint(kChalk).Box({0, 0.04f, 0}, {0.03f, 0.083f, 0.133f});
    return b.Build("WrappedBento");
}

/// `offset` is from the floor under a seat, which faces +z.
void AddBento(SchoolDay& day, int owner, Node& seat, const Vec3& offset, uint32_t cloth) {
    Node& root = WithModel(seat.AddChild(fmt::format("Bento_{}", owner), offset), BentoMesh(cloth));
    auto& bento = root.Add<BentoScript>();
    bento.ID = owner;
    bento.StudentManager = day.The<StudentManagerScript>();
    // Goes down by the box's own height to reach the floor, 0.62 in front of it, and turns round
    // to face it.
    bento.PoisonSpot = root.AddChild("PoisonSpot", {0, -offset.y, 0.62f}, {0, 180, 0});
    bento.Prompt = AddPrompt(
        root, {.A = "Emetic Poison", .B = "Lethal Poison", .Offset = {0, 0.35f, 0}, .Reach = 1.2f, .Suspicious = true});
}

void AddBottle(ZelvireScript& zelvire, int id, const char* name, Node& shelf, const Vec3& at, const MeshPtr& mesh) {
    Node& vial = AddVial(shelf, name, at, mesh);
    auto& bottle = vial.Add<PoisonBottleScript>();
    bottle.Prompt = vial.Get<PromptScript>();
    bottle.ID = id;
    // The copy shares the vial's mesh and stays inactive until it is needed. The id is used as an
    // index, so the array must already be long enough.
    Facet<ZelvireRig>(zelvire).Poisons[id] =
        WithModel(Facet<ZelvireRig>(zelvire).ItemParent->AddChild("Poison", {0, 0, -0.04f}, {90, 0, 0}), mesh)
            .SetActive(false);
}

}  // namespace

void AddPoisons(SchoolDay& day) {
    const SchoolWorld& world = day.World;
    auto& zelvire = day.The<ZelvireScript>();
    Node& shelf = world.Place("PoisonShelf");
    // Must come before the first AddBottle. The + 1 makes kRatPoison itself a valid index, so no
    // bottle may have a higher id.
    Facet<ZelvireRig>(zelvire).Poisons = Array<Ref<Node>>(kRatPoison + 1);
    AddBottle(zelvire, kEmeticPoison, "Emetic Poison", world.Place("CabinetShelf"), {-0.09f, 0, 0},
              VialMesh(kLeaf, kPaper));
    AddBottle(zelvire, kLethalPoison, "Lethal Poison", shelf, kZero, VialMesh(kPlum, kVermilion));
    AddBottle(zelvire, kRatPoison, "Rat Poison", *world.Places("Workbench")[3], {0.45f, 0, 0.25f},
              VialMesh(kClay, kGold));

    Node& chemicals = AddVial(shelf, "Chemicals", {0.35f, 0, 0}, VialMesh(kGold, kNavy));
    auto& poison = chemicals.Add<PoisonScript>();
    poison.Zelvire = zelvire;
    poison.Prompt = chemicals.Get<PromptScript>();
    poison.Bottle = chemicals;
    // Put off, so that the class script need not exist yet when the poisons are added.
    day.Later([&] { day.The<ClassScript>().Poison = chemicals; });

    AddBento(day, kRavozaID, world.Place("RavozaLunchSeat"), {0.36f, 0.5f, 0}, kNavy);
    AddBento(day, kRinakaID, world.Place("RinakaLunchSeat"), {-0.42f, 0.5f, 0}, kBlossom);
}

}  // namespace zv
