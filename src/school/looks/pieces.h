#pragma once

#include "engine/core/array.h"
#include "engine/scene/node.h"

namespace zv {

/// The entry of that number, or nothing. The numbers come from files and choices that players edit.
template <class T>
T Numbered(const Array<T>& list, int number) {
    return list.HasIndex(number) ? list[number] : T();
}

inline void Show(const Ref<Node>& piece, bool show = true) {
    if (piece) piece->SetActive(show);
}

inline void ShowAll(const Array<Ref<Node>>& pieces, bool show) {
    for (const Ref<Node>& piece : pieces) Show(piece, show);
}

}  // namespace zv
