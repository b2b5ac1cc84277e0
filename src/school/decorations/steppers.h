#pragma once

#include <memory>
#include <string>
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class Mesh;

// The behaviours of the test scenes in which the space bar steps through something.

/// Shows its texts in turn, and stops at the last.
class LargeTextScript : public Behaviour {
public:
    WIRED(Label, Label);
    Array<std::string> String;
    int ID = 0;

    void Start() override;
    void Update() override;
};

/// Shows its textures in turn, from 1.
class ChangeTextureScript : public Behaviour {
public:
    WIRED(Renderer, MyRenderer);
    Array<std::shared_ptr<Texture>> Textures;
    int ID = 1;

    void Update() override;
};

/// Dresses a figure in the chosen uniform and plays its clips in turn.
class RivalPoseScript : public Behaviour {
public:
    WIRED(Node, Character);
    WIRED(SkinnedMeshRenderer, MyRenderer);
    Array<std::shared_ptr<const Mesh>> FemaleUniforms;
    Array<std::shared_ptr<Texture>> FemaleUniformTextures;
    /// For `FaceSlot`, the one material slot that the uniform leaves.
    std::shared_ptr<Texture> HairTexture;
    int FaceSlot = 0;
    Array<std::string> AnimNames;
    int ID = -1;

    void Start() override;
    void Update() override;
};

/// Shows its marks one by one, in no order.
class CheckmarkScript : public Behaviour {
public:
    Array<Ref<Node>> Checkmarks;
    /// The first mark that starts hidden.
    int ID = 0;

    void Start() override;
    void Update() override;
};

/// Sinks the old school, and then raises the new one.
class BuildingDestructionScript : public Behaviour {
public:
    WIRED(Node, NewSchool);
    bool Sink = false;
    int Phase = 0;

    void Update() override;
};

}  // namespace zv
