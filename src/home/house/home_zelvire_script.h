#pragma once

#include "engine/animation/fwd.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "home/fwd.h"

namespace zv {

/// The protagonist at home: she walks, dresses for the time of day, and wears the player's own pictures if there are
/// any.
class HomeZelvireScript : public Behaviour {
public:
    /// After the hub, whose start she may overrule.
    static constexpr int kOrder = 1;

    WIRED(CharacterController, MyController);
    WIRED(HomeVideoGamesScript, HomeVideoGames);
    WIRED(HomeCameraScript, HomeCamera);
    WIRED(HomeDarknessScript, HomeDarkness);
    /// The game pad.
    WIRED(Node, Controller);
    WIRED(Animation, Character);
    /// Shown while she mourns the disc that the castle game has scratched.
    WIRED(Node, Disc);
    WIRED(Renderer, PonytailRenderer);
    WIRED(Renderer, PigtailR);
    WIRED(Renderer, PigtailL);
    WIRED(Renderer, Drills);
    WIRED(Node, Ponytail);
    WIRED(Node, HairR);
    WIRED(Node, HairL);
    WIRED(Renderer, MyRenderer);
    Array<MeshPtr> Uniforms;
    Array<TexturePtr> UniformTextures;
    TexturePtr FaceTexture, PajamaTexture;
    MeshPtr PajamaMesh;
    float WalkSpeed = 1.2f, RunSpeed = 2.8f;
    /// Whom the developer key K puts in the basement.
    int VictimID = 0;

    bool CanMove = true;
    bool HidePony = false;
    int Hairstyle = 0;
    float Timer = 0;

    bool IsUpstairs() const;
    void ChangeSchoolwear();
    void WearPajamas();
    /// Goes on to the next of her seven hairstyles.
    void UpdateHair();
    /// Seats her on the cushion before the television.
    void SitAtConsole(std::string_view clip);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Wear(const MeshPtr& mesh, const TexturePtr& clothes);
    Routine ApplyCustomCostume(int uniform);
    Routine ApplyCustomFace();
    void BeginDiscScene();
    void UpdateDiscScene();
    void Walk();
    void ReadDeveloperKeys();
};

}  // namespace zv
