#include "planning/schema/TableZK_RelationsDemandeReservation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

// ---- Recipients ----

TXiRelationDemandeReservationDestinataire_Base::TXiRelationDemandeReservationDestinataire_Base(
    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiDemandeReservation* AXiDemandeReservation)
    : XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiDemandeReservation(AXiDemandeReservation) {}

TXiRelationDemandeReservationDestinataire::~TXiRelationDemandeReservationDestinataire() = default;

void TXiRelationDemandeReservationDestinataire_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationDemandeReservationDestinataire>::ApresConstruction();
  IndexDemande = CreerIndex({"NumeroDemandeReservation"}, false);
  IndexDestinataireDemande = CreerIndex({"Destinataire", "NumeroDemandeReservation"}, true);
  IndexDestinataire = CreerIndex({"Destinataire"}, false);
  IndexGenreNumero = CreerIndex({"Destinataire.Genre", "Destinataire.NumeroAdministre"}, false);
}

void TXiRelationDemandeReservationDestinataire_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationDemandeReservationDestinataire>::DeclarerReferencements();
  DeclarerReference("NumeroDemandeReservation", XiDemandeReservation, false);
  DeclarerReferenceParGenre<TypeGenreAdministre>("Destinataire.NumeroAdministre", "Destinataire.Genre", false);
}

uint32_t TXiRelationDemandeReservationDestinataire::ChercherNumero(const TypeAdministre& ADestinataire,
                                                                   uint32_t ADemande) {
  TypeRelationDemandeReservationDestinataire cle;
  cle.Destinataire = ADestinataire;
  cle.NumeroDemandeReservation = ADemande;
  return IndexDestinataireDemande->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationDemandeReservationDestinataire::ChercherParDestinataire(TypeGenreAdministre AGenre,
                                                                                         uint32_t ANumero) {
  TypeRelationDemandeReservationDestinataire cle;
  cle.Destinataire = {AGenre, ANumero};
  return IndexGenreNumero->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationDemandeReservationDestinataire::ChercherParAdministre(
    const TypeAdministre& ADestinataire) {
  return NumerosParChamp(IndexDestinataire, &TypeRelationDemandeReservationDestinataire::Destinataire, ADestinataire);
}

std::vector<uint32_t> TXiRelationDemandeReservationDestinataire::NumerosDeDemande(uint32_t ADemande,
                                                                                  TypeGenresAdministre AGenres) {
  TypeEnsembleCardinal numeros;
  for (uint32_t n :
       NumerosParChamp(IndexDemande, &TypeRelationDemandeReservationDestinataire::NumeroDemandeReservation, ADemande))
    if ((AGenres >> Contenu(n)->Destinataire.Genre) & 1u) numeros.Add(n);
  return numeros.Items();
}

TypeTableauAdministre TXiRelationDemandeReservationDestinataire::DestinatairesDeDemande(uint32_t ADemande,
                                                                                        TypeGenresAdministre AGenres) {
  TypeTableauAdministre r;
  for (uint32_t n : NumerosDeDemande(ADemande, AGenres)) r.push_back(Contenu(n)->Destinataire);
  return r;
}

// ---- Course relations ----

TXiRelationDemandeReservationRelationCours_Base::TXiRelationDemandeReservationRelationCours_Base(
    TXiDemandeReservation* AXiDemandeReservation, TXiRelationCours* AXiRelationCours)
    : XiDemandeReservation(AXiDemandeReservation), XiRelationCours(AXiRelationCours) {}

TXiRelationDemandeReservationRelationCours::~TXiRelationDemandeReservationRelationCours() = default;

void TXiRelationDemandeReservationRelationCours_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationDemandeReservationRelationCours>::ApresConstruction();
  IndexDemandeRelation = CreerIndex({"NumeroDemandeReservation", "NumeroRelationCours"}, true);
  IndexRelation = CreerIndex({"NumeroRelationCours"}, false);
}

void TXiRelationDemandeReservationRelationCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationDemandeReservationRelationCours>::DeclarerReferencements();
  DeclarerReference("NumeroDemandeReservation", XiDemandeReservation, false);
  DeclarerReference("NumeroRelationCours", XiRelationCours, false);
}

std::vector<uint32_t> TXiRelationDemandeReservationRelationCours::ChercherParNumeroDemandeReservation(
    uint32_t ADemande) {
  return NumerosParChamp(IndexDemandeRelation, &TypeRelationDemandeReservationRelationCours::NumeroDemandeReservation,
                         ADemande);
}

std::vector<uint32_t> TXiRelationDemandeReservationRelationCours::ChercherParNumeroRelationCours(
    uint32_t ARelationCours) {
  return NumerosParChamp(IndexRelation, &TypeRelationDemandeReservationRelationCours::NumeroRelationCours,
                         ARelationCours);
}

std::vector<uint32_t> TXiRelationDemandeReservationRelationCours::EnsembleCoursDeDemande(uint32_t ADemande) {
  return EnsembleChamp(*this, ChercherParNumeroDemandeReservation(ADemande),
                       &TypeRelationDemandeReservationRelationCours::NumeroRelationCours);
}

// ---- Rooms asked for at the start ----

TXiRelationDemandeReservationSalleInitiale_Base::TXiRelationDemandeReservationSalleInitiale_Base(
    TXiDemandeReservation* AXiDemandeReservation, TXiRessource* AXiRessource)
    : XiDemandeReservation(AXiDemandeReservation), XiRessource(AXiRessource) {}

