#pragma once

#include <memory>

#include "engine/render/environment.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {

class Mesh;
class Texture;

/// The hidden looks and the developer keys that reach them. A look whose body or texture the scene leaves out is not
/// built: the menu shows it dimmed and its key does nothing.
struct ZelvireEggLooks {
    std::shared_ptr<const Mesh> PunishedMesh, Jersey, CostumeMesh, LongUniform, NewMesh;
    Array<std::shared_ptr<Texture>> PunishedTextures;
    std::shared_ptr<Texture> SlenderUniform, SlenderSkin, SukebanUniform, SukebanBandages, CirnoUniform, CirnoFace,
        HatefulUniform, TitanTexture, GaloArms, GaloFace, AgentSuit, AgentFace, FalconBody, FalconFace, XBody, XFace,
        SaitamaSuit, SansFace, SansTexture, CyborgFace, CyborgBody, EbolaUniform, EbolaFace, SamusFace, SamusBody,
        CostumeTexture, NewFace, KONTexture, WitchFace, WitchBody;
    Sky SlenderSkybox, HatefulSkybox;

    Ref<Node> PunishedAccessories, PunishedScarf, SukebanAccessories, CirnoWings, CirnoHair, FalconShoulderpad,
        FalconStud1, FalconStud2, FalconBuckle, FalconHelmet, FalconGun, BlackEyePatch, XSclera, XEye, Cape,
        EnergySword, EbolaWings, BladeHair, TornadoHair, TornadoDress, RiggedAccessory, Kun, KunHair, Marevi;
    Array<Ref<Node>> PunishedArm, SlenderHair, LongHair, GaloAccessories, CyborgParts;
    Ref<Node> EyepatchL, EyepatchR, KONGlasses, MemeGlasses;
    /// The developer's window, when the scene has one.
    Ref<Node> DebugMenu;
    AudioClip SummonStand, ZelZel, MareviGreeting;

    int EyewearID = 0;
    float HairVolume = 1;
    bool DK = false, Xtan = false;
};

}  // namespace zv
