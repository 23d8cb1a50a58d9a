#include "bases/moteur/MoteurBases.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/moteur/CommandeModification.h"
#include "bases/moteur/CommandeModificationParametreBase.h"
#include "bases/moteur/CommandeNotification.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "tables/Tables.h"

namespace korvo {

// Each unit's initialisation runs once, whichever asks first.
void InitialiserMoteurBases() {
  UneSeuleFois([] {
    InitialiserTables();
    InitialiserExceptionsNetBase();
    InitialiserCommandeModification();
    InitialiserCommandeModificationParametreBase();
    InitialiserCommandeNotification();
  });
}

}  // namespace korvo
