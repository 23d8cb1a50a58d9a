// The verification of the generated evaluation planning (2,000 courses): a report-only run of the planning base's
// verifier against one walk of the same tables looking every declared reference of each article up directly, and
// its referencing pass alone against the same walk; the two overlap checks over every course and relation against a
// sweep of each resource's placed courses sorted by place.
#include <benchmark/benchmark.h>

#include <memory>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableCP_Signature.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/VerificateursTablesZK.h"
#include "planning/verification/Verification.h"
#include "planning/verification/VerificationsCoursZK.h"
#include "platform/ThreadPrincipal.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

using namespace korvo;

struct TFixture {
  TFixture() {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    InitialiserVerification();
    InitialiserRequetesPlanning();
    Base = TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>());
    Base->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Base, TProfilPlanning::Evaluation());
    Verificateur = TRef<TVerificateurBaseZK>(Creer<TVerificateurBaseZK>(Base.get(), uint8_t{0}, false).release());
    // The overlap checks read the planning base in use.
    Maj->MettreAJour(0, static_cast<TBaseXi*>(Base.get()));
  }
  TRef<TMajGlobalesTablesXiZK> Maj{CreerRef<TMajGlobalesTablesXiZK>()};
  std::unique_ptr<TBaseXiZK> Base;
  TRef<TVerificateurBaseZK> Verificateur;
};

TFixture& Fixture() {
  static TFixture f;
  return f;
}

template <class T>
size_t ReferencesInvalides(TXiClientServeur<T>* table) {
  size_t n = 0;
  for (uint32_t numero : *table) n += table->ReferencementsInvalides(table->Contenu(numero)).size();
  return n;
}

// The reference: every article of the verified tables, its declared references looked up directly.
size_t Parcours(TBaseXiZK& base) {
  size_t n = 0;
#define KORVO_PARCOURS(Nom, Xi) \
  if (Xi* t = base.Table<Xi>()) n += ReferencesInvalides(t);
  KORVO_VERIFICATEURS_CP(KORVO_PARCOURS)
  KORVO_VERIFICATEURS_ZK(KORVO_PARCOURS)
#undef KORVO_PARCOURS
  return n;
}

void SujetVerificationBase(benchmark::State& state) {
  TFixture& f = Fixture();
  TRef<IOptionsVerificationRapports> options = CreerOptionsVerification(OV_Complete);
  for (auto _ : state) benchmark::DoNotOptimize(f.Verificateur->Verifier(options.get()));
}

void SujetReferencements(benchmark::State& state) {
  TFixture& f = Fixture();
  TRef<IOptionsVerificationRapports> options = CreerOptionsVerification(OV_Complete);
  for (auto _ : state) {
    TArticlesEnErreur enErreur;
    for (const auto& [nom, v] : f.Verificateur->VerificateursTables())
      benchmark::DoNotOptimize(v->VerifierReferencements(options.get(), &enErreur));
  }
}

void ReferenceParcours(benchmark::State& state) {
  TFixture& f = Fixture();
  for (auto _ : state) benchmark::DoNotOptimize(Parcours(*f.Base));
}

// Both overlap checks over every course and every course relation: the articles in error.
size_t Chevauchements(TBaseXiZK& base, TVerificateurChevauchementMethode1& parCours,
                      TVerificateurChevauchementMethode2& parRelation) {
  size_t n = 0;
  for (uint32_t c : *base.XiCours) n += parCours.Tester(c, nullptr) ? 1 : 0;
  for (uint32_t r : *base.XiRelationCours) n += parRelation.Tester(r, nullptr) ? 1 : 0;
  return n;
}

void SujetChevauchements(benchmark::State& state) {
  TFixture& f = Fixture();
  TVerificateurChevauchementMethode1 parCours;
  parCours.Init(f.Base.get(), CreerAccesArticles(f.Base->XiCours));
  TVerificateurChevauchementMethode2 parRelation;
  parRelation.Init(f.Base.get(), CreerAccesArticles(f.Base->XiRelationCours));
  size_t trouves = 0;
  for (auto _ : state) benchmark::DoNotOptimize(trouves = Chevauchements(*f.Base, parCours, parRelation));
  state.counters["trouves"] = static_cast<double>(trouves);
}

// The reference: per resource its placed courses' places and weeks sorted by first place, each compared with the
// earlier ones whose places still reach it.
size_t Balayage(TBaseXiZK& base) {
  struct Occupation {
    int32_t Debut, Fin;
    TypeDomaine Semaines;
  };
  std::map<uint32_t, std::vector<Occupation>> parRessource;
  for (uint32_t r : *base.XiRelationCours) {
    const TypeRelationCours& rel = *base.XiRelationCours->Contenu(r);
    if (!CoursEstPlace(base, rel.NumeroCours)) continue;
    const TypeCours& c = *base.XiCours->Contenu(rel.NumeroCours);
    parRessource[rel.NumeroRessource].push_back(
        {c.Place, c.Place + std::max(c.Duree, 1) - 1, c.DomaineCours * rel.DomaineRelation});
  }
  size_t n = 0;
  for (auto& [ressource, occupations] : parRessource) {
    std::sort(occupations.begin(), occupations.end(),
              [](const Occupation& a, const Occupation& b) { return a.Debut < b.Debut; });
    for (size_t i = 0; i < occupations.size(); ++i)
      for (size_t j = i + 1; j < occupations.size() && occupations[j].Debut <= occupations[i].Fin; ++j)
        if (!occupations[i].Semaines.EstDisjoint(occupations[j].Semaines)) ++n;
  }
  return n;
}

void ReferenceChevauchements(benchmark::State& state) {
  TFixture& f = Fixture();
  size_t trouves = 0;
  for (auto _ : state) benchmark::DoNotOptimize(trouves = Balayage(*f.Base));
  state.counters["trouves"] = static_cast<double>(trouves);
}

void Repetitions(benchmark::internal::Benchmark* b) {
  b->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(SujetVerificationBase)->Name("Sujet/VerificationBase")->Apply(Repetitions);
BENCHMARK(ReferenceParcours)->Name("Reference/VerificationBase")->Apply(Repetitions);
BENCHMARK(SujetReferencements)->Name("Sujet/Referencements")->Apply(Repetitions);
BENCHMARK(ReferenceParcours)->Name("Reference/Referencements")->Apply(Repetitions);
BENCHMARK(SujetChevauchements)->Name("Sujet/Chevauchements")->Apply(Repetitions);
BENCHMARK(ReferenceChevauchements)->Name("Reference/Chevauchements")->Apply(Repetitions);

}  // namespace

BENCHMARK_MAIN();
