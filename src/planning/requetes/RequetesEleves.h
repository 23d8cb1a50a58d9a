// TRequetesEleves: who belongs to which class, part or group and when (stays bounded by entry and exit dates, 0 for
// no bound), the students two resources have in common, and students' credentials.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/requetes/RequetesCommun.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/SupJour.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesClasses;
class TRequetesRessources;
class TSejoursParRessource;
class TXiAuthentifiant;
class TXiEleve;
class TXiRelationRessourceEleve;
class TXiRessource;
struct TypeRelationRessourceEleve;

// Main thread only, as the base that owns it. Sets come out ascending without repeats. A Date of 0 means at any
// date; dates are taken without their time of day.
class TRequetesEleves : public TRequetesXi {
  KORVO_CLASSE(TRequetesEleves, TRequetesXi)
 public:
  TRequetesEleves(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps, TRequetesClasses* ARequetesClasses,
                  TRequetesRessources* ARequetesRessources, TXiAuthentifiant* AXiAuthentifiant,
                  TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiRessource* AXiRessource);

  // ---- Resources of a student (existing ones, in them at ADate unless it is 0) ----
  std::vector<uint32_t> ClassesDeEleve(uint32_t AEleve, TDateTime ADate) const;
  std::vector<uint32_t> TDsDeEleve(uint32_t AEleve, TDateTime ADate) const;
  std::vector<uint32_t> OptionsDeEleve(uint32_t AEleve, TDateTime ADate) const;
  // The groups that contain one of the student's classes, TDs or options.
  std::vector<uint32_t> GroupesDeEleve(uint32_t AEleve, TDateTime ADate) const;
  // The student's classes, TDs and options whose genre is in AMasque, and their groups when AMasque admits Groupe.
  std::vector<uint32_t> RessourcesDeEleve(uint32_t AEleve, TypeListeGenreRessource AMasque, TDateTime ADate) const;
  std::vector<uint32_t> RessourcesDEleve(uint32_t AEleve, TypeListeGenreRessource AMasque, TDateTime ADate) const {
    return RessourcesDeEleve(AEleve, AMasque, ADate);
  }
  // The smallest-numbered class, else TD, else option of the student, at any date; 0 when none.
  uint32_t ClassePrincipaleDeEleve(uint32_t AEleve) const;
  uint32_t PremiereClasseDEleve(uint32_t AEleve) const { return ClassePrincipaleDeEleve(AEleve); }

