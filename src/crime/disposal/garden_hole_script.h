#pragma once

#include "crime/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

class BoxCollider;

/// A plot of the garden that she digs and fills with the shovel. Once it holds a body it stays shut for good.
class GardenHoleScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    /// A trigger while the hole is open.
    WIRED(BoxCollider, MyCollider);
    WIRED(Renderer, MyMesh);
    WIRED(Node, Pile);
    MeshPtr MoundMesh, HoleMesh;
    /// The body that lies in the open hole.
    Ref<RagdollScript> Corpse;
    bool Bury = false, Dug = false;
    int VictimID = 0, ID = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetDug(bool dug);
    void Hold(const Ref<RagdollScript>& body);
    void Seal();
};

}  // namespace zv
