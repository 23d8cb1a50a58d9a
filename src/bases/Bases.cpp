#include "bases/Bases.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ChargementBase.h"
#include "bases/CommandeModification.h"
#include "bases/CommandeModificationArticle.h"
#include "bases/CommandeModificationParametreBase.h"
#include "bases/CommandeNotification.h"
#include "bases/ExceptionsNetBase.h"
#include "bases/NotificationsReseau.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "tables/Tables.h"

namespace korvo {

// Each unit's initialisation runs once, whichever asks first.
void InitialiserBases() {
  UneSeuleFois([] {
    InitialiserTables();
    InitialiserExceptionsNetBase();
    InitialiserCommandeModification();
    InitialiserSerialisateurNumeroArticle();
    InitialiserCommandeModificationArticle();
    InitialiserCommandeModificationParametreBase();
    InitialiserCommandeNotification();
    InitialiserNotificationsReseau();
    InitialiserChargementBase();
  });
}

}  // namespace korvo
