#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"

#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"

namespace korvo {
namespace {

class DernieresBases : public testing::Test {
 protected:
  TRef<TPersistanceParametresApplicatif> Parametres() {
    return TRef<TPersistanceParametresApplicatif>(CreerRef<TPersistanceParametresApplicatif>(
        FDossier.Chemin().string(), nullptr, TypeVersion::Create({8, 1}, ""), "Zk.xcfg"));
  }
  TRef<TGestionDernieresBasesOuvertes> Gestion(IPersistanceParametresApplicatif* p, int32_t capacite) {
    auto g = CreerRef<TGestionDernieresBasesOuvertes>(p, capacite);
    g->GetEvenementBasesOuvertes()->Ajouter(
        TMethode<TEvenementBasesOuvertes>(this, [this](TypeEvenementBasesOuvertes e) { FEvenements.push_back(e); }));
    return g;
  }
  static std::vector<std::string> Liste(IGestionDernieresBasesOuvertes& g) {
    std::vector<std::string> r;
    for (int32_t i = 0; i < g.GetNbBasesMemorisees(); ++i) r.push_back(g.GetBaseMemorisee(i));
    return r;
  }
  tests::DossierTemporaire FDossier;
  std::vector<TypeEvenementBasesOuvertes> FEvenements;
};

TEST_F(DernieresBases, LaVingtEtUniemeChasseLaPlusAncienne) {
  auto p = Parametres();
  auto g = Gestion(p.get(), CapaciteDernieresBasesServeur);
  for (int i = 0; i < 20; ++i) g->MemoriserBase("base" + std::to_string(i), true);
  EXPECT_EQ(g->GetNbBasesMemorisees(), 20);
  EXPECT_EQ(g->GetBaseMemorisee(19), "base0");
  g->MemoriserBase("base20", true);
  EXPECT_EQ(g->GetNbBasesMemorisees(), 20);
  EXPECT_EQ(g->GetBaseMemorisee(0), "base20");
  EXPECT_EQ(g->GetBaseMemorisee(19), "base1");
  EXPECT_EQ(g->GetBaseMemorisee(20), "");
}

TEST_F(DernieresBases, RouvrirUneBaseLaRemetEnTeteEtNeSignaleQueLOrdre) {
  auto p = Parametres();
  auto g = Gestion(p.get(), 20);
  for (int i = 0; i < 20; ++i) g->MemoriserBase("base" + std::to_string(i), true);
  FEvenements.clear();
  const std::string cinquieme = g->GetBaseMemorisee(4);  // base15
  g->MemoriserBase(cinquieme, true);
  EXPECT_EQ(g->GetNbBasesMemorisees(), 20);
  EXPECT_EQ(g->GetBaseMemorisee(0), "base15");
  EXPECT_EQ(g->GetBaseMemorisee(1), "base19");
  EXPECT_EQ(g->GetBaseMemorisee(4), "base16");
  EXPECT_EQ(g->GetBaseMemorisee(5), "base14");
  EXPECT_EQ(FEvenements, std::vector<TypeEvenementBasesOuvertes>{TypeEvenementBasesOuvertes::evt_ChangementOrdre});
  // Case-sensitive: "BASE15" is another base.
  g->MemoriserBase("BASE15", true);
  EXPECT_EQ(g->GetBaseMemorisee(1), "base15");
}

TEST_F(DernieresBases, RetraitEtNombreVisible) {
  auto p = Parametres();
  auto g = Gestion(p.get(), 20);
  g->MemoriserBase("a", true);
  g->MemoriserBase("b", true);
  FEvenements.clear();
  g->MemoriserBase("absente", false);
  EXPECT_EQ(Liste(*g), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(FEvenements.size(), 1u);
  g->MemoriserBase("b", false);
  EXPECT_EQ(Liste(*g), std::vector<std::string>{"a"});
  g->SetNbMaxBasesVisibles(50);
  EXPECT_EQ(g->GetNbMaxBasesVisibles(), 20);
  EXPECT_EQ(FEvenements.back(), TypeEvenementBasesOuvertes::evt_ChangementNbBases);
  EXPECT_EQ(Gestion(nullptr, 150)->GetNbMaxBasesMemorisees(), 99);
  EXPECT_EQ(Gestion(nullptr, 98)->GetNbMaxBasesMemorisees(), 98);
}

TEST_F(DernieresBases, RelectureDuFichier) {
  {
    auto p = Parametres();
    auto g = Gestion(p.get(), 20);
    g->MemoriserBase("/bases/a.zk", true);
    g->MemoriserBase("/bases/b.zk", true);
    g->SetNbMaxBasesVisibles(7);
  }
  auto p = Parametres();
  auto g = Gestion(p.get(), 20);
  EXPECT_EQ(Liste(*g), (std::vector<std::string>{"/bases/b.zk", "/bases/a.zk"}));
  EXPECT_EQ(g->GetNbMaxBasesVisibles(), 7);
  TNoeudXml section;
  int32_t version = 0;
  bool modele = false;
  ASSERT_TRUE(p->LireSectionParametres("DernieresBasesLues", section, version, modele));
  EXPECT_EQ(version, 1);
  EXPECT_EQ(section.Xml(),
            "<DernieresBasesLues VERSION=\"1\"><NbMaxBasesVisibles>7</NbMaxBasesVisibles>"
            "<NbBasesMemorisees>2</NbBasesMemorisees><BasesMemorisees0>/bases/b.zk</BasesMemorisees0>"
            "<BasesMemorisees1>/bases/a.zk</BasesMemorisees1></DernieresBasesLues>");
}

TEST_F(DernieresBases, CompteDuFichierBorneParSesElements) {
  auto p = Parametres();
  TNoeudXml s;
  p->EcrireSectionParametres("DernieresBasesLues", 1, s, true);
  s.AjouterEnfant(s.Document()->CreerElement("NbBasesMemorisees")).SetTexte("2000000000");
  s.AjouterEnfant(s.Document()->CreerElement("BasesMemorisees0")).SetTexte("x");
  s.AjouterEnfant(s.Document()->CreerElement("NbMaxBasesVisibles")).SetTexte("pas un nombre");
  auto g = Gestion(p.get(), 20);
  EXPECT_EQ(g->GetNbMaxBasesVisibles(), 10);
  EXPECT_LE(g->GetNbBasesMemorisees(), 3);
  EXPECT_EQ(g->GetBaseMemorisee(0), "x");
}

}  // namespace
}  // namespace korvo
