#include "Librairies/LibrairiesKorvo/Registre.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "DossierTemporaire.h"

namespace korvo {
namespace {

class FenetreTest : public IFenetrePlacable {
 public:
  std::string NomClasse() const override { return "TFormeTest"; }
  bool LirePlacement(TypePlacementFenetre& p) const override {
    p = Placement;
    return true;
  }
  void AppliquerPlacement(const TypePlacementFenetre& p) override {
    Placement = p;
    ++Applications;
  }
  int32_t Largeur() const override { return Placement.Normal.Largeur(); }
  int32_t Hauteur() const override { return Placement.Normal.Hauteur(); }
  void Deplacer(int32_t g, int32_t h) override { Placement.Normal = {g, h, g + Largeur(), h + Hauteur()}; }
  TypeRectangle EcranPrincipal() const override { return {0, 0, 1920, 1080}; }
  TypeRectangle Bureau() const override { return BureauCourant; }
  std::optional<TypeRectangle> FenetrePrincipale() const override { return Principale; }
  std::optional<TypeRectangle> FenetreProprietaire() const override { return std::nullopt; }

  TypePlacementFenetre Placement{false, {10, 10, 410, 310}};
  TypeRectangle BureauCourant{0, 0, 3840, 1080};
  std::optional<TypeRectangle> Principale;
  int Applications = 0;
};

class Registre : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION", FDossier.Chemin().c_str(), 1);
    InitialiserRegistre(TypeVersion::Create({24, 1, 3}, "ZkServeur"));
  }
  void TearDown() override { unsetenv("KORVO_DOSSIER_CONFIGURATION"); }
  tests::DossierTemporaire FDossier;
};

TEST_F(Registre, RacineEtSession) {
  EXPECT_EQ(CleRacineProduit(), "Software\\Korvo\\ZkServeur\\24.1\\");
  EcrireValeurSession("DerniereBase", "/bases/a.zk");
  EXPECT_EQ(LireValeurSession("DerniereBase"), "/bases/a.zk");
  EXPECT_EQ(RegistreProcessus()->LireUserClef("Software\\Korvo\\ZkServeur\\24.1\\Session", "DerniereBase"),
            "/bases/a.zk");
  EXPECT_EQ(LireValeurSession("Absente"), "");
}

TEST_F(Registre, ErreursDecritesJamaisLevees) {
  TRegistre r;
  EXPECT_EQ(r.LireUserClef("Software\\Korvo\\ZkServeur\\24.1\\Session", "X"), "");
  EXPECT_TRUE(r.fWasError);
  EXPECT_EQ(r.fErrorMessage, "OpenKey failed for path \"Software\\Korvo\\ZkServeur\\24.1\\Session\"");
  r.EcrireUserClef("Software\\Korvo\\ZkServeur\\24.1\\Session", "Y", "1");
  EXPECT_FALSE(r.fWasError);
  EXPECT_EQ(r.LireUserClef("Software\\Korvo\\ZkServeur\\24.1\\Session", "X"), "");
  EXPECT_EQ(r.fErrorMessage, "Key \"X\" not found in path \"Software\\Korvo\\ZkServeur\\24.1\\Session\"");
  r.EcrireUserClef("Software\\T", "Long", std::string(8192, 'x'));
  EXPECT_EQ(r.LireUserClef("Software\\T", "Long"), "");
  EXPECT_TRUE(r.fWasError);
  // A machine tree in a folder that cannot be created.
  setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", "/proc/korvo-interdit", 1);
  r.EcrireClef("Software\\Korvo", "V", "1");
  EXPECT_TRUE(r.fWasError);
  EXPECT_EQ(r.fErrorMessage.rfind("RegSetValueEx failed for path \"Software\\Korvo\" key \"V\"", 0), 0u);
  unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
}

TEST_F(Registre, PlacementDesFenetres) {
  const std::string cle = CleRacineProduit() + "Windows\\Planning\\Cours";
  FenetreTest f;
  RegistreProcessus()->EcrireUserClef(cle, "TFormeTestA", "0;100;50;700;900");
  EXPECT_TRUE(RestaurerPositionFenetre(f, poScreenCenter, {"Planning", "Cours"}, "A"));
  EXPECT_EQ(f.Placement.Normal, (TypeRectangle{50, 100, 900, 700}));
  EXPECT_FALSE(f.Placement.Maximisee);

  // A monitor removed: the rectangle no longer fits, the window is centred instead.
  FenetreTest g;
  g.BureauCourant = {0, 0, 800, 600};
  EXPECT_FALSE(RestaurerPositionFenetre(g, poScreenCenter, {"Planning", "Cours"}, "A"));
  EXPECT_EQ(g.Placement.Normal, (TypeRectangle{760, 390, 1160, 690}));

  FenetreTest m;
  m.BureauCourant = {0, 0, 800, 600};
  RegistreProcessus()->EcrireUserClef(cle, "TFormeTestM", "1;100;50;5000;9000");
  EXPECT_TRUE(RestaurerPositionFenetre(m, 0, {"Planning", "Cours"}, "M"));
  EXPECT_TRUE(m.Placement.Maximisee);

  FenetreTest q;
  RegistreProcessus()->EcrireUserClef(cle, "TFormeTestQ", "0;100;50;700");
  EXPECT_FALSE(RestaurerPositionFenetre(q, 0, {"Planning", "Cours"}, "Q"));
  EXPECT_EQ(q.Applications, 0);

  FenetreTest s;
  s.Placement = {true, {20, 30, 220, 130}};
  SauverPositionFenetre(s, {"Planning"}, "S");
  EXPECT_EQ(RegistreProcessus()->LireUserClef(CleRacineProduit() + "Windows\\Planning", "TFormeTestS"),
            "1;30;20;130;220");
}

TEST_F(Registre, PositionsDeRepli) {
  struct TCas {
    int32_t position;
    std::optional<TypeRectangle> principale;
    int32_t gauche, haut;
  };
  const TCas cas[] = {
      {poScreenCenter, std::nullopt, 760, 390},
      {poDesktopCenter, std::nullopt, 1720, 390},
      {poMainFormCenter, TypeRectangle{100, 100, 500, 400}, 100, 100},
      {poMainFormCenter, TypeRectangle{-300, -300, 100, 0}, 0, 0},  // raised to the desktop's edges
      {poMainFormCenter, std::nullopt, 760, 390},
      {poOwnerFormCenter, TypeRectangle{100, 100, 500, 400}, 100, 100},
      {1, std::nullopt, 0, 0},
  };
  for (const TCas& c : cas) {
    FenetreTest f;
    f.Principale = c.principale;
    EXPECT_FALSE(RestaurerPositionFenetre(f, c.position, {"Absente"}));
    EXPECT_EQ(f.Placement.Normal.Gauche, c.gauche) << c.position;
    EXPECT_EQ(f.Placement.Normal.Haut, c.haut) << c.position;
  }
}

}  // namespace
}  // namespace korvo
