// Moving the school year of a generated planning one week earlier through the time-parameters service
// (Sujet/DecalageUneSemaine: every week datum shifted, emptied courses deleted through the course service, parents
// recomputed and compacted, every course checked) against a plain pass shifting the same records' weeks and writing
// them back with no service, deletion or check (Reference/DecalageUneSemaine). Each round runs in a transaction
// rolled back at its end, on both sides. KORVO_BANC_COURS sets the planning's number of courses (2,000 by default).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "ServiceEleveEssai.h"
#include "TransactionsEssai.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_ParametresTemps.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ServicesVoisinsCours.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "platform/ThreadPrincipal.h"
#include "tables/ProxyServiceInvocable.h"

namespace {

using namespace korvo;

int32_t NombreCoursPlanning() {
  const char* valeur = std::getenv("KORVO_BANC_COURS");
  const int32_t n = valeur ? std::atoi(valeur) : 0;
  return n > 0 ? n : 2000;
}

// The entity services the shift calls, each writing its deletion straight into the base.
// The student service's two operations the year change calls; the others raise.
class TElevesBanc : public TObjetInterfacable, public tests::TServiceEleveEssaiBase {
  KORVO_INTERFACES(TObjetInterfacable, IServiceEleve)
 public:
  TElevesBanc() : TObjetInterfacable(false) {}
  TRef<IResultat> RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau) override {
    return nullptr;
  }
  void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override {}
};

// The public holidays: the year's trim does nothing; the other operations are not called when the year moves.
class TJoursFeriesBanc : public TObjetInterfacable, public virtual IServiceJourFerie {
  KORVO_INTERFACES(TObjetInterfacable, IServiceJourFerie)
 public:
  TJoursFeriesBanc() : TObjetInterfacable(false) {}
  void SupprimerHorsDates(TDateTime, TDateTime) override {}
  void Ajouter(TDateTime, TDateTime, uint32_t&) override { Imprevu(); }
  void Supprimer(uint32_t) override { Imprevu(); }
  void SupprimerPeriode(TDateTime, TDateTime) override { Imprevu(); }

 private:
  [[noreturn]] static void Imprevu() { throw Exception("IServiceJourFerie: not called when the year moves"); }
};

class TEntitesBanc : public TObjetInterfacable, public virtual IServiceAppel, public virtual IServiceAnnulationCours {
  KORVO_INTERFACES(TObjetInterfacable, IServiceAppel, IServiceAnnulationCours)
 public:
  explicit TEntitesBanc(TBaseXiZK& ABase) : TObjetInterfacable(false), B(ABase) {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AAppels, TypeOptionOperationTableau) override {
    for (uint32_t n : AAppels) B.XiAppel->Supprimer(n);
    return nullptr;
  }
  void Supprimer(uint32_t AAppel) override { B.XiAppel->Supprimer(AAppel); }
  void CreerSurModele(TypeAppel&, uint32_t&) override { throw Exception("IServiceAppel.CreerSurModele"); }
  void Creer(uint32_t, uint32_t, uint32_t&) override { throw Exception("IServiceAppel.Creer"); }
  void SupprimerLienCours(uint32_t A) override {
    TypeAnnulationCours a = *B.XiAnnulationCours->Contenu(A);
    a.NumeroCours = 0;
    B.XiAnnulationCours->ModifierArticle(A, a);
  }
  void Supprimer(uint32_t A, const TypeDomaine&) override { B.XiAnnulationCours->Supprimer(A); }
  void ModifierMotif(uint32_t, uint32_t) override {}
  void ModifierMotifTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& A, const TypeDomaine& D,
                                   TypeOptionOperationTableau) override {
    for (uint32_t n : A) Supprimer(n, D);
    return nullptr;
  }

 private:
  TBaseXiZK& B;
};

