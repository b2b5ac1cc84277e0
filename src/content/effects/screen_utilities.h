#pragma once

namespace zv {

class Node;
class Scene;

/// Film grain over the picture and a fade from black as the scene opens.
void AddFilmLook(Scene& scene, Node& camera);
/// A sky dome of clouds that turns and follows the player.
void AddCloudDome(Scene& scene, Node& player);
/// The mouse orbits the camera about the target and the wheel zooms; Escape quits.
void AddOrbitCamera(Node& camera, Node& target);
/// The developer's capture keys: O for a square portrait of the subject, I for the whole screen.
void AddPortraitCaptures(Scene& scene, Node& subject);
/// The camera bobs while the movement axes are pushed.
void AddHeadBob(Node& camera);

}  // namespace zv
