#pragma once

#include "content/figures/figure.h"
#include "engine/render/mesh.h"

namespace zv {

// The castle's foes, dressed for a gothic night and fully clothed, and the props they break.

/// A shambling ghoul in a torn frock coat, ashen in the face.
Figure BuildZombieFigure(Node& root);
/// The witch in her long robe and pointed hat, her staff in the right hand.
Figure BuildWitchFigure(Node& root);
/// The lord of the keep: pale, crowned, in a high-collared cape.
Figure BuildLordFigure(Node& root);

namespace castle_props {
MeshPtr Candlestick();
MeshPtr CandlestickBase();
MeshPtr CandleHead();
MeshPtr Jar();
MeshPtr Shard();
MeshPtr WineGlass();
MeshPtr GlassShards();
MeshPtr ThornWall(float height);
MeshPtr Orb();
MeshPtr BlackHole();
MeshPtr Fireball(float radius);
MeshPtr Lavaball();
MeshPtr Beam();
MeshPtr BeamRing();
}  // namespace castle_props

}  // namespace zv
