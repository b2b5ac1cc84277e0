#pragma once

#include "engine/core/array.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"

// Small behaviours that a scene may put on a figure.
namespace zv {

class PromptScript;
class Renderer;

/// Gives a figure an eye shape of its own, by nudging pairs of bones around its eyes after every pose.
class EyeShapeScript : public Behaviour {
public:
    struct Pair {
        Ref<Node> Left, Right;
    };

    Array<Pair> Rims;
    Vec3 PosOffset{}, RotOffset{};

    void Start() override;
    /// Takes the nudge back, or it would add up on bones that no clip moves.
    void Update() override;
    void LateUpdate() override;

private:
    void Nudge(float amount);

    bool nudged_ = false;
};

/// Tries out a face's shapes: an ever wider smile, with the eyes shut.
class BlendshapeScript : public Behaviour {
public:
    static constexpr int kHappinessShape = 0, kBlinkShape = 8;

    WIRED(Renderer, MyMesh);
    float Happiness = 0;

    void LateUpdate() override;
};

/// The space key steps a mask through the four quarters of its texture.
class ExpressionMaskScript : public Behaviour {
public:
    WIRED(Renderer, Mask);
    int ID = 0;

    void Update() override;
};

/// A thing that is put on when its prompt fires.
class AccessoryScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Node, Target);
    Vec3 Offset{};

    void Update() override;
};

/// Dresses a boy who is no student in the school's uniform, and turns his head to a target.
class UniformSwapperScript : public Behaviour {
public:
    WIRED(Renderer, MyRenderer);
    WIRED(Node, Head);
    Ref<Node> LookTarget;
    Array<TexturePtr> UniformTextures;
    Array<MeshPtr> UniformMeshes;
    TexturePtr FaceTexture;
    /// Material slots; a uniform number outside 1 to 6 keeps the scene's.
    int UniformID = 0, FaceID = 0, SkinID = 0;

    void Start() override;
    void LateUpdate() override;
};

/// Keys 1 to 3 choose one of three figures, and the space key steps through hair textures.
class PortraitScript : public Behaviour {
public:
    Array<Ref<Node>> StudentObject;
    WIRED(Renderer, Renderer1);
    WIRED(Renderer, Renderer2);
    WIRED(Renderer, Renderer3);
    Array<TexturePtr> HairSet2;
    int Selected = 1;
    int CurrentHair = 0;

    void Start() override;
    void Update() override;

private:
    void Select(int figure);
    void UpdateHair();
};

}  // namespace zv
