#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

namespace korvo {
namespace {

class IEssai : public virtual IInterface {
  KORVO_INTERFACE(IEssai, "{1B7E0C36-4D1A-4B7F-9C1E-2D3F4A5B6C7D}")
 public:
  virtual int Valeur() = 0;
};

class IExtensionEssai : public virtual IInterface {
  KORVO_INTERFACE(IExtensionEssai, "{2C8F1D47-5E2B-4C80-AD2F-3E4A5B6C7D8E}")
 public:
  virtual int Autre() = 0;
};
// The declaration names each interface by its own identifier.
static_assert(IEssai::NomInterface == "IEssai");
static_assert(IExtensionEssai::NomInterface == "IExtensionEssai");

// Counts its destructions in a caller's variable.
class TObjetEssai : public TObjetInterfacable, public IEssai {
  KORVO_CLASSE(TObjetEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IEssai)
 public:
  TObjetEssai(bool libererAZero, int* destructions) : TObjetInterfacable(libererAZero), FDestructions(destructions) {}
  ~TObjetEssai() override { ++*FDestructions; }
  int Valeur() override { return 42; }

 private:
  int* FDestructions;
};

class TExtensionEssaiInterfacable : public TObjetInterfacable, public IExtensionEssai {
  KORVO_CLASSE(TExtensionEssaiInterfacable, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IExtensionEssai)
 public:
  explicit TExtensionEssaiInterfacable(int* destructions) : TObjetInterfacable(true), FDestructions(destructions) {}
  ~TExtensionEssaiInterfacable() override { ++*FDestructions; }
  int Autre() override { return 7; }

 private:
  int* FDestructions;
};

class TExtensibleEssai : public TObjetInterfacableExtensible, public IEssai {
  KORVO_CLASSE(TExtensibleEssai, TObjetInterfacableExtensible)
  KORVO_INTERFACES(TObjetInterfacableExtensible, IEssai)
 public:
  explicit TExtensibleEssai(int* destructions) : TObjetInterfacableExtensible(true), FDestructions(destructions) {}
  ~TExtensibleEssai() override { ++*FDestructions; }
  int Valeur() override { return 1; }

 private:
  int* FDestructions;
};

// Releases one reference to itself while it is being constructed.
class TReferenceDansConstructeur : public TObjetInterfacable {
  KORVO_CLASSE(TReferenceDansConstructeur, TObjetInterfacable)
 public:
  explicit TReferenceDansConstructeur(int* destructions) : TObjetInterfacable(true), FDestructions(destructions) {
    _AddRef();
    _Release();
  }
  ~TReferenceDansConstructeur() override { ++*FDestructions; }

 private:
  int* FDestructions;
};

TEST(ObjetInterfacable, LibereAZeroSeulementApresConstruction) {
  int detruits = 0;
  auto* objet = Creer<TReferenceDansConstructeur>(&detruits).release();
  EXPECT_EQ(detruits, 0) << "a release during construction must not free the object";
  {
    TRef<IInterface> ref(objet->Inconnu());
    EXPECT_EQ(objet->CompteReferences(), 1);
  }
  EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, ObjetPossedeLibereParSonProprietaire) {
  int detruits = 0;
  auto* objet = Creer<TObjetEssai>(false, &detruits).release();
  {
    TRef<IEssai> ref(objet);
    EXPECT_EQ(ref->Valeur(), 42);
  }
  EXPECT_EQ(detruits, 0) << "an owned object survives its last reference";
  objet->Liberer();
  EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, LibererAvecReferencesAttendLaDerniere) {
  int detruits = 0;
  auto* objet = Creer<TObjetEssai>(false, &detruits).release();
  TRef<IEssai> ref(objet);
  objet->Liberer();
  EXPECT_EQ(detruits, 0);
  EXPECT_TRUE(objet->LibererAZero());
  ref = nullptr;
  EXPECT_EQ(detruits, 1);
}

// References taken and released on several threads at once: the object goes exactly once, with the last one,
// whether that is a thread's release or the owner's Liberer.
TEST(ObjetInterfacable, ReferencesPrisesEtRelacheesSurPlusieursThreads) {
  constexpr int kThreads = 4, kTours = 20000;
  for (bool libererParLeProprietaire : {false, true}) {
    SCOPED_TRACE(libererParLeProprietaire ? "owner's Liberer" : "free at zero");
    int detruits = 0;
    auto* objet = Creer<TObjetEssai>(!libererParLeProprietaire, &detruits).release();
    TRef<IEssai> partage(objet);
    std::atomic<int> prets = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, copie = partage]() mutable {
        ++prets;
        for (int i = 0; i < kTours; ++i) {
          TRef<IEssai> autre = copie;
          if (autre->Valeur() != 42) break;
        }
        copie = nullptr;
      });
    while (prets < kThreads) std::this_thread::yield();
    partage = nullptr;
    if (libererParLeProprietaire) objet->Liberer();
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(detruits, 1);
  }
}

