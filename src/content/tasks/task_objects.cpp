/*
 * Models the things that three tasks are about and sets them out in the scene. A table pairs each
 * task's number with a function that builds the mesh and a named place to lie near; AddTaskObjects
 * walks it, makes a node for each row, and files the node and its prompt with the task manager
 * under that number.
 */
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "content/tasks/task_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "social/tasks/task_manager_script.h"

namespace zv {
namespace {

using namespace paint;

const Material kInked{.Shader = Shader::ToonOutline};

MeshPtr RecipeBook() {
    MeshBuilder b;
    b.Use(kInked).Paint(kVermilion).BevelBox({0, 0.02f, 0}, {0.16f, 0.04f, 0.22f}, 0.006f);
    // The pages are thinner than the cover and shifted by 0.006, so they reach x = 0.081 where the
    // cover ends at 0.08. They show along that one edge and stay hidden at the spine.
    b.Use({}).Paint(kPaper).Box({0.006f, 0.02f, 0}, {0.15f, 0.03f, 0.212f});
    b.Paint(kGold)
        .Panel({-0.01f, 0.0405f, 0.03f}, {0.09f, 0.05f}, kUp)
        .Panel({-0.01f, 0.0405f, -0.05f}, {0.1f, 0.012f}, kUp);
    return b.FloorShadow({}, {0.22f, 0.28f}).Build("Recipe Book");
}

MeshPtr Bandana() {
    MeshBuilder b;
    b.Use(kInked).Paint(kVermilion).Prism({{-0.16f, 0.06f}, {0.16f, 0.06f}, {0.02f, -0.14f}}, 0, 0.012f);
    b.Use({}).Paint(kChalk);
    // The cloth is 0.012 thick, so dots at 0.0125 lie just above it and don't flicker against its
    // surface.
    for (const Vec3& spot : {Vec3(-0.06f, 0.0125f, 0.02f), Vec3(0.05f, 0.0125f, 0.03f), Vec3(0.01f, 0.0125f, -0.05f)})
        b.Disc(spot, 0.014f, kUp, 8);
    b.Paint(kVermilion).Capsule({-0.16f, 0.008f, 0.06f}, {-0.24f, 0.008f, 0.1f}, 0.012f, 5);
    b.Capsule({0.16f, 0.008f, 0.06f}, {0.22f, 0.008f, 0.12f}, 0.012f, 5);
    return b.FloorShadow({}, {0.4f, 0.26f}).Build("Bandana");
}

MeshPtr CatCharm() {
    MeshBuilder b;
    b.Use(kInked).Paint(kChalk).Ellipsoid({0, 0.02f, 0}, {0.035f, 0.02f, 0.032f}, 10);
    b.MirrorX([&] { b.Cone({0.02f, 0.02f, 0.02f}, {0.03f, 0.02f, 0.05f}, 0.012f, 0, 4); });
    b.Use({}).Paint(kInk).Sphere({-0.012f, 0.038f, 0.008f}, 0.005f, 4).Sphere({0.012f, 0.038f, 0.008f}, 0.005f, 4);
    b.Paint(kBlossom).Sphere({0, 0.036f, -0.006f}, 0.004f, 4);
    b.Paint(kVermilion).Tube({{0, 0.01f, -0.03f}, {0.02f, 0.006f, -0.08f}, {-0.01f, 0.004f, -0.12f}}, 0.004f, 4);
    return b.FloorShadow({}, {0.1f, 0.18f}).Build("Cat Charm");
}

struct TaskThing {
    int Task;
    const char* Name;
    MeshPtr (*Model)();
    /// From the named place.
    const char* Place;
    // Added to the place's position as it stands, without regard to which way the place is turned.
    Vec3 Offset;
};

const TaskThing kThings[] = {
    {6, "RecipeBook", RecipeBook, "BenchCorner", {0, 0, 0.9f}},
    {15, "LuckyBandana", Bandana, "ForecourtSeat", {0, 0, 1.1f}},
    {33, "CatCharm", CatCharm, "RoofSeat", {1.1f, 0, 0}},
};

}  // namespace

void AddTaskObjects(SchoolDay& day, TaskManagerScript& manager) {
    for (const TaskThing& thing : kThings) {
        Node& node = day.GetScene().NewNode(thing.Name, day.World.Place(thing.Place).Position() + thing.Offset);
        node.Add<MeshRenderer>(thing.Model());
        // Passable, so that it doesn't block her way; the prompt takes it as its Sight.
        auto& sight = node.Add<SphereCollider>(0.2f, Vec3(0, 0.05f, 0)).AsPassable();
        manager.Prompts[thing.Task] = AddPrompt(node, {.Y = "Take", .Offset = {0, 0.35f, 0}, .Sight = sight});
        manager.TaskObjects[thing.Task] = node;
        // Only an accepted task brings it out.
        node.SetActive(false);
    }
}

}  // namespace zv
