/*
 * Hangs the parts of a model under the bones of the same name, comparing each part with every bone
 * in turn.
 */
#include "modding/script/skeleton_binding.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/node.h"
#include "modding/script/people_reach.h"
#include "modding/script/script_line.h"

namespace zv {

void BindToSkeleton(Node& model, Node& skeleton, std::string_view prefix) {
    // Parts and bones are both listed before the first move, since hanging a part changes the
    // trees being walked.
    const std::vector<Node*> parts = model.Descendants(Search::All);
    const std::unordered_set<const Node*> of_model(parts.begin(), parts.end());
    std::vector<Node*> bones;
    for (Node* bone : skeleton.Descendants(Search::All)) {
        if (!of_model.contains(bone)) bones.push_back(bone);
    }
    for (Node* part : parts) {
        for (Node* bone : bones) {
            if (part->Name() != bone->Name()) continue;
            HangUnder(*part, *bone);
            part->SetLocalEulerAngles(kZero);
            part->SetLocalPosition(kZero);
            // With prefix "p_", "Hip" becomes "p_Hip" and no longer matches another "Hip".
            if (!prefix.empty()) part->SetName(std::string(prefix) + part->Name());
        }
    }
}

}  // namespace zv
