// The automatic iCalendar export's settings as its window edits them, without Qt: the options file of every kind
// (root "EXPORTICAL_ZK", one sub-tree per kind's key), read, changed and written whole beside its target and renamed
// over it; the schedule controls' state from and to the base's parameters of a kind, the enabling rule; and the
// parameters written through IServiceExportICAL. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class IServiceExportICAL;
class TOptionsCibleICALZK;

KORVO_RS(ReglagesExportICALAuto, EchecParametres,
         "Les paramètres de l'export automatique n'ont pas pu être enregistrés : %s");
KORVO_RS(ReglagesExportICALAuto, EchecEnregistrement, "Le fichier %s n'a pas pu être enregistré : %s");
KORVO_RS(ReglagesExportICALAuto, RepertoireRefuse,
         "Le répertoire %s est refusé : un chemin absolu sans \"..\" est attendu.");
KORVO_RS(ReglagesExportICALAuto, Categorie, "Export");
KORVO_RS(ReglagesExportICALAuto, Action, "Paramètres de l'export automatique au format iCal");

inline constexpr const char* kRacineReglagesExportICAL = "EXPORTICAL_ZK";
// The interval rows offered: "2 heures" (row 0) to "12 heures" (row 10).
inline constexpr int32_t kIntervallePremiereLigne = 2;
inline constexpr int32_t kIntervalleDerniereLigne = 12;

// The options key of a kind; a kind without a key of its own gives the teachers'.
std::string CleReglagesExportICALAuto(TypeGenreRessourceImp AGenre);
// The folder a chosen folder may be stored as: absolute, no "..", no control character (the rule the service and
// the export apply).
bool RepertoireExportICALAdmissible(const std::string& ARepertoire);

// The schedule controls: what is ticked and selected, and what the enabling rule makes enabled.
struct TEtatPlanificationICAL {
  bool Actif = false;
  std::string Repertoire;
  bool Fermeture = false;
  bool Enregistrement = false;
  bool HeureFixe = false;
  bool Intervalle = false;
  // -1: no row.
  int32_t LigneIntervalle = -1;
  bool AvecUID = false;
  bool AvecCleUnique = false;

  bool FrequencesActives = false;
  bool NomsActifs = false;
  bool HeureActive = false;
  bool IntervalleActif = false;
};

// The controls as the parameters set them (the rule not yet applied).
TEtatPlanificationICAL EtatDeParametres(const TParametresExportAutoICAL& AParametres);
// The enabling rule: the schedule and the name boxes with the export on, the hour with the fixed hour, the interval
// with the interval; the unique key ticked when neither name box is.
void AppliquerRegleActivation(TEtatPlanificationICAL& AEtat);
// After filling: the fixed hour when no timed schedule is ticked (AParametres then says so too); the unique key ticked
// when the export is off and neither name box is.
void CompleterApresRemplissage(TEtatPlanificationICAL& AEtat, TParametresExportAutoICAL& AParametres);
// The parameters from the controls: extension ".ics", the first schedule ticked (unchanged when none), the interval
// row + 2 (unchanged without a row), the hour given; the file name kept.
void CollecterParametres(const TEtatPlanificationICAL& AEtat, TDateTime AHeure, TParametresExportAutoICAL& AParametres);

// The service of the planning base in use (raises without a base or without the service).
using TFournisseurServiceExportICAL = std::function<TRef<IServiceExportICAL>()>;
TRef<IServiceExportICAL> ServiceExportICALEnCours();
// ModifierParametres of the service with the kind's parameters; the failure's message when reaching the service or
// the call raises, with a journal line; none otherwise.
std::optional<std::string> EcrireParametresExportICAL(const TFournisseurServiceExportICAL& AService,
                                                      TypeGenreRessourceImp AGenre,
                                                      const TParametresExportAutoICAL& AParametres);

// Of the planning base in use: the kind's parameters (the defaults without a base); whether it manages students; the
// options file beside its stored base (its folder made; empty without one); the kind's export run at once, forced.
TParametresExportAutoICAL ParametresExportICALEnCours(TypeGenreRessourceImp AGenre);
bool BaseEnCoursGereLesEleves();
std::string FichierReglagesExportICALEnCours();
void TesterExportICALAuto(TypeGenreRessourceImp AGenre, const std::string& AFichierReglages);

class TReglagesExportICALAuto {
 public:
  explicit TReglagesExportICALAuto(std::string AFichier = {}) : FFichier(std::move(AFichier)) {}

  const std::string& Fichier() const { return FFichier; }
  void SetFichier(std::string AFichier) { FFichier = std::move(AFichier); }
  TProprietes& Arbre() { return FArbre; }
  const TProprietes& Arbre() const { return FArbre; }

  // The file's tree under its root read into the tree; a missing or unreadable file or another root leaves it as it
  // is (false).
  bool Charger();
  // The key's sub-tree, created empty when absent.
  TProprietes& SousArbre(const std::string& ACle);
  // The key's options read; errors of the property layer are ignored (the options read until then stay).
  void LireOptions(const std::string& ACle, TOptionsCibleICALZK& AOptions);
  // The key's sub-tree emptied, then the options written into it.
  void EcrireOptions(const std::string& ACle, const TOptionsCibleICALZK& AOptions);
  // The document: version "1.0", "UTF-8", standalone, the whole tree under the root.
  std::string Xml() const;
  // The whole tree into the file (its folder made when missing), written beside it and renamed over it: a failure
  // raises Exception with the message shown to the user, the previous file whole.
  void Enregistrer() const;

 private:
  std::string FFichier;
  TProprietes FArbre;
};

}  // namespace korvo
