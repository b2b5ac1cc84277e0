/*
 * Dims, once at the start, the menu rows whose looks EggLookReady() refuses; Covers needs an entry
 * for every key.
 */
#include "player/zelvire/egg_menu_script.h"

#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_methods.h"

namespace zv {
namespace {

constexpr float kAvailable = 0, kUnavailable = 0.75f;

}  // namespace

void EggMenuScript::Start() {
    for (int row = 0; row < Keys.Size(); ++row)
        Covers[row]->SetAlpha(Facet<ZelvireMethods>(Zelvire).EggLookReady(Keys[row]) ? kAvailable : kUnavailable);
}

}  // namespace zv
