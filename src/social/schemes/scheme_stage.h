#pragma once

namespace zv {

class InventoryScript;
class PromptScript;
class SchemesScript;

/// The broker's schemes, by id.
enum SchemeID { kSecretScheme = 1, kRingScheme, kSmokeScheme, kSnoopScheme, kExamScheme, kKindWordsScheme };

/// Moves a scheme to a stage and redraws the tracked step on the game screen.
void SetSchemeStage(SchemesScript& schemes, int scheme, int stage);
/// The same, leaving a scheme that is over alone: once over, it stays over.
void AdvanceSchemeStage(SchemesScript& schemes, int scheme, int stage);

/// What she carries, through the protagonist who is using the prompt.
InventoryScript& InventoryOf(const PromptScript& prompt);
/// The shop that the props tell of a stage, through the same.
SchemesScript& SchemesOf(const PromptScript& prompt);

}  // namespace zv
