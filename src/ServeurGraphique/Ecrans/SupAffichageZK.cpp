#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

namespace korvo {

void TAffichageZK::DefinirClasseControle(TAffichageZK* AAffichage, TypeClasseFrame AClasse) {
  if (!AAffichage) return;
  AAffichage->FClasseControle = AClasse;
  AAffichage->FClasseReference = AClasse;
}

TKvSkinFrame* CreerControleAffichage(TObjetAffichage* AAffichage, QWidget* AOwner) {
  auto* affichage = dynamic_cast<TAffichageZK*>(AAffichage);
  return affichage ? CreerFrame(affichage->ClasseControle(), AOwner) : nullptr;
}

}  // namespace korvo