class TAbsencesBanc : public TObjetInterfacable, public virtual IServiceAbsenceEleve {
  KORVO_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)
 public:
  explicit TAbsencesBanc(TBaseXiZK& ABase) : TObjetInterfacable(false), B(ABase) {}
  void Supprimer(uint32_t A) override { B.XiAbsenceEleve->Supprimer(A); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& A, TypeOptionOperationTableau) override {
    for (uint32_t n : A) B.XiAbsenceEleve->Supprimer(n);
    return nullptr;
  }
  // Not called when the year moves.
  void AjouterPeriode(uint32_t, uint32_t, int32_t, uint32_t, int32_t, bool, uint32_t) override { Imprevu(); }
  void SupprimerPeriode(uint32_t, uint32_t, int32_t, uint32_t, int32_t) override { Imprevu(); }
  void ModifierReglement(uint32_t, bool) override { Imprevu(); }
  TRef<IResultat> ModifierReglementTableau(const std::vector<uint32_t>&, bool, TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierMotif(uint32_t, uint32_t) override { Imprevu(); }
  TRef<IResultat> ModifierMotifAbsenceTableau(const std::vector<uint32_t>&, uint32_t,
                                              TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierLettreTypeEleve(uint32_t, uint32_t) override { Imprevu(); }
  TRef<IResultat> ModifierLettreTypeEleveTableau(const std::vector<uint32_t>&, uint32_t,
                                                 TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierLettreTypeResponsable(uint32_t, uint32_t) override { Imprevu(); }
  TRef<IResultat> ModifierLettreTypeResponsableTableau(const std::vector<uint32_t>&, uint32_t,
                                                       TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierSMSTypeEleve(uint32_t, uint32_t) override { Imprevu(); }
  TRef<IResultat> ModifierSMSTypeEleveTableau(const std::vector<uint32_t>&, uint32_t,
                                              TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierSMSTypeResponsable(uint32_t, uint32_t) override { Imprevu(); }
  TRef<IResultat> ModifierSMSTypeResponsableTableau(const std::vector<uint32_t>&, uint32_t,
                                                    TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierCompteurLettresEnvoyees(uint32_t, int32_t) override { Imprevu(); }
  void ModifierCompteurSMSEnvoyes(uint32_t, int32_t) override { Imprevu(); }

 private:
  [[noreturn]] static void Imprevu() { throw Exception("IServiceAbsenceEleve: not called when the year moves"); }
  TBaseXiZK& B;
};

class TDevoirsBanc : public TObjetInterfacable, public virtual IServiceDevoir, public virtual IServiceAppreciation {
  KORVO_INTERFACES(TObjetInterfacable, IServiceDevoir, IServiceAppreciation)
 public:
  explicit TDevoirsBanc(TBaseXiZK& ABase) : TObjetInterfacable(false), B(ABase) {}
  void Supprimer(uint32_t A, bool) override { B.XiDevoir->Supprimer(A); }
  void Creer(uint32_t, TypeGenreAppreciation, uint32_t, const std::string&, uint32_t&) override {
    throw Exception("IServiceAppreciation.Creer");
  }
  void ModifierIntitule(uint32_t, const std::string&) override {
    throw Exception("IServiceAppreciation.ModifierIntitule");
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    throw Exception("IServiceAppreciation.SupprimerTableau");
  }
  // The rest of the assignments' service: not called when the year moves.
  void CreerSimple(uint32_t, TDateTime, uint16_t, bool, bool, bool, const std::string&, uint16_t, bool, TDateTime,
                   uint32_t&) override {
    Imprevu();
  }
  void ModifierService(uint32_t, uint32_t) override { Imprevu(); }
  void ModifierServiceSansVerification(uint32_t, uint32_t) override { Imprevu(); }
  TRef<IResultat> ModifierServiceTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierDate(uint32_t, TDateTime) override { Imprevu(); }
  TRef<IResultat> ModifierDateTableau(const std::vector<uint32_t>&, TDateTime, TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierDatePublication(uint32_t, TDateTime) override { Imprevu(); }
  TRef<IResultat> ModifierDatePublicationTableau(const std::vector<uint32_t>&, TDateTime,
                                                 TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierDateDevoirEtDatePublication(uint32_t, TDateTime, TDateTime) override { Imprevu(); }
  void ModifierCoefficient(uint32_t, uint16_t) override { Imprevu(); }
  TRef<IResultat> ModifierCoefficientTableau(const std::vector<uint32_t>&, uint16_t,
                                             TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierCommentaire(uint32_t, const std::string&) override { Imprevu(); }
  void ModifierBareme(uint32_t, uint16_t) override { Imprevu(); }
  void ModifierRamenerSur20(uint32_t, bool) override { Imprevu(); }
  void ModifierFacultatif(uint32_t, bool, bool) override { Imprevu(); }
  TRef<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>&, bool, bool,
                                            TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierVerrouillage(uint32_t, bool) override { Imprevu(); }
  TRef<IResultat> ModifierVerrouillageTableau(const std::vector<uint32_t>&, bool, TypeOptionOperationTableau) override {
    Imprevu();
  }
  void ModifierPeriode(uint32_t, uint32_t, const std::vector<uint32_t>&) override { Imprevu(); }
  void AjouterPeriode(uint32_t, uint32_t, uint32_t) override { Imprevu(); }
  void EnleverPeriode(uint32_t, uint32_t, uint32_t) override { Imprevu(); }
  void ModifierParametrage(uint32_t, TDateTime, uint16_t, bool, bool, bool, const std::string&, uint16_t, bool,
                           TDateTime) override {
    Imprevu();
  }

 private:
  [[noreturn]] static void Imprevu() { throw Exception("IServiceDevoir: not called when the year moves"); }
  TBaseXiZK& B;
};

struct TBancDecalage {
  TBancDecalage() {
    InscrireDroitsUtilisateur();
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(*Xi, TProfilPlanning::Echelle(NombreCoursPlanning()));
      t->Commit();
    }
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    for (const auto& [guid, service] :
         {std::pair<TGUID, IInterface*>{IServiceJourFerie::IID, static_cast<IServiceJourFerie*>(&JoursFeries)},
          std::pair<TGUID, IInterface*>{IServiceEleve::IID, static_cast<IServiceEleve*>(&Eleves)},
          std::pair<TGUID, IInterface*>{IServiceAppel::IID, static_cast<IServiceAppel*>(&Entites)},
          std::pair<TGUID, IInterface*>{IServiceAnnulationCours::IID, static_cast<IServiceAnnulationCours*>(&Entites)},
          std::pair<TGUID, IInterface*>{IServiceAbsenceEleve::IID, static_cast<IServiceAbsenceEleve*>(&Absences)},
          std::pair<TGUID, IInterface*>{IServiceDevoir::IID, static_cast<IServiceDevoir*>(&Devoirs)}}) {
      TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceLocal>(guid, service));
      Liste.AjouterProxy(proxy.get());
    }
  }
  ~TBancDecalage() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }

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
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  TListeProxiesServicesInvocables Liste;
  TEntitesBanc Entites{*Xi};
  TJoursFeriesBanc JoursFeries;
  TElevesBanc Eleves;
  TAbsencesBanc Absences{*Xi};
  TDevoirsBanc Devoirs{*Xi};
  TRef<TServiceCours> Cours{TServiceInvocable::CreerService<TServiceCours>(&Liste, nullptr, Xi.get())};
  TRef<TServiceRessource> Ressources{TServiceInvocable::CreerService<TServiceRessource>(&Liste, nullptr, Xi.get())};
  TRef<TServiceParametresTemps> Temps{TServiceInvocable::CreerService<TServiceParametresTemps>(
      &Liste, nullptr, Xi.get(), TRef<TGardeAppelsDistants>(CreerRef<TGardeAppelsDistants>(nullptr, true)))};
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
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.Temps->ModifierPremiereDate(premiere + 7, 1, false, false);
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
