// Moving the school year of a generated planning one week earlier through the time-parameters service, with the entity
// services of a served base's local-service registry (Sujet/DecalageUneSemaine: every week datum shifted, what leaves
// the year deleted through its service, emptied courses deleted through the course service, parents recomputed and
// compacted, every course checked) against a plain pass shifting the same records' weeks and writing them back with no
// service, deletion or check (Reference/DecalageUneSemaine; the roll calls left out, whose shift could collide in
// their unique index without the deletions). Each round runs in a transaction rolled back at its end, on both sides.
// KORVO_BANC_COURS sets the planning's number of courses (2,000 by default).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "TransactionsEssai.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/services/ImplServiceZK_ParametresTemps.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Resultat.h"

namespace {

using namespace korvo;

int32_t NombreCoursPlanning() {
  const char* valeur = std::getenv("KORVO_BANC_COURS");
  const int32_t n = valeur ? std::atoi(valeur) : 0;
  return n > 0 ? n : 2000;
}

struct TBancDecalage {
  TBancDecalage() {
    InscrireDroitsUtilisateur();
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(*Xi, TProfilPlanning::Echelle(NombreCoursPlanning()));
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
  }
  ~TBancDecalage() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The same records' weeks shifted and written back, nothing deleted, nothing checked.
  void DecalageSimple(int32_t d) {
    TBaseXiZK& b = *Xi;
    const auto decaler = [d](const TypeDomaine& D) { return TServiceParametresTemps::DecalerDomaine(D, d); };
    for (uint32_t n : b.XiAbsenceEleve->Numeros()) {
      TypeAbsenceEleve a = *b.XiAbsenceEleve->Contenu(n);
      a.SemaineDebut = a.SemaineDebut > 1 ? a.SemaineDebut - 1 : 1;
      b.XiAbsenceEleve->ModifierArticle(n, a);
    }
    for (uint32_t n : b.XiPeriode->Numeros()) {
      TypePeriode p = *b.XiPeriode->Contenu(n);
      p.Domaine = decaler(p.Domaine);
      b.XiPeriode->ModifierArticle(n, p);
    }
    for (uint32_t n : b.XiCours->Numeros()) {
      TypeCours c = *b.XiCours->Contenu(n);
      c.DomaineCours = decaler(c.DomaineCours);
      c.DomainePotentiel = decaler(c.DomainePotentiel);
      b.XiCours->ModifierArticle(n, c);
    }
    for (uint32_t n : b.XiDisponibiliteRessource->Numeros()) {
      TypeDisponibiliteRessource r = *b.XiDisponibiliteRessource->Contenu(n);
      r.DomaineDisponibilite = decaler(r.DomaineDisponibilite);
      b.XiDisponibiliteRessource->ModifierArticle(n, r);
    }
    for (uint32_t n : b.XiRelationCours->Numeros()) {
      TypeRelationCours r = *b.XiRelationCours->Contenu(n);
      r.DomaineRelation = decaler(r.DomaineRelation);
      b.XiRelationCours->ModifierArticle(n, r);
    }
    for (uint32_t n : b.XiRessource->Numeros()) {
      TypeRessource r = *b.XiRessource->Contenu(n);
      r.DomaineModifie = decaler(r.DomaineModifie);
      b.XiRessource->ModifierArticle(n, r);
    }
    for (uint32_t n : b.XiDemandeReservation->Numeros()) {
      TypeDemandeReservation r = *b.XiDemandeReservation->Contenu(n);
      r.DomaineDemande = decaler(r.DomaineDemande);
      b.XiDemandeReservation->ModifierArticle(n, r);
    }
    for (uint32_t n : b.XiStatutProfesseur->Numeros()) {
      TypeStatutProfesseur s = *b.XiStatutProfesseur->Contenu(n);
      s.DomaineApplication = decaler(s.DomaineApplication);
      b.XiStatutProfesseur->ModifierArticle(n, s);
    }
    for (uint32_t n : b.XiQuotitesProfesseur->Numeros()) {
      TypeQuotitesProfesseur q = *b.XiQuotitesProfesseur->Contenu(n);
      const TypeFixedArrayOfValeurHebdomadaire avant = q.Quotites;
      q.Quotites.Vider();
      for (int32_t w = 1; w <= NombreSemainesAnnee; ++w)
        if (w - d >= 1 && w - d <= NombreSemainesAnnee) q.Quotites.AffecterValeur(w - d, avant.LireValeur(w));
      b.XiQuotitesProfesseur->ModifierArticle(n, q);
    }
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
};

std::unique_ptr<TBancDecalage>& BancCourant() {
  static std::unique_ptr<TBancDecalage> banc;
  return banc;
}
TBancDecalage& Banc() {
  if (!BancCourant()) BancCourant() = std::make_unique<TBancDecalage>();
  return *BancCourant();
}

void Sujet_DecalageUneSemaine(benchmark::State& state) {
  TBancDecalage& banc = Banc();
  const TDateTime premiere = banc.Xi->ParametresTemps->GetPremiereDate();
  TRef<IServiceParametresTemps> temps = banc.Services->GetService<IServiceParametresTemps>();
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    try {
      temps->ModifierPremiereDate(premiere + 7, 1, false, false);
    } catch (const EResultat& e) {
      t->Rollback();
      state.SkipWithError(TexteComplet(e.Resultat().get()).c_str());
      break;
    }
    t->Rollback();
  }
  state.counters["cours"] = static_cast<double>(banc.Xi->XiCours->Numeros().Items().size());
}

void Reference_DecalageUneSemaine(benchmark::State& state) {
  TBancDecalage& banc = Banc();
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.DecalageSimple(1);
    t->Rollback();
  }
}

BENCHMARK(Sujet_DecalageUneSemaine)->Name("Sujet/DecalageUneSemaine")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_DecalageUneSemaine)->Name("Reference/DecalageUneSemaine")->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's thread is the main thread of the planning base it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserRequetesPlanning();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BancCourant().reset();
  korvo::FinaliserFondation();
  return 0;
}
