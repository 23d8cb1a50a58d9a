#include "planning/schema/TableZK_DemandeReservation.h"

#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo {

TXiDemandeReservation_Base::TXiDemandeReservation_Base(TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCours* AXiCours,
                                                       TXiPeriode* AXiPeriode, TXiRessource* AXiRessource,
                                                       TXiSite* AXiSite)
    : XiCopieUtilisateur(AXiCopieUtilisateur),
      XiCours(AXiCours),
      XiPeriode(AXiPeriode),
      XiRessource(AXiRessource),
      XiSite(AXiSite) {}

TXiDemandeReservation::~TXiDemandeReservation() = default;

void TXiDemandeReservation_Base::ApresConstruction() {
  TXiClientServeur<TypeDemandeReservation>::ApresConstruction();
  IndexDemandeur = CreerIndex({"GenreDemandeur", "NumeroDemandeur"}, false);
  IndexNumeroCours = CreerIndex({"NumeroCours"}, false);
  IndexTraiteePar = CreerIndex({"TraiteePar"}, false);
  IndexTransfererPar = CreerIndex({"TransfererPar"}, false);
  IndexNumeroPeriodeCalendrier = CreerIndex({"NumeroPeriodeCalendrier"}, false);
  IndexNumeroSite = CreerIndex({"NumeroSite"}, false);
}

void TXiDemandeReservation_Base::DeclarerReferencements() {
  TXiClientServeur<TypeDemandeReservation>::DeclarerReferencements();
  DeclarerReference("TraiteePar", XiCopieUtilisateur, true);
  DeclarerReference("TransfererPar", XiCopieUtilisateur, true);
  DeclarerReference("NumeroCours", XiCours, true);
  DeclarerReference("NumeroPeriodeCalendrier", XiPeriode, true);
  DeclarerReference("NumeroSite", XiSite, true);
  DeclarerReferenceParGenre<TypeDemandeurDemandeReservation>("NumeroDemandeur", "GenreDemandeur", false);
}

void TXiDemandeReservation::InitialiserArticle(TypeDemandeReservation& article) {
  TXiDemandeReservation_Base::InitialiserArticle(article);
  article.EtatDemande = tdrDemandeAttente;
  article.DateDemande = Maintenant();
}

std::vector<uint32_t> TXiDemandeReservation::ChercherParDemandeur(TypeDemandeurDemandeReservation AGenre,
                                                                  uint32_t ADemandeur) {
  TypeDemandeReservation cle;
  cle.GenreDemandeur = AGenre;
  cle.NumeroDemandeur = ADemandeur;
  return IndexDemandeur->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiDemandeReservation::ChercherParTraiteePar(uint32_t ACopieUtilisateur) {
  TypeDemandeReservation cle;
  cle.TraiteePar = ACopieUtilisateur;
  return IndexTraiteePar->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiDemandeReservation::ChercherParTransfererPar(uint32_t ACopieUtilisateur) {
  TypeDemandeReservation cle;
  cle.TransfererPar = ACopieUtilisateur;
  return IndexTransfererPar->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiDemandeReservation::ChercherParNumeroCours(uint32_t ACours) {
  TypeDemandeReservation cle;
  cle.NumeroCours = ACours;
  return IndexNumeroCours->ChercherNumeros(cle).Items();
}

}  // namespace korvo
