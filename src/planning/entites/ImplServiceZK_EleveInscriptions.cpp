// The student's memberships of resources.
#include "planning/entites/ImplServiceZK_Eleve.h"

#include "planning/schema/BaseXiZK.h"

namespace korvo {

// ---- Not carried out yet ----

void TServiceEleve::InsererDansLaRessource(uint32_t, uint32_t, TDateTime, uint32_t&) {
  NonDisponible("InsererDansLaRessource");
}
TRef<IResultat> TServiceEleve::InsererTableauDansLaRessource(const TTableau&, uint32_t, TDateTime,
                                                             TypeOptionOperationTableau) {
  NonDisponible("InsererTableauDansLaRessource");
}
TRef<IResultat> TServiceEleve::InsererTableauDansTableauRessource(const TTableau&, const TTableau&, TDateTime,
                                                                  TypeOptionOperationTableau) {
  NonDisponible("InsererTableauDansTableauRessource");
}
void TServiceEleve::ModifierDateEntreeDansLaPromoEleve(uint32_t, TDateTime, bool) {
  NonDisponible("ModifierDateEntreeDansLaPromoEleve");
}
TRef<IResultat> TServiceEleve::ModifierDateEntreeDansTableauPromoEleve(const TTableau&, TDateTime, bool,
                                                                       TypeOptionOperationTableau) {
  NonDisponible("ModifierDateEntreeDansTableauPromoEleve");
}
void TServiceEleve::ModifierDateSortieDansLaPromoEleve(uint32_t, TDateTime, bool) {
  NonDisponible("ModifierDateSortieDansLaPromoEleve");
}
TRef<IResultat> TServiceEleve::ModifierDateSortieDansTableauPromoEleve(const TTableau&, TDateTime, bool,
                                                                       TypeOptionOperationTableau) {
  NonDisponible("ModifierDateSortieDansTableauPromoEleve");
}
void TServiceEleve::SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) {
  NonDisponible("SupprimerPromotionsAffecteesHorsDate");
}
TRef<IResultat> TServiceEleve::ModifierPromotionsTableau(const TTableau&, TDateTime, const TTableau&, const TTableau&,
                                                         const TTableau&, const TTableau&, bool,
                                                         TypeOptionOperationTableau) {
  NonDisponible("ModifierPromotionsTableau");
}
TRef<IResultat> TServiceEleve::TransfererTableauVersLaRessource(const TTableau&, uint32_t, uint32_t,
                                                                TypeOptionOperationTableau) {
  NonDisponible("TransfererTableauVersLaRessource");
}
TRef<IResultat> TServiceEleve::RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau) {
  NonDisponible("RetirerDeLaRessource");
}
TRef<IResultat> TServiceEleve::RetirerTableauDeLaRessource(const TTableau&, uint32_t, bool,
                                                           TypeOptionOperationTableau) {
  NonDisponible("RetirerTableauDeLaRessource");
}
TRef<IResultat> TServiceEleve::RetirerTableauDuTableauRessources(const TTableau&, const TTableau&, bool,
                                                                 TypeOptionOperationTableau) {
  NonDisponible("RetirerTableauDuTableauRessources");
}
TRef<IResultat> TServiceEleve::SupprimerTousDesRessourcesTableau(const TTableau&, TypeOptionOperationTableau) {
  NonDisponible("SupprimerTousDesRessourcesTableau");
}
TRef<IResultat> TServiceEleve::SupprimerToutesLesPromosDesEtudiantsTableau(const TTableau&, bool,
                                                                           TypeOptionOperationTableau) {
  NonDisponible("SupprimerToutesLesPromosDesEtudiantsTableau");
}
TRef<IResultat> TServiceEleve::SupprimerToutesLesNotesInutilesDesEtudiantsTableau(const TTableau&,
                                                                                  TypeOptionOperationTableau) {
  NonDisponible("SupprimerToutesLesNotesInutilesDesEtudiantsTableau");
}
TRef<IResultat> TServiceEleve::SupprimerTableauRelationsRessourceEleve(const TTableau&, bool,
                                                                       TypeOptionOperationTableau) {
  NonDisponible("SupprimerTableauRelationsRessourceEleve");
}

}  // namespace korvo
