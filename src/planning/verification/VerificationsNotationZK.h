// The checks of the grading tables: the dates of the grading periods and of the resources' own dates for them, the
// closing flags, one calendar per resource, the modules that attach a resource's grading services, and the order and
// attachment of the services within the modules (a table check). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/verification/VerificationArticleZK.h"

namespace korvo {

KORVO_RS(VerificationsNotationZK, DebutApresFin, "Date de début postérieur à la date de fin");
KORVO_RS(VerificationsNotationZK, DatesPeriode, "Dates incompatibles avec les dates des autres périodes du calendrier");
KORVO_RS(VerificationsNotationZK, DatesRessource,
         "Dates personnalisées incompatibles avec les dates des autres périodes du calendrier");
KORVO_RS(VerificationsNotationZK, ACloturer, "Cette période devrait être cloturée");
KORVO_RS(VerificationsNotationZK, ClotureAuto,
         "Toute période avec date de fin après maintenant doit être cloturable automatiquement");
KORVO_RS(VerificationsNotationZK, UnCalendrier,
         "Une ressource ne peut être liée qu'à des périodes hors calendrier ou à des périodes d'un même calendrier");
KORVO_RS(VerificationsNotationZK, ModuleManquant, "Relation service module manquante");
KORVO_RS(VerificationsNotationZK, ModuleManquantPere, "Relation service module manquante sur père");
KORVO_RS(VerificationsNotationZK, LigneAffectation, " - Service de notation %d pour la ressource %d\r\n");
KORVO_RS(VerificationsNotationZK, LigneOrdre, " - Module notation %d Service notation père %d\r\n");
KORVO_RS(VerificationsNotationZK, EnteteOrdre, "Classement des services de notation erroné, éléments manquants :\r\n");
KORVO_RS(VerificationsNotationZK, EnteteAffectation,
         "Affectation multiple des services de notation aux modules de notation :\r\n");
KORVO_RS(VerificationsNotationZK, CorrectionEchouee, "Correction échouée pour les éléments :\r\n");

// Today as the closing checks see it; by default the local clock. Tests replace it.
std::function<TDateTime()>& HorlogeVerificationNotation();

// Grading periods.
class TVerificateurDateDebutAvantDateFin : public TVerificationArticleZKCorrectionModification {
  KORVO_CLASSE(TVerificateurDateDebutAvantDateFin, TVerificationArticleZKCorrectionModification)
 public:
  [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;
  void CorrigerArticle(void* article) override;
};

namespace periodenotation {
// The period's dates against the other periods of its calendar: its start moved after each overlapping period that
// starts no later, its end before each one that starts later; deleted when none overlapped or when the moved dates
// still fail (a period inside another).
class TVerificateurCoherencesDate : public TVerificationArticleZKCorrectionModificationAvecNumero {
  KORVO_CLASSE(TVerificateurCoherencesDate, TVerificationArticleZKCorrectionModificationAvecNumero)
 public:
  [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;
  bool CorrigerArticleNumero(void* article, uint32_t numero) override;
};
}  // namespace periodenotation

#define KORVO_CORRECTION_NOTATION(Nom)                                                                  \
  class Nom : public TVerificationArticleZKCorrectionModification {                                     \
    KORVO_CLASSE(Nom, TVerificationArticleZKCorrectionModification)                                     \
   public:                                                                                              \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override; \
    void CorrigerArticle(void* article) override;                                                       \
  };
// Resource-period relations.
namespace relationressourceperiodenotation {
KORVO_CORRECTION_NOTATION(TVerificateurCoherencesDate)
}  // namespace relationressourceperiodenotation
KORVO_CORRECTION_NOTATION(TVerificateurEstCloture)
KORVO_CORRECTION_NOTATION(TVerificateurEstClotureAuto)
KORVO_CORRECTION_NOTATION(TVerificateurAffectationCalendrier)
#undef KORVO_CORRECTION_NOTATION

// Resource-service relations: a class's, TD's or option's service (and its parent) attached by a module.
class TVerificateurModuleDeRessource : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificateurModuleDeRessource, TVerificationArticleZK)
 public:
  [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override;
};

// Service-module relations: each service in exactly one module of each resource, and the orders under one parent
// without gap. The test fills the lists the repair reads.
class TVerificateurOrdreServiceNotation : public TVerificationTable {
  KORVO_CLASSE(TVerificateurOrdreServiceNotation, TVerificationTable)
 public:
  [[nodiscard]] TRef<IErreur> Tester(TOptionsVerificationArticle* options) override;
  [[nodiscard]] TRef<IErreur> Corriger(TOptionsVerificationArticle* options) override;

  int32_t FNombreAffectationACorriger = 0;
  std::vector<uint32_t> FListeServices, FListeRessources, FListeNbrModules;
  int32_t FNombreOrdreACorriger = 0;
  std::vector<uint32_t> FListeModules, FListeServicesPeres;
};

}  // namespace korvo