  // ---- Students of a resource (through its components for a group) ----
  bool EleveDansRessourceALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const;
  std::vector<uint32_t> ElevesDeRessourceALaDate(uint32_t ARessource, TDateTime ADate) const;
  // Whether the weeks of one of the student's stays in the resource meet ADomaine.
  bool EleveDansRessourceSurDomaine(uint32_t AEleve, uint32_t ARessource, const TypeDomaine& ADomaine) const;
  // With AAvecEmail, only students with an e-mail address.
  std::vector<uint32_t> ElevesDeRessourceSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                    bool AAvecEmail) const;
  // Whether a stay meeting ADomaine overlaps the span from the day of grid column AColonneDebut in the first week
  // of (its weeks and ADomaine) to the day of column AColonneFin in the last.
  bool EleveDansRessourceEntreJours(uint32_t AEleve, uint32_t ARessource, int32_t AColonneFin, int32_t AColonneDebut,
                                    const TypeDomaine& ADomaine) const;
  // The weeks of all the student's stays in the resource (their union: one who leaves and comes back attends in
  // both stays); empty when none.
  TypeDomaine DomainePresenceEleve(uint32_t AEleve, uint32_t ARessource) const;
  bool EleveAvecEmail(uint32_t AEleve) const;
  // The weeks of a stay: the whole year without dates, else the weeks from entry to exit within the year.
  TypeDomaine DomaineDeDates(TDateTime ADateEntree, TDateTime ADateSortie) const;

  // ---- Students in common (stays that overlap, bounds included) ----
  bool ExisteEleveEnCommun(uint32_t ARessourceA, uint32_t ARessourceB, uint32_t AEleveExclu) const;
  std::vector<uint32_t> ElevesEnCommun(uint32_t ARessourceA, uint32_t ARessourceB) const;
  std::vector<uint32_t> ElevesEnCommunSurDomaine(uint32_t ARessourceA, uint32_t ARessourceB,
                                                 const TypeDomaine& ADomaine) const;
  // False when A or B is an option; else whether a student of A on (AJourA, week ASemaineA) is in B on (AJourB,
  // week ASemaineB).
  bool ElevesEnCommunAuxDates(uint32_t ARessourceA, TypeJourZK AJourA, int32_t ASemaineA, uint32_t ARessourceB,
                              TypeJourZK AJourB, int32_t ASemaineB) const;
  // The date intervals in which the student, or some student other than AEleveExclu, is in both resources; an
  // interval that overlaps one already listed widens it, else it is appended.
  TIntervalDatetimeDynArray GetIntervallesDatePresenceEnCommunDeLEtudiant(uint32_t AEleve, uint32_t ARessourceA,
                                                                          uint32_t ARessourceB) const;
  TIntervalDatetimeDynArray GetIntervallesDatePresenceEnCommunDesEtudiants(uint32_t ARessourceA, uint32_t ARessourceB,
                                                                           uint32_t AEleveExclu) const;
  // The days the student is in the group's components, as runs of whole days.
  TIntervalDatetimeDynArray IntervallesPresenceDansGroupe(uint32_t AEleve, uint32_t AGroupe) const;
  // Merges a common interval into the list (the rule of the two queries above).
  static void FusionnerIntervalle(TIntervalDatetimeDynArray& AListe, const TypeIntervalDateTime& AIntervalle);

  // ---- Credentials ----
  uint32_t ChercherAuthentifiants(uint32_t AEleve) const;
  uint32_t ChercherAuthentifiantCAS(uint32_t AEleve) const;
  // The clear password of the student's GAut_Net credential, empty when none. For in-process callers only (letters,
  // prints): never hand it to a remote service or a journal.
  std::string MotDePasseEleve(uint32_t AEleve) const;
  uint32_t EleveDeLoginNet(std::string_view ALogin) const;
  uint32_t EleveDeLoginCAS(std::string_view ALogin) const;
  uint32_t EleveDIdentifiant(std::string_view AIdentifiant) const;

  TXiEleve* const XiEleve;
  TParametresTemps* const ParametresTemps;
  TRequetesClasses* const RequetesClasses;
  TRequetesRessources* const RequetesRessources;
  TXiAuthentifiant* const XiAuthentifiant;
  TXiRelationRessourceEleve* const XiRelationRessourceEleve;
  TXiRessource* const XiRessource;

 private:
  // The resource itself, or the components of a group.
  std::vector<uint32_t> RessourcesPortantEleves(uint32_t ARessource) const;
  std::vector<const TypeRelationRessourceEleve*> RelationsEleveRessource(uint32_t AEleve, uint32_t ARessource) const;
  std::vector<const TypeRelationRessourceEleve*> RelationsDeRessource(uint32_t ARessource) const;
  TypeDomaine DomaineDeRelation(const TypeRelationRessourceEleve& ARelation) const;
  std::vector<uint32_t> RessourcesDeGenres(uint32_t AEleve, TypeListeGenreRessource AMasque, TDateTime ADate) const;
  uint32_t AuthentifiantDe(uint32_t AEleve, bool ACAS) const;
  uint32_t EleveDeLogin(std::string_view ALogin, bool ACAS) const;
  TypeIntervalDateTime IntervalleCommun(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) const;

  // Each resource's stays by student, kept by the relation table as a hook (the table owns it).
  TSejoursParRessource* FSejours = nullptr;
};

// Whether two stays overlap, bounds included (a date of 0 is no bound).
bool SejoursSeChevauchent(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B);
bool SejoursSeChevauchent(TDateTime AEntreeA, TDateTime ASortieA, TDateTime AEntreeB, TDateTime ASortieB);

}  // namespace korvo
