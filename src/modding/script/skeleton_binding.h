#pragma once

#include <string_view>

namespace zv {

class Node;

/// Binds a separately made skinned model to a skeleton: each transform of the model, itself first, hangs at the
/// origin of the skeleton's last transform of the same name. With a prefix, a transform is renamed to prefix + name
/// right after each match, and compares by its new name from then on. The skeleton's transforms are those it had
/// that are not the model's, so a model bound twice is not matched to its own bones, a skeleton inside the model
/// meets nothing and nothing moves, and no parent cycle can form.
void BindToSkeleton(Node& model, Node& skeleton, std::string_view prefix = "");

}  // namespace zv
