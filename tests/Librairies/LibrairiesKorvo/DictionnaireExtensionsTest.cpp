#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <thread>

namespace korvo {
namespace {

class IServiceA : public virtual IInterface {
  KORVO_INTERFACE(IServiceA, "{6E0C1B53-4A8C-4E0B-9C38-1F2B40A0C001}")
 public:
  virtual int Valeur() = 0;
};
class IServiceB : public virtual IInterface {
  KORVO_INTERFACE(IServiceB, "{6E0C1B53-4A8C-4E0B-9C38-1F2B40A0C002}")
};
// The declaration names each interface by its own identifier.
static_assert(IServiceA::NomInterface == "IServiceA");
static_assert(IServiceB::NomInterface == "IServiceB");

constexpr TGUID GuidC = Guid("{6E0C1B53-4A8C-4E0B-9C38-1F2B40A0C003}");
constexpr TGUID GuidD = Guid("{6E0C1B53-4A8C-4E0B-9C38-1F2B40A0C004}");

int gVivants = 0;

class TServiceA : public TObjetInterfacable, public virtual IServiceA {
  KORVO_CLASSE(TServiceA, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceA)
 public:
  explicit TServiceA(bool libererAZero = true) : TObjetInterfacable(libererAZero) { ++gVivants; }
  ~TServiceA() override { --gVivants; }
  int Valeur() override { return 42; }
};
class TAutre : public TObjetInterfacable {
  KORVO_CLASSE(TAutre, TObjetInterfacable)
 public:
  TAutre() : TObjetInterfacable(true) {}
};

KORVO_ACCESSEUR_EXTENSION(GetServiceA, IServiceA)

class DictionnaireExtensionsTest : public testing::Test {
 protected:
  void SetUp() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
  void TearDown() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
  using R = TSingletonDictionnaireExtensions;
};

TEST_F(DictionnaireExtensionsTest, RetirerUnGuidRetireTousCeuxDuMemeObjet) {
  for (const TGUID& retire : {IServiceA::IID, IServiceB::IID, GuidC}) {
    R::AjouterExtensions({IServiceA::IID, IServiceB::IID, GuidC}, Creer<TServiceA>().release());
    EXPECT_EQ(gVivants, 1);
    R::SupprimerExtension(retire);
    EXPECT_FALSE(R::GetExtension(IServiceA::IID));
    EXPECT_FALSE(R::GetExtension(IServiceB::IID));
    EXPECT_FALSE(R::GetExtension(GuidC));
    EXPECT_EQ(gVivants, 0);  // released once every reference left the table
  }
}

TEST_F(DictionnaireExtensionsTest, DeuxObjetsRestentDistincts) {
  R::AjouterExtension(IServiceA::IID, Creer<TServiceA>().release());
  R::AjouterExtension(GuidC, Creer<TServiceA>().release());
  R::SupprimerExtension(IServiceA::IID);
  EXPECT_TRUE(R::GetExtension(GuidC));
  R::SupprimerExtension(GuidD);  // unknown: nothing
  EXPECT_EQ(gVivants, 1);
}

TEST_F(DictionnaireExtensionsTest, DoublonRefuseSansRienChanger) {
  TProprio<TServiceA> premier(Creer<TServiceA>(false)), second(Creer<TServiceA>(false).release());
  R::AjouterExtension(IServiceA::IID, premier.get());
  try {
    R::AjouterExtension(IServiceA::IID, second.get());
    FAIL() << "doublon accepté";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "Doublons non autorisés");
  }
  EXPECT_EQ(R::GetExtension(IServiceA::IID).get(), static_cast<IInterface*>(premier.get()));
  EXPECT_EQ(second->CompteReferences(), 0);

  // A duplicate in a list stops there; the GUIDs before it stay registered.
  EXPECT_THROW(R::AjouterExtensions({GuidC, IServiceA::IID, GuidD}, second.get()), EListError);
  EXPECT_TRUE(R::GetExtension(GuidC));
  EXPECT_FALSE(R::GetExtension(GuidD));
  R::ViderExtensions();
}

TEST_F(DictionnaireExtensionsTest, HorsDuThreadPrincipalRienNEstTrouve) {
  R::AjouterExtension(IServiceA::IID, Creer<TServiceA>().release());
  ASSERT_TRUE(R::GetExtension(IServiceA::IID));
  bool trouve = true, accesseur = true;
  std::thread([&] {
    TRef<IInterface> i;
    trouve = R::GetExtension(IServiceA::IID, i) || i;
    accesseur = static_cast<bool>(GetServiceA());
  }).join();
  EXPECT_FALSE(trouve);
  EXPECT_FALSE(accesseur);
}

TEST_F(DictionnaireExtensionsTest, Accesseur) {
  EXPECT_FALSE(GetServiceA());
  R::AjouterExtension(IServiceA::IID, Creer<TServiceA>().release());
  ASSERT_TRUE(GetServiceA());
  EXPECT_EQ(GetServiceA()->Valeur(), 42);
  R::ViderExtensions();
  R::AjouterExtension(IServiceA::IID, Creer<TAutre>().release());
  EXPECT_THROW(GetServiceA(), EIntfCastError);
}

TEST_F(DictionnaireExtensionsTest, FormatterNommeChaqueGuid) {
  TDictionnaireExtensions d;
  EXPECT_EQ(d.FormatterExtensions(), "");
  d.AjouterExtension(GuidC, Creer<TAutre>().release());
  EXPECT_EQ(d.FormatterExtensions(), "\"TAutre\"");
  d.AjouterExtensions({IServiceA::IID, IServiceB::IID}, Creer<TServiceA>().release());
  const std::string texte = d.FormatterExtensions();
  EXPECT_EQ(texte.size(), std::string("\"TAutre\", \"TServiceA\", \"TServiceA\"").size());
  EXPECT_NE(texte.find("\"TAutre\""), std::string::npos);
  EXPECT_NE(texte.find("\"TServiceA\""), std::string::npos);
}

}  // namespace
}  // namespace korvo
