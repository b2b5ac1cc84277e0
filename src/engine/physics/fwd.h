/*
 * Declares physics types by name, so that headers can mention them without their definitions.
 */
#pragma once

namespace zv {

class BoxCollider;
class CapsuleCollider;
class CharacterController;
class CharacterJoint;
class Collider;
class CylinderCollider;
class MeshCollider;
class Physics;
class Rigidbody;
class SphereCollider;
class SpringJoint;
struct CastHit;

}  // namespace zv
