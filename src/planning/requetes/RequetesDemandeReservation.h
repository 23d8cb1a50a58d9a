// TRequetesDemandeReservation: the query object of booking requests and their histories: rooms asked for, weeks
// served and still to give, who may act on a request and what prevents a change of its state; it holds the
// references below (set once, not owned).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/Type_DemandeReservation.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/BaseXi.h"

namespace korvo {

// The obstacles to a change of state of booking requests.
enum TypeResultatChangementEtatDemande : uint8_t {
  ece_ErreurAnnulation_SallePresenteReponse,  // a request to cancel already has rooms given in answer
  ece_ErreurValidation_CoursNonPlacer,        // the course of a request to validate is not placed
  ece_ErreurValidation_AucuneSalle            // a request to validate has no room given in answer
};
using TypeResultatChangementEtatDemandes = std::vector<TypeResultatChangementEtatDemande>;

// How a user acts on requests: as their requester or as one of their recipients.
enum TypeModeActionDemande : uint8_t { madDemandeur, madDestinataire };

class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesCours;
class TRequetesParametresTemps;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiRelationCours;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRelationDemandeReservationSousFamille;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesDemandeReservation : public TRequetesXi {
  KORVO_CLASSE(TRequetesDemandeReservation, TRequetesXi)
 public:
  TRequetesDemandeReservation(
      TXiRessource* AXiRessource, TRequetesCours* ARequetesCours, TRequetesParametresTemps* ARequetesParametresTemps,
      TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur, TParametresTemps* AParametresTemps,
      TXiRelationDemandeReservationSousFamille* AXiRelationDemandeReservationSousFamille,
      TXiRelationCours* AXiRelationCours, TXiCours* AXiCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
      TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
      TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
      TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
      TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
      TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
      TXiDemandeReservation* AXiDemandeReservation)
      : XiRessource(AXiRessource),
        RequetesCours(ARequetesCours),
        RequetesParametresTemps(ARequetesParametresTemps),
        RequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
        ParametresTemps(AParametresTemps),
        XiRelationDemandeReservationSousFamille(AXiRelationDemandeReservationSousFamille),
        XiRelationCours(AXiRelationCours),
        XiCours(AXiCours),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiRelationDemandeReservationRelationCours(AXiRelationDemandeReservationRelationCours),
        XiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
        XiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
        XiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
        XiRelationDemandeReservationSalleInitiale(AXiRelationDemandeReservationSalleInitiale),
        XiDemandeReservation(AXiDemandeReservation) {}

  // The first course history of the request; 0 when none.
  uint32_t HistoriqueDeCours(uint32_t ADemande) const;
  // The resource relations of the request's course history whose resource's genre is in AMasque, ascending.
  std::vector<uint32_t> RelationsHistoriqueDeCours(uint32_t ADemande, TypeListeGenreRessource AMasque) const;
  // The rooms first asked for, ascending, each once.
  std::vector<uint32_t> SallesInitialesDeDemande(uint32_t ADemande) const;
  // What is left to the user copy on a request of those recipients in that state: 0 it may act; 1 neither an
  // administrator of the served data server, nor a recipient, nor in a recipient group; plus 2 when the request is
  // no longer waiting. EExceptionArticleInexistant for a missing copy.
  int32_t EtatDestinataire(const std::vector<TypeAdministre>& ADestinataires, TypeEtatDemandeReservation AEtatDemande,
                           uint32_t AUtilisateur) const;
  // Whether the user (copy AUtilisateur, teacher AProfesseur) may act on one of the requests, walked in order up to
  // the first success; AFlags: the reasons met (as requester: 4 another's request, 2 no longer waiting, kept from
  // one request to the next; as recipient: EtatDestinataire of the last request). Missing requests are skipped.
  bool PeutAgirSurDemandes(TypeModeActionDemande AMode, std::span<const uint32_t> ADemandes, int32_t& AFlags,
                           uint32_t AUtilisateur, uint32_t AProfesseur) const;
  bool PeutAgirSurDemandesSansRaison(TypeModeActionDemande AMode, std::span<const uint32_t> ADemandes,
                                     uint32_t AUtilisateur, uint32_t AProfesseur) const {
    int32_t flags = 0;
    return PeutAgirSurDemandes(AMode, ADemandes, flags, AUtilisateur, AProfesseur);
  }
  // The weeks the rooms given in answer serve: over the course relations given, their course's weeks within the
  // relation's.
  TypeDomaine DomaineServi(uint32_t ADemande) const;
  // The request's course's weeks asked for and not served; empty without a course.
  TypeDomaine DomaineNonServi(uint32_t ADemande) const;
  // The weeks of ADomaine, locked weeks left out, that are still to serve.
  TypeDomaine DomaineRestantADonner(const TypeDomaine& ADomaine, uint32_t ADemande) const;
  // The obstacles to moving the requests to AEtatCible, appended request by request (missing ones skipped).
  TypeResultatChangementEtatDemandes ControlerChangementEtat(std::span<const uint32_t> ADemandes, bool AForcer,
                                                             TypeEtatDemandeReservation AEtatCible) const;
  // The weeks of a course: its own when placed, its potential ones otherwise, none for a missing course.
  TypeDomaine DomaineDeCours(uint32_t ACours) const;

  TXiRessource* const XiRessource;
  TRequetesCours* const RequetesCours;
  TRequetesParametresTemps* const RequetesParametresTemps;
  TRequetesAdministreUtilisateur* const RequetesAdministreUtilisateur;
  TParametresTemps* const ParametresTemps;
  TXiRelationDemandeReservationSousFamille* const XiRelationDemandeReservationSousFamille;
  TXiRelationCours* const XiRelationCours;
  TXiCours* const XiCours;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiRelationDemandeReservationRelationCours* const XiRelationDemandeReservationRelationCours;
  TXiRelationDemandeReservationHistoriqueCoursRessource* const XiRelationDemandeReservationHistoriqueCoursRessource;
  TXiDemandeReservationHistoriqueCours* const XiDemandeReservationHistoriqueCours;
  TXiRelationDemandeReservationDestinataire* const XiRelationDemandeReservationDestinataire;
  TXiRelationDemandeReservationSalleInitiale* const XiRelationDemandeReservationSalleInitiale;
  TXiDemandeReservation* const XiDemandeReservation;
};

}  // namespace korvo
