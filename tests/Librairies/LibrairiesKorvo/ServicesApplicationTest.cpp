#include "Librairies/LibrairiesKorvo/ServicesApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Librairies/LibrairiesKorvo/SingletonService.h"

namespace korvo {
namespace {

using Genre = TServicesApplication::TypeGenreService;
using Priorite = TServicesApplication::TypePriorite;

class TServiceEssai : public TServiceKorvo {
 public:
  TServiceEssai(std::string nom, std::vector<std::string>* journal)
      : TServiceKorvo(std::move(nom), nullptr), FJournal(journal) {}
  std::function<void()> Travail;
  TRef<IInterface> Erreur;

 protected:
  TRef<IInterface> Traiter() override {
    FJournal->push_back(GetNom());
    if (Travail) Travail();
    return Erreur;
  }

 private:
  std::vector<std::string>* FJournal;
};

class ServicesApplication : public testing::Test {
 protected:
  TServiceEssai* Nouveau(const std::string& nom) {
    FServices.emplace_back(Creer<TServiceEssai>(nom, &FJournal));
    return FServices.back().get();
  }
  void TearDown() override {
    for (auto& s : FServices) TServicesApplication::Enlever(s.get());
  }
  std::vector<std::string> FJournal;
  std::vector<TProprio<TServiceEssai>> FServices;
};

TEST_F(ServicesApplication, OrdreDesPrioritesEtServicesInactifs) {
  auto* trois = Nouveau("trois");
  auto* un = Nouveau("un");
  auto* deux = Nouveau("deux");
  auto* inactif = Nouveau("inactif");
  auto* autreGenre = Nouveau("autreGenre");
  TServicesApplication::Ajouter(trois, Genre::S_Defaut, Priorite::PS_3, true);
  TServicesApplication::Ajouter(deux, Genre::S_Defaut, Priorite::PS_2, true);
  TServicesApplication::Ajouter(inactif, Genre::S_Defaut, Priorite::PS_1, false);
  TServicesApplication::Ajouter(un, Genre::S_Defaut, Priorite::PS_1, true);
  TServicesApplication::Ajouter(autreGenre, Genre::S_OnIdle, Priorite::PS_1, true);
  EXPECT_TRUE(TServicesApplication::Invoquer(Genre::S_Defaut));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"un", "deux", "trois"}));
  FJournal.clear();
  TServicesApplication::Invoquer(Genre::S_OnIdle);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"autreGenre"}));

  TServicesApplication::Arreter();
  EXPECT_FALSE(un->GetServiceActif());
  FJournal.clear();
  TServicesApplication::Invoquer(Genre::S_Defaut);
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(ServicesApplication, ReEnregistrementDeplaceLeService) {
  auto* s = Nouveau("s");
  auto* t = Nouveau("t");
  EXPECT_TRUE(TServicesApplication::Ajouter(s, Genre::S_Defaut, Priorite::PS_1, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(t, Genre::S_Defaut, Priorite::PS_2, true));
  EXPECT_FALSE(TServicesApplication::Ajouter(s, Genre::S_Defaut, Priorite::PS_3, true));
  TServicesApplication::Invoquer(Genre::S_Defaut);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"t", "s"})) << "only in the second list";
  EXPECT_TRUE(TServicesApplication::Enlever(s));
  EXPECT_FALSE(TServicesApplication::Enlever(s));
}

TEST_F(ServicesApplication, UneSeuleFoisEtReEntree) {
  auto* unique = Nouveau("unique");
  unique->SetInvoquerUneSeuleFois(true);
  auto* reentrant = Nouveau("reentrant");
  bool reponseInterne = true;
  reentrant->Travail = [&] { reponseInterne = reentrant->Invoquer(); };
  auto* apres = Nouveau("apres");
  TServicesApplication::Ajouter(unique, Genre::S_Defaut, Priorite::PS_1, true);
  TServicesApplication::Ajouter(reentrant, Genre::S_Defaut, Priorite::PS_1, true);
  TServicesApplication::Ajouter(apres, Genre::S_Defaut, Priorite::PS_1, true);
  EXPECT_TRUE(TServicesApplication::Invoquer(Genre::S_Defaut));
  EXPECT_FALSE(reponseInterne) << "a service re-entering its own run gets false";
  EXPECT_FALSE(unique->GetServiceActif());
  TServicesApplication::Invoquer(Genre::S_Defaut);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"unique", "reentrant", "apres", "reentrant", "apres"}));

  // The kind's run answers false when a service answers false; the others still run.
  FJournal.clear();
  reentrant->Travail = nullptr;
  apres->Travail = [&] { EXPECT_FALSE(TServicesApplication::Invoquer(Genre::S_Defaut)); };
  TServicesApplication::Invoquer(Genre::S_Defaut);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"reentrant", "apres", "reentrant"}));
}

