#pragma once

#include "engine/core/text.h"
#include "engine/scene/fwd.h"

namespace zv {

/// One distinct name or tag, and the nodes of that name in the order they took it.
struct NameEntry {
    std::string Text;
    Node* First = nullptr;
    Node* Last = nullptr;
};

/// Finds a scene's nodes by name without walking the tree.
class NameIndex {
public:
    NameEntry& Intern(std::string_view text);
    static void Link(Node& node, NameEntry& name);
    static void Unlink(Node& node);
    /// The first active node with that name, or at the end of "Name/Child/Grandchild".
    Node* FindActive(std::string_view path) const;

private:
    StringMap<NameEntry> entries_;
};

}  // namespace zv
