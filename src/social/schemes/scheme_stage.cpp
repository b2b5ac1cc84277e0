#include "social/schemes/scheme_stage.h"

#include "social/schemes/schemes_script.h"
#include "state/globals/scheme_globals.h"

namespace zv {

void SetSchemeStage(SchemesScript& schemes, int scheme, int stage) {
    SchemeGlobals::SetSchemeStage(scheme, stage);
    schemes.UpdateInstructions();
}

void AdvanceSchemeStage(SchemesScript& schemes, int scheme, int stage) {
    if (SchemeGlobals::GetSchemeStage(scheme) == kSchemeOver) return;
    SetSchemeStage(schemes, scheme, stage);
}

}  // namespace zv
