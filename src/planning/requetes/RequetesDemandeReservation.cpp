#include "planning/requetes/RequetesDemandeReservation.h"

#include <algorithm>

#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

uint32_t TRequetesDemandeReservation::HistoriqueDeCours(uint32_t ADemande) const {
  TypeDemandeReservationHistoriqueCours cle;
  cle.NumeroDemande = ADemande;
  return XiDemandeReservationHistoriqueCours->IndexDemande->PremierNumeroDeCle(cle);
}

std::vector<uint32_t> TRequetesDemandeReservation::RelationsHistoriqueDeCours(uint32_t ADemande,
                                                                              TypeListeGenreRessource AMasque) const {
  std::vector<uint32_t> resultat;
  const uint32_t historique = HistoriqueDeCours(ADemande);
  if (historique == 0) return resultat;
  TypeRelationDemandeReservationHistoriqueCoursRessource cle;
  cle.NumeroDemandeReservationHistoriqueCours = historique;
  for (uint32_t n : XiRelationDemandeReservationHistoriqueCoursRessource->IndexHistorique->NumerosDeCle(cle).Items()) {
    const auto* relation = XiRelationDemandeReservationHistoriqueCoursRessource->Contenu(n);
    const TypeRessource* ressource = relation ? XiRessource->Contenu(relation->NumeroRessource) : nullptr;
    if (ressource && GenreDansMasque(ressource->Genre, AMasque)) resultat.push_back(n);
  }
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesDemandeReservation::SallesInitialesDeDemande(uint32_t ADemande) const {
  std::vector<uint32_t> salles;
  TypeRelationDemandeReservationSalleInitiale cle;
  cle.NumeroDemandeReservation = ADemande;
  for (uint32_t n : XiRelationDemandeReservationSalleInitiale->IndexDemande->NumerosDeCle(cle).Items())
    if (const auto* relation = XiRelationDemandeReservationSalleInitiale->Contenu(n))
      salles.push_back(relation->NumeroRessource);
  return EnEnsemble(salles);
}

int32_t TRequetesDemandeReservation::EtatDestinataire(const std::vector<TypeAdministre>& ADestinataires,
                                                      TypeEtatDemandeReservation AEtatDemande,
                                                      uint32_t AUtilisateur) const {
  TypeCopieUtilisateur copie;
  XiCopieUtilisateur->LireArticleExistant(AUtilisateur, copie);
  auto destinataire = [&](TypeGenreAdministre AGenre, uint32_t ANumero) {
    return ANumero != 0 && std::find(ADestinataires.begin(), ADestinataires.end(), TypeAdministre{AGenre, ANumero}) !=
                               ADestinataires.end();
  };
  const bool peutAgir = RequetesAdministreUtilisateur->EstAdministrateurServeurCourant(copie.NoOriginal) ||
                        destinataire(User, AUtilisateur) || destinataire(Grp, copie.NoCopieGroupe);
  return (peutAgir ? 0 : 1) + (AEtatDemande != tdrDemandeAttente ? 2 : 0);
}

bool TRequetesDemandeReservation::PeutAgirSurDemandes(TypeModeActionDemande AMode, std::span<const uint32_t> ADemandes,
                                                      int32_t& AFlags, uint32_t AUtilisateur,
                                                      uint32_t AProfesseur) const {
  AFlags = 0;
  for (uint32_t n : ADemandes) {
    const TypeDemandeReservation* demande = XiDemandeReservation->Contenu(n);
    if (!demande) continue;
    if (AMode == madDemandeur) {
      const uint32_t soi = demande->GenreDemandeur == ddrUtilisateur ? AUtilisateur : AProfesseur;
      if (demande->NumeroDemandeur != soi) AFlags |= 4;
      if (demande->EtatDemande != tdrDemandeAttente) AFlags |= 2;
    } else {
      AFlags = EtatDestinataire(
          XiRelationDemandeReservationDestinataire->DestinatairesDeDemande(n, GenresAdministre({Grp, User})),
          demande->EtatDemande, AUtilisateur);
    }
    if (AFlags == 0) return true;
  }
  return false;
}

TypeDomaine TRequetesDemandeReservation::DomaineDeCours(uint32_t ACours) const {
  const TypeCours* cours = XiCours->Contenu(ACours);
  if (!cours) return {};
  return EtatPlace(cours->Etat) ? cours->DomaineCours : cours->DomainePotentiel;
}

TypeDomaine TRequetesDemandeReservation::DomaineServi(uint32_t ADemande) const {
  TypeDomaine servi;
  TypeRelationDemandeReservationRelationCours cle;
  cle.NumeroDemandeReservation = ADemande;
  for (uint32_t n : XiRelationDemandeReservationRelationCours->IndexDemandeRelation->NumerosDeCle(cle, 1).Items()) {
    const auto* reponse = XiRelationDemandeReservationRelationCours->Contenu(n);
    const TypeRelationCours* relation = reponse ? XiRelationCours->Contenu(reponse->NumeroRelationCours) : nullptr;
    if (relation) servi.AjouterDomaine(DomaineDeCours(relation->NumeroCours) * relation->DomaineRelation);
  }
  return servi;
}

TypeDomaine TRequetesDemandeReservation::DomaineNonServi(uint32_t ADemande) const {
  const TypeDemandeReservation* demande = XiDemandeReservation->Contenu(ADemande);
  if (!demande || demande->NumeroCours == 0) return {};
  return DomaineDeCours(demande->NumeroCours) * demande->DomaineDemande - DomaineServi(ADemande);
}

TypeDomaine TRequetesDemandeReservation::DomaineRestantADonner(const TypeDomaine& ADomaine, uint32_t ADemande) const {
  return (ADomaine - ParametresTemps->GetDomaineVerrouillage()) * DomaineNonServi(ADemande);
}

TypeResultatChangementEtatDemandes TRequetesDemandeReservation::ControlerChangementEtat(
    std::span<const uint32_t> ADemandes, bool AForcer, TypeEtatDemandeReservation AEtatCible) const {
  TypeResultatChangementEtatDemandes resultats;
  for (uint32_t n : ADemandes) {
    const TypeDemandeReservation* demande = XiDemandeReservation->Contenu(n);
    if (!demande) continue;
    TypeRelationDemandeReservationRelationCours cle;
    cle.NumeroDemandeReservation = n;
    const bool avecReponse =
        XiRelationDemandeReservationRelationCours->IndexDemandeRelation->PremierNumeroDeCle(cle, 1) != 0;
    if (!AForcer && AEtatCible == tdrDemandeAnnulee && avecReponse)
      resultats.push_back(ece_ErreurAnnulation_SallePresenteReponse);
    if (AEtatCible != tdrDemandeValidee) continue;
    if (const TypeCours* cours = XiCours->Contenu(demande->NumeroCours)) {
      if (cours->ParenteCours != CoursPere) {
        if (cours->Place == ParametresTemps->GetPlacesParSemaine())
          resultats.push_back(ece_ErreurValidation_CoursNonPlacer);
      } else {
        for (uint32_t f : RequetesCours->ListeCoursFils(demande->NumeroCours)) {
          const TypeCours* fils = XiCours->Contenu(f);
          if (fils && (fils->Etat == EnEchec || fils->Etat == APoser || fils->Etat == NonPlacable) &&
              !fils->DomainePotentiel.EstDisjoint(demande->DomaineDemande))
            resultats.push_back(ece_ErreurValidation_CoursNonPlacer);
        }
      }
    }
    if (!avecReponse) resultats.push_back(ece_ErreurValidation_AucuneSalle);
  }
  return resultats;
}

}  // namespace korvo
