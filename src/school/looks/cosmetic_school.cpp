#include "engine/core/diagnostics.h"
#include "school/looks/cosmetic_script.h"

namespace zv {

bool CosmeticScript::IsIndoors() const {
    if (Student) Pending("StudentScript::Indoors");
    return false;
}

void CosmeticScript::DrawName(StudentJson&) {
    if (StudentManager) Pending("StudentManagerScript::FirstNames");
}

void CosmeticScript::AddLoveTarget() {
    if (LoveManager && Student) Pending("LoveManagerScript::Targets");
}

void CosmeticScript::ApplyGiantMode() {
    if (Student) Pending("StudentScript::AttackOnTitan");
}

}  // namespace zv
