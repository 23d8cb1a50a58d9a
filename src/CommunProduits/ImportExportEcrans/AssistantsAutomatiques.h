// The automatic export and import wizards for a planning base: each shown modally with the base's settings blocks,
// its services and its automatic-import history; their registration as the openers the main window's commands call.
// Main thread only.
#pragma once

namespace korvo {

class TBaseXiZK;

void AfficherAssistantExportAutomatique(TBaseXiZK& ABase);
void AfficherAssistantImportAutomatique(TBaseXiZK& ABase);
// Both wizards of the base become the openers of the automatic settings; null removes them.
void InscrireAssistantsAutomatiques(TBaseXiZK* ABase);

}  // namespace korvo
