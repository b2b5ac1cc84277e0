#include "social/schemes/schemes_script.h"

#include "engine/core/diagnostics.h"

namespace zv {

void SchemesScript::UpdateSchemeList() {
    Pending("SchemesScript::UpdateSchemeList");
}
void SchemesScript::UpdateSchemeDaro() {
    Pending("SchemesScript::UpdateSchemeDaro");
}
void SchemesScript::UpdateShotCount() {
    Pending("SchemesScript::UpdateShotCount");
}
void SchemesScript::UpdateInstructions() {
    Pending("SchemesScript::UpdateInstructions");
}

}  // namespace zv
