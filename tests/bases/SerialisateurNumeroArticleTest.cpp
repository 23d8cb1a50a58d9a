// Article numbers as parameters of service calls: a call through the generic proxy between two bases whose
// numbers differ gives each side its own numbers; 0 stays 0; unknown numbers and identifiers fail the call.
#include "bases/Bases.h"
#include "bases/SerialisateurNumeroArticle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "ReseauBasesEssai.h"
#include "TablesEssai.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormateurTexte.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {
namespace essai_numeros {

class IServiceNumeros : public virtual IInterface {
  KORVO_INTERFACE(IServiceNumeros, "{1428FCAC-E882-4E17-85F6-8FFE693EB75C}")
 public:
  // The classes received, sorted by name; `premiere` receives the first of them.
  virtual std::vector<uint32_t> Trier(const std::vector<uint32_t>& classes, uint32_t& premiere) = 0;
  // The article of the genre (0 class, 1 pupil), as received.
  virtual uint32_t Designer(uint8_t genre, uint32_t article) = 0;
  virtual uint32_t Compter(std::span<const uint32_t> classes) = 0;

 protected:
  ~IServiceNumeros() = default;
};
KORVO_INVOCABLE(IServiceNumeros, (Trier, classes, out premiere), (Designer, genre, article), (Compter, classes));

}  // namespace essai_numeros

namespace {

using essai_numeros::IServiceNumeros;

class TServiceNumeros : public TObjetInterfacable, public virtual IServiceNumeros {
  KORVO_CLASSE(TServiceNumeros, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceNumeros)
 public:
  explicit TServiceNumeros(TBaseEcole* base) : TObjetInterfacable(true), FBase(base) {}
  std::vector<uint32_t> Trier(const std::vector<uint32_t>& classes, uint32_t& premiere) override {
    Recus = classes;
    std::vector<uint32_t> tries = classes;
    std::erase(tries, 0u);
    std::sort(tries.begin(), tries.end(), [&](uint32_t x, uint32_t y) {
      return FBase->Classes->Contenu(x)->Nom < FBase->Classes->Contenu(y)->Nom;
    });
    premiere = tries.empty() ? 0 : tries.front();
    return tries;
  }
  uint32_t Designer(uint8_t, uint32_t article) override { return article; }
  uint32_t Compter(std::span<const uint32_t> classes) override {
    Recus.assign(classes.begin(), classes.end());
    return static_cast<uint32_t>(classes.size());
  }
  std::vector<uint32_t> Recus;

 private:
  TBaseEcole* FBase;
};

// Classes 6A, 6B, 5C, 4D in the caller; the receiver holds the first three under the same identifiers, created
// from the end, so that its numbers differ; one pupil on each side.
class NumeroArticle : public ::testing::Test {
 protected:
  NumeroArticle() {
    InitialiserBases();
    for (const char* nom : {"6B", "6A", "5C", "4D"}) classesA.push_back(a.Classes->Creer(TClasseEcole{0, nom}));
    for (int i = 2; i >= 0; --i) {
      const TClasseEcole& c = *a.Classes->Contenu(classesA[static_cast<size_t>(i)]);
      TNetClasseEcole net{c.Ident, c.Nom};
      EXPECT_FALSE(b.NetClasses->AppliquerArticleRecu(&net, MA_Creation, net.Ident));
    }
    for (int i = 0; i < 3; ++i) classesB.push_back(b.Classes->NumeroDIdent(a.Classes->IdentDeNumero(classesA[i])));
    eleveA = a.Eleves->Creer(TEleveEcole{0, "Anne", classesA[0]});
    TNetEleveEcole net{a.Eleves->IdentDeNumero(eleveA), "Anne", a.Classes->IdentDeNumero(classesA[0])};
    EXPECT_FALSE(b.NetEleves->AppliquerArticleRecu(&net, MA_Creation, net.Ident));
    eleveB = b.Eleves->NumeroDIdent(net.Ident);

    TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceNumeros>();
    DeclarerParametreNumeroArticle(info.get(), "Trier", "classes.Elements", a.Classes.get());
    DeclarerParametreNumeroArticle(info.get(), "Trier", "premiere", a.Classes.get());
    DeclarerParametreNumeroArticle(info.get(), "Trier", "Result.Elements", a.Classes.get());
    DeclarerParametreNumeroArticle(info.get(), "Compter", "classes.Elements", a.Classes.get());
    DeclarerParametreNumeroEtGenreArticle(info.get(), "Designer", "article", {a.Classes.get(), a.Eleves.get()},
                                          "genre");
    DeclarerParametreNumeroEtGenreArticle(info.get(), "Designer", "Result", {a.Classes.get(), a.Eleves.get()}, "genre");

    service = CreerRef<TServiceNumeros>(&b);
    TRef<IProxyServiceInvocable> appele(CreerRef<TProxyServiceInvocableGenerique<IServiceNumeros>>(service.get()));
    distant = ServiceEntreBases<IServiceNumeros>(&a, &b, appele.get(), proxy);
  }