// A plain object and an interfaced one whose after-construction step fails on request; both count their
// destructions (a static count for the classes made by their class reference).
int gDestructionsParDefaut = 0;

class TObjetEchec : public TObjet {
  KORVO_CLASSE(TObjetEchec, TObjet)
 public:
  TObjetEchec() = default;
  TObjetEchec(bool echouer, int* destructions) : FEchouer(echouer), FDestructions(destructions) {}
  ~TObjetEchec() override { ++*FDestructions; }
  void ApresConstruction() override {
    if (FEchouer) throw std::runtime_error("après construction");
  }

 private:
  bool FEchouer = false;
  int* FDestructions = &gDestructionsParDefaut;
};

class TInterfacableEchec : public TObjetInterfacable, public IEssai {
  KORVO_CLASSE(TInterfacableEchec, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IEssai)
 public:
  TInterfacableEchec() = default;
  TInterfacableEchec(bool libererAZero, bool echouer, int* destructions)
      : TObjetInterfacable(libererAZero), FEchouer(echouer), FDestructions(destructions) {}
  ~TInterfacableEchec() override { ++*FDestructions; }
  int Valeur() override { return 3; }
  void ApresConstruction() override {
    TObjetInterfacable::ApresConstruction();
    if (FEchouer) throw std::runtime_error("après construction");
  }

 private:
  bool FEchouer = false;
  int* FDestructions = &gDestructionsParDefaut;
};

// The owner's type follows the class: given up with Liberer for an interfaced object, deleted otherwise.
static_assert(std::is_same_v<decltype(Creer<TObjetEchec>()), std::unique_ptr<TObjetEchec>>);
static_assert(std::is_same_v<decltype(Creer<TInterfacableEchec>()), TProprio<TInterfacableEchec>>);
static_assert(std::is_same_v<decltype(CreerRef<TInterfacableEchec>()), TRef<TInterfacableEchec>>);

TEST(Creer, LeProprietaireLibereLObjetEnSortantDeLaPortee) {
  int plain = 0, possede = 0, compte = 0;
  {
    auto objet = Creer<TObjetEchec>(false, &plain);
    auto interfacable = Creer<TInterfacableEchec>(false, false, &possede);
    TRef<IEssai> reference(interfacable.get());
    TRef<IEssai> seul(CreerRef<TInterfacableEchec>(true, false, &compte));
    EXPECT_EQ(compte, 0);
    interfacable.reset();
    EXPECT_EQ(possede, 0) << "given up while referenced: freed with the last reference";
  }
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(possede, 1);
  EXPECT_EQ(compte, 1);
}

TEST(Creer, UnEchecApresConstructionLibereLObjet) {
  struct TCas {
    const char* Nom;
    void (*Creation)(int* destructions);
  };
  const TCas cas[] = {
      {"plain object", [](int* d) { (void)Creer<TObjetEchec>(true, d); }},
      {"owned interfaced object", [](int* d) { (void)Creer<TInterfacableEchec>(false, true, d); }},
      {"counted interfaced object", [](int* d) { (void)CreerRef<TInterfacableEchec>(true, true, d); }},
      {"owned, CreerProprio", [](int* d) { (void)CreerProprio<TInterfacableEchec>(false, true, d); }},
  };
  for (const TCas& c : cas) {
    int destructions = 0;
    EXPECT_THROW(c.Creation(&destructions), std::runtime_error) << c.Nom;
    EXPECT_EQ(destructions, 1) << c.Nom;
  }
}

