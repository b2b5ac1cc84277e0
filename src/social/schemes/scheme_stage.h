#pragma once

namespace zv {

class SchemesScript;

/// Moves a scheme to a stage and redraws the tracked step on the game screen.
void SetSchemeStage(SchemesScript& schemes, int scheme, int stage);
/// The same, leaving a scheme that is over alone: once over, it stays over.
void AdvanceSchemeStage(SchemesScript& schemes, int scheme, int stage);

}  // namespace zv