  TBaseEcole a, b;
  std::vector<uint32_t> classesA, classesB;
  uint32_t eleveA = 0, eleveB = 0;
  TRef<TServiceNumeros> service;
  TRef<IProxyServiceInvocable> proxy;
  TRef<IServiceNumeros> distant;
};

TEST_F(NumeroArticle, ChaqueCoteVoitSesPropresNumeros) {
  ASSERT_NE(classesA, classesB);
  uint32_t premiere = 99;
  std::vector<uint32_t> tries = distant->Trier({classesA[0], 0, classesA[2], classesA[1]}, premiere);
  EXPECT_EQ(service->Recus, (std::vector<uint32_t>{classesB[0], 0, classesB[2], classesB[1]}));
  // Sorted by name on the receiver, the numbers come back as the caller's.
  EXPECT_EQ(tries, (std::vector<uint32_t>{classesA[2], classesA[1], classesA[0]}));
  EXPECT_EQ(premiere, classesA[2]);
  EXPECT_EQ(distant->Compter(std::vector<uint32_t>{0, classesA[1]}), 2u);
  EXPECT_EQ(service->Recus, (std::vector<uint32_t>{0, classesB[1]}));
}

TEST_F(NumeroArticle, LeGenreChoisitLaTable) {
  EXPECT_EQ(distant->Designer(0, classesA[1]), classesA[1]);
  EXPECT_EQ(distant->Designer(1, eleveA), eleveA);
  EXPECT_EQ(distant->Designer(1, 0), 0u);
  // A genre without a table fails the call.
  EXPECT_THROW(distant->Designer(2, eleveA), EExceptionLectureStream);
}

TEST_F(NumeroArticle, NumeroOuIdentifiantInconnuFaitEchouerLAppel) {
  // 4D exists on the caller's side only: its identifier is unknown to the receiver.
  uint32_t premiere = 0;
  EXPECT_THROW(distant->Trier({classesA[0], classesA[3]}, premiere), EExceptionArticleInexistant);
  // A number the caller's table does not hold is refused before anything is sent.
  EXPECT_THROW(distant->Compter(std::vector<uint32_t>{12345}), EExceptionArticleInexistant);
}

TEST_F(NumeroArticle, IdentifiantsMemorisesToujoursVerifies) {
  const uint32_t ident = a.Classes->IdentDeNumero(classesA[1]);
  EXPECT_EQ(a.NetClasses->NumeroDIdentMemorise(ident), classesA[1]);
  EXPECT_EQ(a.NetClasses->NumeroDIdentMemorise(ident), classesA[1]);
  ASSERT_TRUE(a.Classes->Supprimer(classesA[1]));
  EXPECT_THROW(a.NetClasses->NumeroDIdentMemorise(ident), EExceptionArticleInexistant);
  // A new article gets a new identifier and is found too; an identifier far beyond the table is looked up, not kept.
  const uint32_t nouvelle = a.Classes->Creer(TClasseEcole{0, "3E"});
  EXPECT_EQ(a.NetClasses->NumeroDIdentMemorise(a.Classes->IdentDeNumero(nouvelle)), nouvelle);
  EXPECT_THROW(a.NetClasses->NumeroDIdentMemorise(0xFFFFFFF0u), EExceptionArticleInexistant);
  EXPECT_EQ(a.NetClasses->NumeroDIdentMemorise(0), 0u);
}

TEST_F(NumeroArticle, DeclarationsRefusees) {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceNumeros>();
  EXPECT_THROW(DeclarerParametreNumeroArticle(info.get(), "Trier", "inconnu", a.Classes.get()), EInvalidOperation);
  EXPECT_THROW(DeclarerParametreNumeroArticle(info.get(), "Absente", "classes", a.Classes.get()), EInvalidOperation);
  // An array is not a Cardinal: its elements are.
  EXPECT_THROW(DeclarerParametreNumeroArticle(info.get(), "Trier", "classes", a.Classes.get()), EInvalidOperation);
  EXPECT_THROW(DeclarerParametreNumeroEtGenreArticle(info.get(), "Designer", "article", {a.Classes.get()}, "absent"),
               EInvalidOperation);
}

TEST_F(NumeroArticle, FormeEcriteEtTrace) {
  TRef<ISerialisateurParametre> s =
      InfoServiceInvocable<IServiceNumeros>()->GetInfoMethodeDeNom("Trier")->GetSerialisateurParametre("premiere");
  auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(s.get());
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->NomTable(), "CLASSE");
  // Read in another base, the serialiser takes that base's table of the name.
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    f.EcrireObjet(numero, TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(TRef<IContexteSerialisation>(CreerRef<TContexteSerialisationNetBase>(&b)).get());
  auto relu = TRef<TSerialisateurNumeroArticle>::Adopter(LireObjet<TSerialisateurNumeroArticle>(&f, TFSTout::Format()));
  EXPECT_EQ(relu->NomTable(), "CLASSE");
  EXPECT_EQ(relu->GetTable(), static_cast<TXiClientServeur_*>(b.Classes.get()));

  TMemoryStream trace;
  {
    TFormateurTexte t(&TEncodage::UTF8(), "  ", "", false, &trace);
    numero->SerialiserPourTrace(&t, TFSPourTrace::Format());
  }
  const std::vector<uint8_t> octets = trace.Bytes();
  const std::string texte(octets.begin(), octets.end());
  EXPECT_NE(texte.find("NomTable"), std::string::npos) << texte;
  EXPECT_NE(texte.find("CLASSE"), std::string::npos) << texte;
}

}  // namespace
}  // namespace korvo::tests
