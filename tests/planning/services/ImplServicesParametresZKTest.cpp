// The parameter-block services in process: the grading scale and the marks it brings down (refused outside 4 to
// 100), default places per resource kind (refused outside the week), the CFA switch and its notification, the
// journal clean-up, the SMS prefix, and the plain setters of properties and teacher statuses.
#include <gtest/gtest.h>

#include "BaseServicesEssai.h"
#include "JournalOperationsCoursEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/ImplServicesParametresZK.h"
#include "planning/services/ResultatBase.h"
#include "planning/stockage/NetBaseZK.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"

namespace korvo::tests {
namespace {

class TNotifCacheEssai : public TObjetInterfacable, public virtual INotifCacheOccupationRessources {
  KORVO_CLASSE(TNotifCacheEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, INotifCacheOccupationRessources)
 public:
  TNotifCacheEssai() : TObjetInterfacable(true) {}
  void CacheOccupationAMettreAjour() override { ++Appels; }
  int Appels = 0;
};

// The five services over the test base, in a transaction per call.
struct TParametresZKEssai : TBaseServicesEssai {
  TParametresZKEssai() {
    TRef<TGardeAppelsDistants> garde(CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>()));
    std::ignore = TServiceInvocable::CreerService<TServiceParametresConfiguration>(&Liste, nullptr, Xi.get(), garde);
    std::ignore = TServiceInvocable::CreerService<TServiceParametresIndispoParDefaut>(&Liste, nullptr, Xi.get(), garde);
    std::ignore = TServiceInvocable::CreerService<TServiceParametresNotation>(&Liste, nullptr, Xi.get(), garde);
    std::ignore = TServiceInvocable::CreerService<TServiceParametresPropriete>(&Liste, nullptr, Xi.get(), garde);
    std::ignore = TServiceInvocable::CreerService<TServiceParametresStatutProfesseur>(&Liste, nullptr, Xi.get(), garde);
    Xi->ParametresTemps->AppliquerParametresInitiaux(TDateTime(45537), 62, 2, 6);  // 5 days of 12 places
  }
  template <class I>
  TRef<I> Service() {
    return Liste.GetService<I>();
  }
  template <class F>
  void Appel(F f) {
    AppelEnTransaction(*Xi, std::move(f));
  }
  // Raised as a refused modification, nothing left changed.
  template <class F>
  void Refus(F f) {
    try {
      Appel(f);
      ADD_FAILURE() << "accepté";
    } catch (const EResultat& ex) {
      EXPECT_EQ(ex.Message(), LireChaine(ResultatBase_RS_ErreurModificationElement));
    }
  }
};

constexpr uint16_t Note(int entier, int centiemes) { return static_cast<uint16_t>(entier << 8 | centiemes); }

TEST(ServicesParametresZK, BaremeEtNotesAuDessus) {
  TParametresZKEssai e;
  std::vector<uint32_t> services, modules;
  e.Appel([&] {
    TypeMatiere m;
    m.Libelle = "Maths";
    const uint32_t matiere = e.Xi->XiMatiere->CreerArticle(m);
    TypeRessource r;
    e.Xi->XiRessource->InitialiserArticleDeGenre(r, TypeGenreRessource::Classe);
    r.Nom = "6A";
    const uint32_t classe = e.Xi->XiRessource->CreerArticle(r);
    uint32_t ordre = 0;
    for (uint16_t seuil : {Note(25, 0), Note(12, 0), Note(20, 0), Note(20, 1)}) {
      TypeModuleNotation mod;
      mod.Libelle = "M" + std::to_string(++ordre);
      mod.NumeroRessource = classe;
      mod.Ordre = ordre;
      mod.MoyenneSeuilECTS = seuil;
      modules.push_back(e.Xi->XiModuleNotation->CreerArticle(mod));
    }
    for (uint16_t eliminatoire : {Note(25, 0), Note(19, 99), uint16_t{0xFFF9}, uint16_t{0xFFFC}, uint16_t{0xFFFF}}) {
      TypeServiceNotation s;
      e.Xi->XiServiceNotation->InitialiserArticle(s);
      s.NumeroMatiere = matiere;
      s.MoyenneEliminatoireECTS = eliminatoire;
      services.push_back(e.Xi->XiServiceNotation->CreerArticle(s));
    }
  });
  auto seuils = [&] {
    std::vector<uint16_t> v;
    for (uint32_t n : modules) v.push_back(e.Xi->XiModuleNotation->Contenu(n)->MoyenneSeuilECTS);
    for (uint32_t n : services) v.push_back(e.Xi->XiServiceNotation->Contenu(n)->MoyenneEliminatoireECTS);
    return v;
  };
  const std::vector<uint16_t> avant = seuils();
  const int32_t baremeAvant = e.Xi->ParametresNotation->GetBaremeNotation();
  // 0 would wipe every threshold, 3 cut them to 3.00: refused, as is a scale over 100.
  for (int32_t bareme : {0, 3, 101, -20})
    e.Refus([&] { e.Service<IServiceParametresNotation>()->ModifierBaremeNotation(bareme); });
  EXPECT_EQ(seuils(), avant);
  EXPECT_EQ(e.Xi->ParametresNotation->GetBaremeNotation(), baremeAvant);

  e.Appel([&] { e.Service<IServiceParametresNotation>()->ModifierBaremeNotation(20); });
  EXPECT_EQ(e.Xi->ParametresNotation->GetBaremeNotation(), 20);
  EXPECT_EQ(seuils(), (std::vector<uint16_t>{Note(10, 0), Note(12, 0), Note(20, 0), Note(10, 0), 0xFFFE, Note(19, 99),
                                             0xFFF9, 0xFFFC, 0xFFFF}));
  // An odd scale: half of 25 is 12.50.
  e.Appel([&] { e.Service<IServiceParametresNotation>()->ModifierBaremeNotation(5); });
  EXPECT_EQ(e.Xi->XiModuleNotation->Contenu(modules[1])->MoyenneSeuilECTS, Note(2, 50));
}

TEST(ServicesParametresZK, IndisponibilitesParDefaut) {
  TParametresZKEssai e;
  TRef<IServiceParametresIndispoParDefaut> s = e.Service<IServiceParametresIndispoParDefaut>();
  const TypeParametresIndispoParDefaut vide = e.Xi->ParametresIndispoParDefaut->Valeurs();
  e.Appel([&] { s->ModifierIndispoParDefaut(SalleEx, {1, 2}, {3}); });
  EXPECT_EQ(e.Xi->ParametresIndispoParDefaut->Valeurs(), vide);
  // Both lists in one command.
  e.Xi->ParametresIndispoParDefaut->SetPersistance(e.Persistance.get());
  e.Appel([&] { s->ModifierIndispoParDefaut(ProfesseurEx, {5, 3, 5}, {7}); });
  e.Xi->ParametresIndispoParDefaut->SetPersistance(nullptr);
  EXPECT_EQ(e.Persistance->Changements,
            (std::vector<std::vector<std::string>>{{"AIndispoParDefautProfesseur", "AVoeuParDefautProfesseur"}}));
  EXPECT_EQ(e.Xi->ParametresIndispoParDefaut->GetIndispoParDefaut(ProfesseurEx), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(e.Xi->ParametresIndispoParDefaut->GetVoeuParDefaut(ProfesseurEx), (std::vector<int32_t>{7}));
  e.Appel([&] { s->ModifierIndispoParDefaut(ClasseEx, {59}, {0}); });
  EXPECT_EQ(e.Xi->ParametresIndispoParDefaut->GetIndispoParDefaut(ClasseEx), (std::vector<int32_t>{59}));
  const TypeParametresIndispoParDefaut avant = e.Xi->ParametresIndispoParDefaut->Valeurs();
  // The week holds places 0 to 59.
  e.Refus([&] { s->ModifierIndispoParDefaut(ProfesseurEx, {1, 60}, {}); });
  e.Refus([&] { s->ModifierIndispoParDefaut(ClasseEx, {}, {-1}); });
  EXPECT_EQ(e.Xi->ParametresIndispoParDefaut->Valeurs(), avant);
}

TEST(ServicesParametresZK, ActivationCFAEtNotification) {
  TParametresZKEssai e;
  TNetBaseZK net(e.Xi.get());  // its tables' initial-article managers
  TRef<IServiceParametresConfiguration> s = e.Service<IServiceParametresConfiguration>();
  // Without a declared notification the change is made all the same.
  e.Appel([&] { s->ModifierActivationCFA(false); });
  auto* notif = Creer<TNotifCacheEssai>().release();
  e.Xi->Multicast().ListeProxies().AjouterProxy(Creer<TProxyServiceInvocableGenerique<INotifCacheOccupationRessources>>(
                                                    static_cast<INotifCacheOccupationRessources*>(notif), false, 4)
                                                    .release());
  EXPECT_EQ(NotifCacheOccupationRessources(e.Xi->Multicast()).get(),
            static_cast<INotifCacheOccupationRessources*>(notif));
  e.Appel([&] { s->ModifierActivationCFA(false); });
  EXPECT_EQ(notif->Appels, 1);
  EXPECT_EQ(e.Xi->XiFamille->Nombre(), 0u);
  EXPECT_EQ(e.Xi->XiSousFamille->Nombre(), 0u);
  e.Appel([&] { s->ModifierActivationCFA(true); });
  EXPECT_EQ(notif->Appels, 2);
  EXPECT_TRUE(e.Xi->ParametresConfiguration->GetCFAActive());
  EXPECT_GT(e.Xi->XiFamille->Nombre(), 0u);
}

TEST(ServicesParametresZK, JournauxIndicatifEtReglages) {
  TParametresZKEssai e;
  TRef<IServiceParametresConfiguration> c = e.Service<IServiceParametresConfiguration>();
  e.Appel([&] { c->SupprimerLesJournauxInutiles(); });  // no journal: nothing
  auto journal = std::make_unique<TJournalOperationsCoursEssai>();
  TJournalOperationsCoursEssai* j = journal.get();
  DefinirJournalOperationsCours(*e.Xi, std::move(journal));
  e.Appel([&] { c->SupprimerLesJournauxInutiles(); });
  EXPECT_EQ(j->Effacements, 1);
  e.Appel([&] { c->ModifierIndicatifSMSDefaut(" +39 "); });
  EXPECT_EQ(e.Xi->ParametresConfiguration->GetIndicatifSMSDefaut(), "39");
  e.Appel([&] {
    c->ModifierJoursConservationJournal(12);
    c->ModifierFichierRacineHTML("index.html");
    c->ModifierGestionParEleves(true);
    e.Service<IServiceParametresPropriete>()->ModifierVersionVS(OptionVS(OVS_VieScolaire));
    e.Service<IServiceParametresPropriete>()->ModifierVerificationBaseNecessaire(true);
    e.Service<IServiceParametresStatutProfesseur>()->ModifierMaxHSA(-3);  // not validated
    e.Service<IServiceParametresStatutProfesseur>()->ModifierCycleT1(4);
  });
  EXPECT_EQ(e.Xi->ParametresConfiguration->GetJoursConservationJournaux(), 12u);
  EXPECT_EQ(e.Xi->ParametresConfiguration->GetNomFichierHTML(), "index.html");
  EXPECT_TRUE(e.Xi->ParametresConfiguration->GetGestionParEleves());
  EXPECT_EQ(e.Xi->ParametresProprietes->GetOptionsVS(), OptionVS(OVS_VieScolaire));
  EXPECT_TRUE(e.Xi->ParametresProprietes->GetVerificationBaseNecessaire());
  EXPECT_EQ(e.Xi->ParametresStatutProfesseur->GetMaxHSA(), -3);
  EXPECT_EQ(e.Xi->ParametresStatutProfesseur->GetCycleT1(), 4);
}

}  // namespace
}  // namespace korvo::tests
