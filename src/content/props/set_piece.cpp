/*
 * Turns a built mesh into a prop and puts it into the scene. Finish wraps the mesh, the chained
 * setters add colliders, seats and a draw distance, and PlaceProp reads all of that to build one
 * node. Solid() measures the model, so the mesh must be complete before it is called.
 */
#include "content/props/set_piece.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/shared_meshes.h"
#include "engine/scene/node.h"

namespace zv {

namespace {

constexpr float kShadowSeenWithin = 20;

}  // namespace

SetPiece& SetPiece::Solid() {
    const Bounds& box = Model->GetBounds();
    // The box reaches from the floor to the model's highest point, so a gap under the mesh is
    // blocked too.
    return Solid(WithY(box.Size(), box.Max.y), Flat(box.Center()));
}

SetPiece& SetPiece::Solid(Vec3 size, Vec3 foot) {
    const Vec3 half{size.x / 2, 0, size.z / 2};
    Solids.push_back({foot - half, foot + half + kUp * size.y});
    MeshBuilder b;
    // Rebuilt from every box so far, so a second call still leaves one shadow mesh that covers
    // them all.
    for (const Bounds& solid : Solids)
        b.FloorShadow(Flat(solid.Center()), Vec2(solid.Size().x, solid.Size().z) + 0.08f);
    Shadow = b.Build("Shadow");
    return *this;
}

SetPiece& SetPiece::Seating(int count, float spacing) {
    // Centred on x: three seats 0.7 apart land at -0.7, 0 and 0.7.
    for (int i = 0; i < count; ++i) Seats.push_back({(i - (count - 1) / 2.0f) * spacing, 0, 0});
    return *this;
}

SetPiece& SetPiece::Within(float distance) {
    SeenWithin = distance;
    return *this;
}

SetPiece Finish(MeshBuilder& builder, std::string name) {
    return {builder.Build(std::move(name))};
}

Node& PlaceProp(Node& parent, const SetPiece& prop, Vec3 position, float yaw) {
    Node& node = parent.AddChild(prop.Model->Name, position, {0, yaw, 0});
    node.Add<MeshRenderer>(SharedMesh(prop.Model)).CullDistance = prop.SeenWithin;
    for (const Bounds& solid : prop.Solids) node.Add<BoxCollider>(solid.Size(), solid.Center());
    if (prop.Shadow) node.Add<MeshRenderer>(SharedMesh(prop.Shadow)).CullDistance = kShadowSeenWithin;
    return node;
}

void Pictured(MeshBuilder& builder, std::string_view picture, const MeshBuilder::Shapes& shapes) {
    builder.Push().Use(Material::Textured("school/" + std::string(picture))).Paint(0xFFFFFF);
    shapes();
    builder.Pop();
}

float Scatter(int n) {
    uint32_t bits = static_cast<uint32_t>(n) * 0x9E3779B1u + 0x7F4A7C15u;
    bits = (bits ^ (bits >> 15)) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35u;
    // The low 16 bits over 65535 can give both 0 and 1 exactly.
    return static_cast<float>((bits ^ (bits >> 16)) & 0xFFFF) / 0xFFFF;
}

}  // namespace zv
