#include "bases/Bases.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ChargementBase.h"
#include "bases/CommandeModificationArticle.h"
#include "bases/NotificationsReseau.h"
#include "bases/RapportVerification.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "bases/moteur/MoteurBases.h"

namespace korvo {

// Each unit's initialisation runs once, whichever asks first.
void InitialiserBases() {
  UneSeuleFois([] {
    InitialiserMoteurBases();
    InitialiserSerialisateurNumeroArticle();
    InitialiserCommandeModificationArticle();
    InitialiserNotificationsReseau();
    InitialiserChargementBase();
    InitialiserRapportVerification();
  });
}

}  // namespace korvo
