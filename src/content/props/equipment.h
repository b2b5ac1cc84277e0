#pragma once

#include "content/props/paints.h"
#include "content/props/set_piece.h"

/// The tools of lessons and clubs.
namespace zv::props {

// For table tops.
/// A monitor showing one of the pictures of "school/screens", with its keyboard.
SetPiece Computer(int screen);
SetPiece Papers(int variant = 0);
SetPiece BookPile(int variant = 0);
SetPiece DeskLamp();
SetPiece Globe();
SetPiece Microscope();
SetPiece Flasks(int variant = 0);
SetPiece SewingMachine();
SetPiece TeaSet();
SetPiece Dishes(int variant = 0);
SetPiece Candles();
SetPiece Bust();
SetPiece MixingDesk();
SetPiece Projector();
SetPiece InkAndPaper();

// For the floor.
SetPiece Easel(int painting);
SetPiece Piano();
SetPiece DrumKit();
SetPiece Loudspeaker();
SetPiece Guitar(uint32_t body);
SetPiece Microphone();
SetPiece TripodCamera();
SetPiece StudioLamp();
SetPiece Telescope();
SetPiece CostumeRack();
SetPiece DressForm(uint32_t cloth);
SetPiece PunchingBag();
SetPiece StaffRack();
SetPiece ModelSkeleton();
SetPiece ModelRocket();
SetPiece Aquarium();
SetPiece VaultingBox();
SetPiece GymMats();
SetPiece BallCart();
/// A backboard and ring for a wall.
SetPiece BasketballHoop();

}  // namespace zv::props