TEST_F(ServicesApplication, InstantaneEtExceptionQuiSauteLaSuite) {
  auto* premier = Nouveau("premier");
  auto* ajoute = Nouveau("ajoute");
  auto* fautif = Nouveau("fautif");
  auto* dernier = Nouveau("dernier");
  premier->Travail = [&] { TServicesApplication::Ajouter(ajoute, Genre::S_Defaut, Priorite::PS_1, true); };
  TServicesApplication::Ajouter(premier, Genre::S_Defaut, Priorite::PS_1, true);
  TServicesApplication::Invoquer(Genre::S_Defaut);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"premier"})) << "an addition takes effect at the next run";

  premier->Travail = nullptr;
  fautif->Travail = [] { throw std::runtime_error("panne"); };
  TServicesApplication::Ajouter(fautif, Genre::S_Defaut, Priorite::PS_2, true);
  TServicesApplication::Ajouter(dernier, Genre::S_Defaut, Priorite::PS_3, true);
  FJournal.clear();
  EXPECT_THROW(TServicesApplication::Invoquer(Genre::S_Defaut), std::runtime_error);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"premier", "ajoute", "fautif"}));
  EXPECT_FALSE(fautif->EnCours()) << "the running flag is cleared when the work raises";
}

TEST_F(ServicesApplication, ErreurTransmiseAuxGestionnaires) {
  auto* s = Nouveau("s");
  TObjetInterfacable* erreur = Creer<TObjetInterfacable>(true).release();
  s->Erreur = TRef<IInterface>(erreur->Inconnu());
  int recues = 0;
  int jeton = 0;
  s->GetSurErreurService()->Ajouter(
      TMethode<TypeProcSurErreurService>(&jeton, [&](const TRef<IInterface>& e) { recues += e == s->Erreur; }));
  EXPECT_TRUE(s->Invoquer());
  EXPECT_EQ(recues, 1);
  s->Erreur = nullptr;
  s->Invoquer();
  EXPECT_EQ(recues, 1);
}

class TObjetEssaiServices : public TObjet {};

struct TServiceObjetsEssai : TSingletonServiceObjets<TServiceObjetsEssai> {
  class TService : public TServiceObjets {
   public:
    using TServiceObjets::TServiceObjets;
    int Traites = 0;

   protected:
    TRef<IInterface> Traiter() override {
      Traites += Objets()->Count();
      return {};
    }
  };
  static TServiceObjets* CreerService() {
    return Creer<TService>("Essai objets", new TStockageObjetsParThread(nullptr, false)).release();
  }
  static constexpr TServicesApplication::TypeGenreService Genre = TServicesApplication::TypeGenreService::S_Defaut;
  static constexpr TServicesApplication::TypePriorite Priorite = TServicesApplication::TypePriorite::PS_2;
  static constexpr bool ActifALEnregistrement = true;
};

TEST(SingletonService, CreeAuBesoinSeulement) {
  TObjetEssaiServices objet;
  EXPECT_FALSE(TServiceObjetsEssai::Enlever(&objet));
  EXPECT_EQ(TServiceObjetsEssai::Chercher(&objet), -1);
  TServiceObjetsEssai::SetServiceActif(false);
  EXPECT_FALSE(TServiceObjetsEssai::GetServiceActif());
  EXPECT_EQ(TServiceObjetsEssai::GetService(false), nullptr) << "nothing above creates the service";

  EXPECT_TRUE(TServiceObjetsEssai::Ajouter(&objet));
  EXPECT_FALSE(TServiceObjetsEssai::Ajouter(&objet));
  EXPECT_EQ(TServiceObjetsEssai::Chercher(&objet), 0);
  auto* service = TServiceObjetsEssai::GetService(false);
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(TServicesApplication::EstEnregistre(service));
  EXPECT_TRUE(service->GetServiceActif());
  EXPECT_EQ(service->GetStockage()->GetProprietaire(), service);
  TServicesApplication::Invoquer(Genre::S_Defaut);
  EXPECT_EQ(static_cast<TServiceObjetsEssai::TService*>(service)->Traites, 1);
  EXPECT_TRUE(TServiceObjetsEssai::Enlever(&objet));
  IServiceKorvo* interface = service;
  TServiceObjetsEssai::Finaliser();
  EXPECT_FALSE(TServicesApplication::EstEnregistre(interface));
  EXPECT_EQ(TServiceObjetsEssai::GetService(false), nullptr);
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

class TServiceInterfacesEssai : public TServiceInterfaces {
 public:
  using TServiceInterfaces::TServiceInterfaces;
  int Vus = 0;

 protected:
  TRef<IInterface> Traiter() override {
    Vus = Interfaces()->Count();
    return {};
  }
};

TEST(ServiceInterfaces, MagasinPropreEtElementsUniques) {
  auto service = CreerProprio<TServiceInterfacesEssai>("Essai interfaces", nullptr);
  EXPECT_EQ(service->GetStockage()->GetProprietaire(), service.get()) << "a store of its own";
  TRef<IInterface> a(Creer<TObjetInterfacable>(true).release()->Inconnu());
  TRef<IInterface> b(Creer<TObjetInterfacable>(true).release()->Inconnu());
  EXPECT_TRUE(service->Ajouter(a.get()));
  EXPECT_FALSE(service->Ajouter(a.get()));
  EXPECT_TRUE(service->Ajouter(b.get()));
  service->Invoquer();
  EXPECT_EQ(service->Vus, 2);
  EXPECT_TRUE(service->Enlever(a.get()));
  EXPECT_FALSE(service->Enlever(a.get()));
  service->Invoquer();
  EXPECT_EQ(service->Vus, 1);
}

}  // namespace
}  // namespace korvo
