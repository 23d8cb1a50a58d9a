#include "bases/Utilisateurs/BaseXiUTI.h"

namespace korvo {

TBaseXiUTI::TBaseXiUTI(int32_t rang, uint8_t genre) : TBaseXi("UTILISATEURS"), FRang(rang), FGenre(genre) {}

void TBaseXiUTI::CreerTables() {
  FGroupes = AjouterTable(korvo::Creer<TXiGroupeUtilisateurs>());
  FServeursDonnees = AjouterTable(korvo::Creer<TXiServeurDonnees>());
  FServeursSecondaires = AjouterTable(korvo::Creer<TXiServeurSecondaire>());
  FUtilisateurs = AjouterTable(korvo::Creer<TXiUtilisateur>());
  FAffectations = AjouterTable(korvo::Creer<TXiAffectationUtilisateur>());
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
