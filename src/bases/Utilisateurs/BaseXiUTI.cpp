#include "bases/Utilisateurs/BaseXiUTI.h"

namespace korvo {

TBaseXiUTI::TBaseXiUTI(int32_t rang, uint8_t genre) : TBaseXi("UTILISATEURS"), FRang(rang), FGenre(genre) {}

void TBaseXiUTI::CreerTables() {
  FGroupes = AjouterTable(korvo::Creer<TXiGroupeUtilisateurs>().release());
  FServeursDonnees = AjouterTable(korvo::Creer<TXiServeurDonnees>().release());
  FServeursSecondaires = AjouterTable(korvo::Creer<TXiServeurSecondaire>().release());
  FUtilisateurs = AjouterTable(korvo::Creer<TXiUtilisateur>().release());
  FAffectations = AjouterTable(korvo::Creer<TXiAffectationUtilisateur>().release());
  FServeursSecondaires->ServeursDonnees = FServeursDonnees;
  FAffectations->ServeursDonnees = FServeursDonnees;
  FAffectations->Groupes = FGroupes;
  FAffectations->Utilisateurs = FUtilisateurs;
}

uint32_t TBaseXiUTI::NumeroServeurDonneesCourant() {
  if (!FIdentifiantServeurCourant.empty()) return FServeursDonnees->NumeroDeGUID(FIdentifiantServeurCourant);
  return FServeursDonnees->EstMonoServeur() ? FServeursDonnees->NumeroServeurNonSupprimable() : 0;
}

}  // namespace korvo
