/*
 * Converts a ZelvireScript to one of its base parts, and to and from the engine's object types,
 * here where the class is complete. Callers see just the declarations in zelvire_basics.h, so the
 * conversions they use must be instantiated in this file and are found by the linker.
 */
#include "engine/scene/node.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

template <class Part>
Part& Facet(ZelvireScript& zelvire) {
    return zelvire;
}
template <class Part>
const Part& Facet(const ZelvireScript& zelvire) {
    return zelvire;
}
// This form and the pointer forms dereference without a test, so the caller must hold a live,
// non-null script.
template <class Part>
Part& Facet(const Ref<ZelvireScript>& zelvire) {
    return *zelvire;
}
template <class Part>
Part& Facet(ZelvireScript* zelvire) {
    return *zelvire;
}
template <class Part>
const Part& Facet(const ZelvireScript* zelvire) {
    return *zelvire;
}

// Instantiates the five overloads for one base. A new facet needs its own line below, or code that
// calls Facet for it compiles but fails to link.
#define ZV_FACET(Part)                                      \
    template Part& Facet<Part>(ZelvireScript&);             \
    template const Part& Facet<Part>(const ZelvireScript&); \
    template Part& Facet<Part>(const Ref<ZelvireScript>&);  \
    template Part& Facet<Part>(ZelvireScript*);             \
    template const Part& Facet<Part>(const ZelvireScript*)

ZV_FACET(Behaviour);
ZV_FACET(ZelvireWardrobe);
ZV_FACET(ZelvireSchool);
ZV_FACET(ZelvireScreen);
ZV_FACET(ZelvireHandset);
ZV_FACET(ZelvireRig);
ZV_FACET(ZelvireHands);
ZV_FACET(ZelvireMotion);
ZV_FACET(ZelvireActions);
ZV_FACET(ZelvireState);
ZV_FACET(ZelvireEggs);
ZV_FACET(ZelvireEggLooks);
ZV_FACET(ZelvireAnims);
ZV_FACET(ZelvireMethods);

ZelvireScript* ClassLink<ZelvireScript>::FromObject(Object* object) {
    // A static_cast checks nothing at run time: the object must already be known to be a
    // ZelvireScript, or null.
    return static_cast<ZelvireScript*>(object);
}

const Object* ClassLink<ZelvireScript>::ToObject(const ZelvireScript* zelvire) {
    return zelvire;
}

ZelvireScript* ClassLink<ZelvireScript>::FromComponent(Component* component) {
    // Any other kind of component gives null here, whereas Cast below, working on a reference,
    // throws std::bad_cast.
    return dynamic_cast<ZelvireScript*>(component);
}

ZelvireScript& ClassLink<ZelvireScript>::Cast(Component& component) {
    return dynamic_cast<ZelvireScript&>(component);
}

ZelvireScript& AddZelvireScript(Node& node) {
    return node.Add<ZelvireScript>();
}

}  // namespace zv
