#include "bases/moteur/NetDonnee.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

KORVO_RS(NetDonnee, CommandeNonGeree, "La donnée %s ne sait pas appliquer de commande");

TRef<IResultat> TCustomNetDonnee::AppliquerCommande(TCommandeModification*) {
  return CreerErreur(Format(NetDonnee_RS_CommandeNonGeree, {FNom}));
}

}  // namespace korvo
