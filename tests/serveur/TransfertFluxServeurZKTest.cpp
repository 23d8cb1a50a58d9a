// The data server's stream-transfer side: who may send a whole base to replace the served one.

#include "serveur/TransfertFluxServeurZK.h"

#include <gtest/gtest.h>

namespace korvo::tests {
namespace {

TEST(TransfertFluxServeurZK, SeulLeDetenteurDuModeExclusifEnModificationEnvoieUneBase) {
  using TEtat = TGestionEtatModeExclusifServeur::TypeEtatModeExclusif;
  struct TCas {
    const char* Quoi;
    bool ModeExclusif;
    TypeStatutConnection Statut;
    bool Admis;
  };
  for (const TCas& c : {TCas{"détenteur en modification", true, AutoriseModif, true},
                        TCas{"détenteur en modification restreinte", true, AutoriseModifRestreinte, false},
                        TCas{"détenteur en consultation", true, AutoriseConsult, false},
                        TCas{"non détenteur en modification", false, AutoriseModif, false},
                        TCas{"demande de modification", true, DemandeModif, false}}) {
    TEtat etat;
    etat.ModeExclusif = c.ModeExclusif;
    etat.Statut = c.Statut;
    EXPECT_EQ(PeutRemplacerBaseServie(&etat), c.Admis) << c.Quoi;
  }
  EXPECT_FALSE(PeutRemplacerBaseServie(nullptr));  // an unknown connection
}

}  // namespace
}  // namespace korvo::tests