TEST(Creer, CreerDeClasseRendUnProprietaire) {
  gDestructionsParDefaut = 0;
  for (TClasse classe : {TObjetEchec::ClasseStatique(), TInterfacableEchec::ClasseStatique()}) {
    TObjetPossede objet = CreerDeClasse(classe);
    ASSERT_TRUE(objet);
    EXPECT_EQ(objet->Classe(), classe);
  }
  EXPECT_EQ(gDestructionsParDefaut, 2);
  EXPECT_FALSE(CreerDeClasse(nullptr));
}

TEST(ObjetInterfacable, QueryInterfaceEtSupports) {
  int detruits = 0;
  TRef<IEssai> essai(CreerRef<TObjetEssai>(true, &detruits));
  EXPECT_TRUE(Supports<IAvecConteneur>(essai));
  EXPECT_TRUE(Supports<IInterface>(essai));
  EXPECT_FALSE(Supports<IExtensionEssai>(essai));
  void* sortie = reinterpret_cast<void*>(1);
  EXPECT_EQ(essai->QueryInterface(IExtensionEssai::IID, &sortie), E_NOINTERFACE);
  EXPECT_EQ(sortie, nullptr);
  EXPECT_EQ(std::string(dynamic_cast<TObjet*>(essai.get())->NomClasse()), "TObjetEssai");
}

TEST(ObjetInterfacable, SetConteneurTransfereLesReferences) {
  int detruitsConteneur = 0, detruits = 0;
  auto* conteneur = Creer<TObjetEssai>(false, &detruitsConteneur).release();
  auto* objet = Creer<TObjetEssai>(false, &detruits).release();
  {
    TRef<IEssai> a(objet), b(objet), c(objet);
    ASSERT_EQ(objet->CompteReferences(), 3);
    EXPECT_TRUE(objet->SetConteneur(conteneur->Inconnu(), false));
    EXPECT_EQ(conteneur->CompteReferences(), 3) << "the container receives one _AddRef per counted reference";
    EXPECT_EQ(objet->CompteReferences(), 0);
    EXPECT_FALSE(objet->SetConteneur(conteneur->Inconnu(), false));
    EXPECT_EQ(ConteneurRacine(objet->Inconnu()).get(), conteneur->Inconnu());
  }
  EXPECT_EQ(conteneur->CompteReferences(), 0);
  objet->Liberer();  // with a container: only marks it free at zero
  EXPECT_EQ(detruits, 0);
  EXPECT_TRUE(objet->LibererAZero());
  delete objet;
  conteneur->Liberer();
  EXPECT_EQ(detruitsConteneur, 1);
}

TEST(ObjetInterfacableExtensible, ExtensionTrouveeEtDelegation) {
  int detruitsX = 0, detruitsE = 0;
  TRef<IEssai> x(CreerRef<TExtensibleEssai>(&detruitsX));
  auto* extension = Creer<TExtensionEssaiInterfacable>(&detruitsE).release();
  TRef<IInterfaceExtensible> extensible = Supports<IInterfaceExtensible>(x);
  ASSERT_TRUE(extensible);
  EXPECT_TRUE(extensible->AttacherExtension(IExtensionEssai::IID, extension));

  TRef<IExtensionEssai> parX = Supports<IExtensionEssai>(x);
  ASSERT_TRUE(parX);
  EXPECT_EQ(parX->Autre(), 7);
  TRef<IEssai> parDelegation = Supports<IEssai>(parX);
  ASSERT_TRUE(parDelegation) << "the extension answers its container's interfaces";
  EXPECT_EQ(parDelegation->Valeur(), 1);

  // A second extension under the same GUID is refused and the first stays.
  int detruitsE2 = 0;
  auto* seconde = Creer<TExtensionEssaiInterfacable>(&detruitsE2).release();
  EXPECT_FALSE(extensible->AttacherExtension(IExtensionEssai::IID, seconde));
  seconde->Liberer();
  EXPECT_EQ(detruitsE2, 1);
  EXPECT_EQ(Supports<IExtensionEssai>(x).get(), parX.get());

  extensible = nullptr;
  parDelegation = nullptr;
  x = nullptr;
  EXPECT_EQ(detruitsX, 0) << "the extension's reference keeps the shared count above zero";
  parX = nullptr;  // the last reference, taken through the extension
  EXPECT_EQ(detruitsX, 1);
  EXPECT_EQ(detruitsE, 1);
}

