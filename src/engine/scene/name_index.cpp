/*
 * Keeps the nodes of each name in a doubly linked list threaded through the nodes, so that linking
 * and unlinking need no search. FindActive looks up the first part of a path here and leaves the
 * rest to Node::Find.
 */
#include "engine/scene/name_index.h"

#include "engine/scene/node.h"

namespace zv {

NameEntry& NameIndex::Intern(std::string_view text) {
    const auto found = entries_.find(text);
    if (found != entries_.end()) return found->second;
    // Nodes keep pointers to the entry, so it must stay at its address.
    return entries_.emplace(text, NameEntry{std::string(text)}).first->second;
}

void NameIndex::Link(Node& node, NameEntry& name) {
    node.name_ = &name;
    node.previous_namesake_ = name.Last;
    node.next_namesake_ = nullptr;
    (name.Last ? name.Last->next_namesake_ : name.First) = &node;
    name.Last = &node;
}

void NameIndex::Unlink(Node& node) {
    NameEntry& name = *node.name_;
    (node.previous_namesake_ ? node.previous_namesake_->next_namesake_ : name.First) = node.next_namesake_;
    (node.next_namesake_ ? node.next_namesake_->previous_namesake_ : name.Last) = node.previous_namesake_;
}

Node* NameIndex::FindActive(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto found = entries_.find(path.substr(0, slash));
    if (found == entries_.end()) return nullptr;
    for (Node* node = found->second.First; node; node = node->next_namesake_) {
        // For "A/B/C" this tries each node named A and looks for "B/C" below it, until a match is
        // active and not private.
        Node* match = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1)).Get();
        if (match && match->IsActive() && !match->IsPrivate()) return match;
    }
    return nullptr;
}

}  // namespace zv