TXiRelationDemandeReservationSalleInitiale::~TXiRelationDemandeReservationSalleInitiale() = default;

void TXiRelationDemandeReservationSalleInitiale_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>::ApresConstruction();
  IndexDemande = CreerIndex({"NumeroDemandeReservation"}, false);
  IndexRessource = CreerIndex({"NumeroRessource"}, false);
}

void TXiRelationDemandeReservationSalleInitiale_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>::DeclarerReferencements();
  DeclarerReference("NumeroDemandeReservation", XiDemandeReservation, false);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

std::vector<uint32_t> TXiRelationDemandeReservationSalleInitiale::ChercherParNumeroDemandeReservation(
    uint32_t ADemande) {
  return NumerosParChamp(IndexDemande, &TypeRelationDemandeReservationSalleInitiale::NumeroDemandeReservation,
                         ADemande);
}

std::vector<uint32_t> TXiRelationDemandeReservationSalleInitiale::ChercherParNumeroRessource(uint32_t ARessource) {
  return NumerosParChamp(IndexRessource, &TypeRelationDemandeReservationSalleInitiale::NumeroRessource, ARessource);
}

// ---- Sub-families asked for ----

TXiRelationDemandeReservationSousFamille_Base::TXiRelationDemandeReservationSousFamille_Base(
    TXiDemandeReservation* AXiDemandeReservation, TXiSousFamille* AXiSousFamille)
    : XiDemandeReservation(AXiDemandeReservation), XiSousFamille(AXiSousFamille) {}

TXiRelationDemandeReservationSousFamille::~TXiRelationDemandeReservationSousFamille() = default;

void TXiRelationDemandeReservationSousFamille_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationDemandeReservationSousFamille>::ApresConstruction();
  IndexDemandeSousFamille = CreerIndex({"NumeroDemandeReservation", "NumeroSousFamille"}, true);
  IndexSousFamille = CreerIndex({"NumeroSousFamille"}, false);
}

void TXiRelationDemandeReservationSousFamille_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationDemandeReservationSousFamille>::DeclarerReferencements();
  DeclarerReference("NumeroDemandeReservation", XiDemandeReservation, false);
  DeclarerReference("NumeroSousFamille", XiSousFamille, false);
}

std::vector<uint32_t> TXiRelationDemandeReservationSousFamille::ChercherParNumeroDemandeReservation(uint32_t ADemande) {
  return NumerosParChamp(IndexDemandeSousFamille, &TypeRelationDemandeReservationSousFamille::NumeroDemandeReservation,
                         ADemande);
}

// ---- History of the requested course ----

TXiDemandeReservationHistoriqueCours_Base::TXiDemandeReservationHistoriqueCours_Base(
    TXiDemandeReservation* AXiDemandeReservation, TXiMatiere* AXiMatiere, TXiTypologieCours* AXiTypologieCours)
    : XiDemandeReservation(AXiDemandeReservation), XiMatiere(AXiMatiere), XiTypologieCours(AXiTypologieCours) {}

TXiDemandeReservationHistoriqueCours::~TXiDemandeReservationHistoriqueCours() = default;

void TXiDemandeReservationHistoriqueCours_Base::ApresConstruction() {
  TXiClientServeur<TypeDemandeReservationHistoriqueCours>::ApresConstruction();
  IndexDemande = CreerIndex({"NumeroDemande"}, false);
  IndexMatiere = CreerIndex({"NumeroMatiere"}, false);
  IndexTypologie = CreerIndex({"NumeroTypologie"}, false);
}

void TXiDemandeReservationHistoriqueCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeDemandeReservationHistoriqueCours>::DeclarerReferencements();
  DeclarerReference("NumeroDemande", XiDemandeReservation, false);
  DeclarerReference("NumeroMatiere", XiMatiere, true);
  DeclarerReference("NumeroTypologie", XiTypologieCours, true);
}

std::vector<uint32_t> TXiDemandeReservationHistoriqueCours::ChercherParNumeroTypologie(uint32_t ATypologie) {
  return NumerosParChamp(IndexTypologie, &TypeDemandeReservationHistoriqueCours::NumeroTypologie, ATypologie);
}

// ---- Resources of the requested course ----

TXiRelationDemandeReservationHistoriqueCoursRessource_Base::TXiRelationDemandeReservationHistoriqueCoursRessource_Base(
    TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours, TXiRessource* AXiRessource)
    : XiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours), XiRessource(AXiRessource) {}

TXiRelationDemandeReservationHistoriqueCoursRessource::~TXiRelationDemandeReservationHistoriqueCoursRessource() =
    default;

void TXiRelationDemandeReservationHistoriqueCoursRessource_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>::ApresConstruction();
  IndexHistorique = CreerIndex({"NumeroDemandeReservationHistoriqueCours"}, false);
  IndexRessource = CreerIndex({"NumeroRessource"}, false);
}

void TXiRelationDemandeReservationHistoriqueCoursRessource_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>::DeclarerReferencements();
  DeclarerReference("NumeroDemandeReservationHistoriqueCours", XiDemandeReservationHistoriqueCours, false);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

std::vector<uint32_t>
TXiRelationDemandeReservationHistoriqueCoursRessource::ChercherParNumeroDemandeReservationHistoriqueCours(
    uint32_t AHistorique) {
  return NumerosParChamp(
      IndexHistorique, &TypeRelationDemandeReservationHistoriqueCoursRessource::NumeroDemandeReservationHistoriqueCours,
      AHistorique);
}

}  // namespace korvo
