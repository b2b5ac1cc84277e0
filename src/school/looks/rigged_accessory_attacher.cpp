/*
 * Rebuilds each skinned mesh of an accessory under the character's root, bound to the character's
 * own bones, then destroys the accessory it copied from.
 */
#include "school/looks/rigged_accessory_attacher.h"

#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/student/student_ids.h"

namespace zv {

void RiggedAccessoryAttacher::Start() {
    // Gentle takes precedence over the ID when both apply; otherwise the Accessory already set is
    // used.
    if (Gentle || ID == kOccultLeaderID) {
        Accessory = GetScene().Find(Gentle ? "GentleEyes" : "OccultBlazer");
        AccessoryMaterials = Gentle ? DefaultMaterials : OccultMaterials;
    }
    AddLimb(*Accessory, *Root, AccessoryMaterials);
    Accessory->Destroy();
}

void RiggedAccessoryAttacher::AddLimb(Node& boned, Node& root, const Array<Material>& materials) {
    for (const SkinnedMeshRenderer* source : boned.GetAllInChildren<SkinnedMeshRenderer>())
        ProcessBonedObject(*source, root, materials);
}

void RiggedAccessoryAttacher::ProcessBonedObject(const SkinnedMeshRenderer& source, Node& root,
                                                 const Array<Material>& materials) {
    auto& worn = root.AddChild(source.GetNode().Name()).Add<SkinnedMeshRenderer>(source.GetMesh());
    // A bone without a namesake still adds an empty entry, because the mesh refers to bones by
    // their position in this list.
    for (const Ref<Node>& bone : source.Bones) worn.Bones.Add(bone ? root.FindDescendant(bone->Name()) : nullptr);
    worn.Materials = materials.IsEmpty() ? source.Materials : materials;
    worn.CastShadows = false;
}

}  // namespace zv
