// The coherence checks of the courses, the resources and the availabilities of a planning base with their repairs:
// the run context (repair or detect, all or until the first cause), the recording of repair causes in the articles,
// the setters of a course's fields, the check of one course, the per-course check the course services ask for, and
// the whole-base check. Main thread only: the checks move the shared cursors of the tables they walk.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/Type_Cours.h"
#include "planning/services/ImplServiceZK_Cours.h"

namespace korvo {

class TBaseXiZK;
struct TypeCours;

KORVO_RS(SupTests, NomRecuperation, "##Récupération§§");

// The causes that can be recorded: the first 40.
inline constexpr TypeCausesReparation kCausesEnregistrables = (TypeCausesReparation{1} << 40) - 1;
// Causes that do not put a course in the report: what the check itself repairs without touching the place of the
// course on the grid (its weeks are kept, its place is kept). For a mobile course, the week count and the weeks that
// a mobile course recomputes at each placement are minor as well.
extern const TypeCausesReparation kCausesMineuresCours;
extern const TypeCausesReparation kCausesMineuresCoursMobile;

// The run context, process-wide.
struct TContexteTests {
  bool Corriger = false;  // repair, or only detect
  bool Tout = true;       // go on after the first cause
  TypeCausesReparation Causes = 0;
  bool AvecRapport = false;  // the courses with a cause that is not minor go to Rapport
  std::set<uint32_t> Rapport;
  bool EnCours = false;  // a check is running
};
TContexteTests& ContexteTests();

// Recording of a cause: for the course or resource given (written back at once, a refused write journalled), or for
// neither (only the run's set).
enum class TypeCibleCause : uint8_t { Aucune, Cours, Ressource };
void EnregistrerCauseReparation(TBaseXiZK& base, TypeCauseReparation cause,
                                TypeCibleCause cible = TypeCibleCause::Aucune, uint32_t numero = 0);

// The field setters of one course: a different value records the cause and, only under Corriger, is written.
class TReparationCours {
 public:
  TReparationCours(TBaseXiZK& base, uint32_t cours) : FBase(base), FCours(cours) {}
  void Parente(TypeParenteCours valeur);
  void Duree(int32_t valeur);
  void Etat(TypeEtatCours valeur);
  void Place(int32_t valeur);
  void DomaineCours(const TypeDomaine& valeur);
  void DomainePotentiel(const TypeDomaine& valeur);
  void NombreSemaines(int32_t valeur);
  void Fractionnement(TypeGenreFractionnement valeur);
  void Mobilite(bool valeur);
  void Compactabilite(TypeEnsembleCompactabilite valeur);
  void Protection(TypeProtectionAcces protection, uint32_t proprietaire);

 private:
  // The cause recorded, then under Corriger the change written.
  template <class F>
  void Changer(TypeCauseReparation cause, F&& changer);
  TBaseXiZK& FBase;
  uint32_t FCours;
};

// The checks of one course (the journal of course operations off meanwhile); a course kept as it is read
// (Persistance 1) is skipped.
void VerifierCoursCourant(TBaseXiZK& base, uint32_t cours);
// Detection only, without report: true when no cause is found; true for a missing course or while a check runs.
bool CoursEstCoherent(TBaseXiZK& base, uint32_t cours);
// The causes found on the course by a detection run (0 for a missing course or while a check runs).
TypeCausesReparation CausesDuCours(TBaseXiZK& base, uint32_t cours);
// The whole base with the context's Corriger and Tout: half-board parameters, availabilities, courses, resources.
void VerifierBaseComplete(TBaseXiZK& base);
// The availabilities of resources (ressources) or courses, walked by kind and owner: overlapping places found and,
// under Corriger, removed (a record wholly covered is deleted, one partly covered shortened or split). Answers
// whether an overlap was found.
bool VerifierDisponibilites(TBaseXiZK& base, bool ressources);

// The per-course check of the services, installed on each served base.
class TVerificationCoursTests : public TVerificationCours {
  KORVO_CLASSE(TVerificationCoursTests, TVerificationCours)
 public:
  explicit TVerificationCoursTests(TBaseXiZK& base) : FBase(base) {}
  TypeCausesReparation CausesCours(uint32_t cours) override { return CausesDuCours(FBase, cours); }

 private:
  TBaseXiZK& FBase;
};

}  // namespace korvo
