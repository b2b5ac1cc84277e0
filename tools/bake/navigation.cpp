// Bakes the school's navigation mesh into the packaged folder: zelvire-bake-navigation FOLDER

#include <fmt/core.h>

#include "content/school/school_world.h"
#include "engine/navigation/nav_bake.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace zv {
namespace {

/// Leaves out the demon realm, far above.
const Bounds kWalkedArea{{-95, -8, -128}, {83, 16, 128}};

// Builds the school in a runtime whose data folder is temporary, so that the navigation mesh in
// the packaged folder is what remains.
void Bake(const std::filesystem::path& packaged) {
    const TemporaryFolder data;
    Runtime runtime({.DataFolder = data.Path(), .PackagedFolder = packaged});
    Scene& scene = runtime.GetScene();
    const SchoolWorld world = BuildSchoolWorld(scene);
    // Reserved boxes become colliders for the bake, so that the mesh keeps out of them. They
    // vanish with this scene.
    for (const Bounds& box : world.Reserved) world.Root->Add<BoxCollider>(box.Size(), box.Center());
    // The bake starts from the protagonist's starting place and is bounded by kWalkedArea.
    const std::string mesh =
        BakeNavMesh(scene, {.Seeds = {world.Place("ProtagonistStart").Position()}, .Area = kWalkedArea});
    WriteFile(packaged / kSchoolNavMesh, mesh);
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    try {
        // Thrown inside the try, so wrong usage is printed and ends with 1 like other errors.
        if (argc != 2) throw std::invalid_argument("Usage: zelvire-bake-navigation FOLDER");
        zv::Bake(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