TEST(LienInterfaces, DeuxObjetsSeJoignentSansCycle) {
  int detruitsA = 0, detruitsB = 0;
  const TGUID guidA = Guid("{11111111-1111-1111-1111-111111111111}");
  const TGUID guidB = Guid("{22222222-2222-2222-2222-222222222222}");
  auto* table = new TReferencementMutuelDInterfaces;
  TRef<IEssai> a(CreerRef<TObjetEssai>(true, &detruitsA));
  TRef<IEssai> b(CreerRef<TObjetEssai>(true, &detruitsB));
  TRef<ILienInterfaces> lienA = table->GetLienInterfaces(guidA);
  TRef<ILienInterfaces> lienB = table->GetLienInterfaces(guidB);
  lienA->SetInterfaceLiee(a.get());
  lienB->SetInterfaceLiee(b.get());
  EXPECT_EQ(table->GetNombreLiens(), 2);
  EXPECT_EQ(lienA->GetInterfaceDuLien(guidB).get(), static_cast<IInterface*>(b.get()));
  EXPECT_EQ(lienB->GetInterfaceDuLien(guidA).get(), static_cast<IInterface*>(a.get()));
  EXPECT_FALSE(lienA->GetInterfaceDuLien(Guid("{33333333-3333-3333-3333-333333333333}")));
  b = nullptr;
  EXPECT_EQ(detruitsB, 1) << "a link does not keep its object alive";
  lienA = nullptr;
  EXPECT_EQ(table->GetNombreLiens(), 1);
  lienB = nullptr;  // the last link frees the table (checked by the address sanitizer)
  EXPECT_EQ(detruitsA, 0);
}

// A finaliser that registers again each time it runs, as a singleton re-created during shutdown does.
TListeFinalisation* gListeEssai = nullptr;
int gAppelsFinaliseur = 0;
void FinaliseurRecreant() {
  ++gAppelsFinaliseur;
  gListeEssai->Inscrire(&FinaliseurRecreant);
}

TEST(ClasseFinalisable, OrdreInverseEtReinscriptionBornee) {
  TListeFinalisation liste;
  gListeEssai = &liste;
  gAppelsFinaliseur = 0;
  static std::vector<int> ordre;
  ordre.clear();
  liste.Inscrire([] { ordre.push_back(1); });
  liste.Inscrire([] { ordre.push_back(2); });
  liste.Inscrire([] { throw 1; });
  liste.FinaliserTout();
  EXPECT_EQ(ordre, (std::vector<int>{2, 1})) << "last registered first; a raising finaliser does not stop the others";

  liste.Inscrire(&FinaliseurRecreant);
  liste.FinaliserTout();
  EXPECT_EQ(gAppelsFinaliseur, 101) << "called again after each re-creation, stopping past 100 re-registrations";
  EXPECT_EQ(liste.Nombre(), 0u);
}

TEST(ClasseFinalisable, SingletonInscritACreation) {
  struct TCompteur {
    int Valeur = 0;
  };
  const size_t avant = TClasseFinalisable::NombreInscrits();
  EXPECT_FALSE(TSingleton<TCompteur>::Existe());
  TSingleton<TCompteur>::Instance().Valeur = 3;
  EXPECT_EQ(TSingleton<TCompteur>::Instance().Valeur, 3);
  EXPECT_EQ(TClasseFinalisable::NombreInscrits(), avant + 1) << "registered once, when created";
  TSingleton<TCompteur>::Finaliser();
  EXPECT_FALSE(TSingleton<TCompteur>::Existe());
}

TEST(Guid, TexteEtOctets) {
  constexpr TGUID g = Guid("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(g.EnChaine(), "{9F05F894-1D75-4419-9290-49726A62FAA8}");
  TGUID lu;
  ASSERT_TRUE(TGUID::Essayer("9f05f894-1d75-4419-9290-49726a62faa8", lu));
  EXPECT_EQ(lu, g);
  EXPECT_FALSE(TGUID::Essayer("{9F05F894-1D75-4419-9290-49726A62FAAZ}", lu));
  const auto octets = g.Octets();
  EXPECT_EQ(octets[0], 0x94);
  EXPECT_EQ(TGUID::DepuisOctets(octets.data()), g);
  EXPECT_NE(TGUID::Nouveau(), TGUID::Nouveau());
}

}  // namespace
}  // namespace korvo
