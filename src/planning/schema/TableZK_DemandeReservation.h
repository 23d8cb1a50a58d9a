// TXiDemandeReservation: the requests for a room made by a teacher (a resource) or a user (a user copy) for a
// course, with their weeks, headcount, site and period, state, dates and the users who handled or passed them on.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_DemandeReservation.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeDemandeReservation {
  uint32_t Ident = 0;
  TypeDemandeurDemandeReservation GenreDemandeur = ddrProfesseur;
  uint32_t NumeroDemandeur = 0;  // in the table of GenreDemandeur
  TypeDomaine DomaineDemande;
  uint32_t Effectif = 0;
  uint32_t NumeroSite = 0;               // 0 = none
  uint32_t NumeroPeriodeCalendrier = 0;  // 0 = none
  TypeEtatLorsDemande EtatLorsDemande = eld_Libre;
  TDateTime DateDemande;
  TypeEtatDemandeReservation EtatDemande = tdrDemandeAttente;
  TDateTime DateReponse;
  uint32_t TraiteePar = 0;   // user copy, 0 = none
  uint32_t NumeroCours = 0;  // 0 = none
  std::string CommentaireDemandeur;
  std::string MotifTransfert;
  uint32_t TransfererPar = 0;  // user copy, 0 = none
  friend bool operator==(const TypeDemandeReservation&, const TypeDemandeReservation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDemandeReservation, (),
                      (Ident, GenreDemandeur, NumeroDemandeur, DomaineDemande, Effectif, NumeroSite,
                       NumeroPeriodeCalendrier, EtatLorsDemande, DateDemande, EtatDemande, DateReponse, TraiteePar,
                       NumeroCours, CommentaireDemandeur, MotifTransfert, TransfererPar))

class TXiCopieUtilisateur;
class TXiCours;
class TXiPeriode;
class TXiRessource;
class TXiSite;

class TXiDemandeReservation_Base : public TXiClientServeur<TypeDemandeReservation> {
  KORVO_CLASSE(TXiDemandeReservation_Base, TXiClientServeur<TypeDemandeReservation>)
 public:
  // The requester's table comes from the base's genre map (resources or user copies).
  TXiDemandeReservation_Base(TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCours* AXiCours, TXiPeriode* AXiPeriode,
                             TXiRessource* AXiRessource, TXiSite* AXiSite);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiCours* XiCours = nullptr;
  TXiPeriode* XiPeriode = nullptr;
  TXiRessource* XiRessource = nullptr;
  TXiSite* XiSite = nullptr;
  TIndex* IndexDemandeur = nullptr;
  TIndex* IndexNumeroCours = nullptr;
  TIndex* IndexTraiteePar = nullptr;
  TIndex* IndexTransfererPar = nullptr;
  TIndex* IndexNumeroPeriodeCalendrier = nullptr;
  TIndex* IndexNumeroSite = nullptr;
};

class TXiDemandeReservation : public TXiDemandeReservation_Base {
  KORVO_CLASSE(TXiDemandeReservation, TXiDemandeReservation_Base)
 public:
  using TXiDemandeReservation_Base::TXiDemandeReservation_Base;
  ~TXiDemandeReservation() override;
  // Waiting, dated now.
  void InitialiserArticle(TypeDemandeReservation& article) override;
  std::vector<uint32_t> ChercherParDemandeur(TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur);
  std::vector<uint32_t> ChercherParTraiteePar(uint32_t ACopieUtilisateur);
  std::vector<uint32_t> ChercherParTransfererPar(uint32_t ACopieUtilisateur);
  std::vector<uint32_t> ChercherParNumeroCours(uint32_t ACours);
};

}  // namespace korvo
