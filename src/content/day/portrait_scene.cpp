/*
 * Sets up one fixed camera, a light and a plain backdrop, then hands a student manager the two
 * figures and the name lists that it works from in portrait mode. The camera, the point it looks
 * at and the backdrop share one face height, so they stay aligned when it changes.
 */
#include "content/day/portrait_scene.h"

#include "content/effects/screen_utilities.h"
#include "content/figures/portrait_figure.h"
#include "content/school/name_pools.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "school/manager/student_manager_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr float kFaceHeight = 1.45f;

Node& PortraitTemplate(Scene& scene, bool male) {
    Node& root = scene.NewTemplate(male ? "PortraitKun" : "PortraitChan");
    const Figure figure = BuildPortraitFigure(root, male);
    // Boys are shrunk for their portraits, so they stand on a box.
    if (male) figure.Character->SetLocalY(0.09f);
    return root;
}

void AddBackdrop(Scene& scene) {
    MeshBuilder b;
    b.Use({.Shader = Shader::Unlit}).Paint(palette::kSky).Panel({0, kFaceHeight, -1}, {8, 4}, kForward);
    // The disc lies 1 cm in front of the sky panel, z -0.99 against -1, so the two never compete
    // for the same depth.
    b.Paint(Lerp(palette::kSky, kWhite, 0.55f)).Disc({-0.18f, kFaceHeight, -0.99f}, 0.42f, kForward, 48);
    scene.NewNode("Backdrop").Add<MeshRenderer>(b.Build("Backdrop")).CastShadows = false;
}

}  // namespace

void BuildPortraitScene(Scene& scene) {
    Node& eye = scene.NewNode("MainCamera", {0.3f, kFaceHeight + 0.03f, 1.6f}).SetTag("MainCamera");
    eye.LookAt({0, kFaceHeight, 0});
    // The eye is about 1.63 from the face, where 21 degrees span 2 × 1.63 × tan 10.5°, roughly
    // 0.6.
    eye.Add<Camera>().FieldOfView = 21;
    scene.NewNode("Lamp", kZero, {20, 205, 0}).Add<Light>().Shadows = false;
    AddBackdrop(scene);
    // Where each sitter stands, facing the camera.
    AddPortraitCaptures(scene, scene.NewNode("PortraitSpot"));

    auto& manager = scene.NewNode("StudentManager").Add<StudentManagerScript>();
    manager.TakingPortraits = true;
    manager.StudentsTotal = kStudentSlots - 1;
    manager.TeachersTotal = 0;
    manager.PortraitChan = PortraitTemplate(scene, false);
    manager.PortraitKun = PortraitTemplate(scene, true);
    // Has to be set before the name lists, which are written through this reference as well as to
    // the manager.
    manager.JSON = scene.NewNode("JSON").Add<JsonScript>();
    manager.JSON->FirstNames = manager.FirstNames = pools::FirstNames();
    manager.JSON->LastNames = manager.LastNames = pools::LastNames();
    manager.MaleNames = pools::MaleNames();
    manager.ColorNames = pools::ColorNames();
}

}  // namespace zv
