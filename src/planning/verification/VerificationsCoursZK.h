// The checks of the course table and of the course-resource relations (states, weeks, parenthood, compaction,
// overlaps, room peaks, classes with their parts, groups with their members, parents' relations), the unplacing
// repair of the overlap checks and the report that lists the courses it took off the grid. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/RapportVerification.h"
#include "planning/verification/VerificationArticleZK.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(VerificationsCoursZK, RapportChevauchement, "Rapport_ChevauchementCours");
KORVO_RS(VerificationsCoursZK, TypologieIncorrecte, "NumeroTypologie incorrect");
KORVO_RS(VerificationsCoursZK, EtatIncorrect, "Etat du cours incorrect");
KORVO_RS(VerificationsCoursZK, DomainesIncorrects, "Domaines du cours incorrects");
KORVO_RS(VerificationsCoursZK, RespecterPauses, "Problème avec du RespecterPauses différent du père");
KORVO_RS(VerificationsCoursZK, CompactabiliteNonVide, "Cours Simple avec Compactabilité Non Vide");
KORVO_RS(VerificationsCoursZK, Superposition, "Problème de superposition cours n° %d");
KORVO_RS(VerificationsCoursZK, Recompacter, "Le cours n°%d doit être recompacté avec un des ses frères.");
KORVO_RS(VerificationsCoursZK, PicSalles,
         "Problème de pic d'occupation supérieur au nombre de salles pour le cours n° %d");
KORVO_RS(VerificationsCoursZK, ClasseEtPartie,
         "Problème présence simultanée d'une classe et d'un de ses TD dans le cours n° %d");
KORVO_RS(VerificationsCoursZK, ComposanteAbsente,
         "Dans le cours n°%d, on a le regroupement n°%d mais pas la composante n°%d");
KORVO_RS(VerificationsCoursZK, ComposanteMoinsPresente,
         "Dans le cours n°%d, le regroupement n°%d a un domaine de présence plus important que la composante n°%d");
KORVO_RS(VerificationsCoursZK, DomaineRelationPere,
         "Problème de domaine avec la relation cours n°%d sur le cours n°%d");

// The reports a run of the course checks fills: one list of course numbers, "Rapport_ChevauchementCours".
[[nodiscard]] std::vector<TRef<TRapportVerification>> CreerRapportsVerificationCours(TBaseXiZK& base);

// A course that is not a parent, imposed, always placed or placed.
bool CoursEstPlace(TBaseXiZK& base, uint32_t cours);

// The common part of the course and relation checks: the unplacing repair.
class TVerificationCoursZK : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificationCoursZK, TVerificationArticleZK)
 protected:
  // Takes the course off the grid through the course service (its refusal journalled, not raised) and lists the
  // course that results in the run's overlap report when the run has one.
  void Deplacer(uint32_t cours, TOptionsVerificationArticle* options);
};

#define KORVO_VERIFICATION_COURS(Nom)                                                                     \
  class Nom : public TVerificationCoursZK {                                                               \
    KORVO_CLASSE(Nom, TVerificationCoursZK)                                                               \
   public:                                                                                                \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;   \
    [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override; \
  };
// The record fixes: a copy fixed and written once, the article deleted when that did not cure it.
#define KORVO_FIX_COURS(Nom)                                                                            \
  class Nom : public TVerificationArticleZKCorrectionModification {                                     \
    KORVO_CLASSE(Nom, TVerificationArticleZKCorrectionModification)                                     \
   public:                                                                                              \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override; \
    void CorrigerArticle(void* article) override;                                                       \
  };
// The overlap checks look first at cheap necessary conditions (a candidate course related through the resources, at
// shared places, on shared weeks) and run the evaluation or the date intervals only for a candidate; the pre-filter
// off makes them run for every placed course, to compare.
// What the overlap checks' pre-filters read again for every course of a resource, kept while the base is unchanged.
struct TCacheChevauchements;

#define KORVO_VERIFICATION_CHEVAUCHEMENT(Nom)                                                             \
  class Nom : public TVerificationCoursZK {                                                               \
    KORVO_CLASSE(Nom, TVerificationCoursZK)                                                               \
   public:                                                                                                \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;   \
    [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override; \
    void SetPreFiltre(bool actif) { FPreFiltre = actif; }                                                 \
                                                                                                          \
   private:                                                                                               \
    bool FPreFiltre = true;                                                                               \
    std::shared_ptr<TCacheChevauchements> FCache;                                                         \
  };
// Courses, in their order of run.
KORVO_VERIFICATION_COURS(TVerificateurTypologieCours)
KORVO_FIX_COURS(TVerificateurEtatCours)
KORVO_FIX_COURS(TVerificateurDomainesCours)
KORVO_VERIFICATION_COURS(TVerificateurRespecterPausesCours)
KORVO_FIX_COURS(TVerificateurCompactabilite)
KORVO_VERIFICATION_CHEVAUCHEMENT(TVerificateurChevauchementMethode1)
KORVO_VERIFICATION_COURS(TVerificateurCompactage)
// Course-resource relations, in their order of run.
KORVO_VERIFICATION_CHEVAUCHEMENT(TVerificateurChevauchementMethode2)
KORVO_VERIFICATION_COURS(TVerificateurPicGroupeDeSalle)
KORVO_VERIFICATION_COURS(TVerificateurClasseEtSesPartiesDansMemeCours)
KORVO_VERIFICATION_COURS(TVerificateurGroupeEtComposantesDuCours)
KORVO_VERIFICATION_COURS(TVerificateurRelationCoursPere)
#undef KORVO_VERIFICATION_COURS
#undef KORVO_FIX_COURS
#undef KORVO_VERIFICATION_CHEVAUCHEMENT

}  // namespace korvo
