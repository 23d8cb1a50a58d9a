// The security screen's settings without a window: the text written from the state and the table (the example of a
// forbidden range byte for byte, a rule after the two options), the text read back (level, mode, filter, rules,
// entries after the first empty item ignored, an unknown version, a non-numeric level), the two orders of the table,
// the level texts, the list colours and kinds, the range address check, and the read-back before sending.
#include <gtest/gtest.h>

#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServeurGraphique/Ecrans/ReglesParametreSecurite.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"

namespace korvo {
namespace {

constexpr const char* kInterdite = "ParametreSecuriteClientServeur_AdresseInderdite";
constexpr const char* kAucune = "ParametreSecuriteClientServeur_Aucune";

class ParametreSecurite : public ::testing::Test {
 protected:
  std::string Relu(const std::string& texte) {
    LireTexteParametresSecurite(texte, etat, table, &avertissement);
    return EcrireTexteParametresSecurite(etat, table);
  }
  TXiEnregistrementParametreSecuriteClientServeur table;
  TEtatParametresSecurite etat;
  std::string avertissement;
};

TEST_F(ParametreSecurite, ExempleDUnePlageInterditeOctetPourOctet) {
  table.AjouterPlage("10.0.0.1", "10.0.0.9", ParametreSecuriteClientServeur_AdresseInderdite);
  const std::string attendu = std::string("version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;") +
                              "BOOLEAN:FiltrageDesApplications:0;IP:10.0.0.1:10.0.0.9:" + kInterdite + ":" + kAucune +
                              ";;";
  EXPECT_EQ(EcrireTexteParametresSecurite(etat, table), attendu);
  EXPECT_EQ(Relu(attendu), attendu);
  EXPECT_TRUE(etat.ParInterdiction);
  EXPECT_EQ(table.Plages(ParametreSecuriteClientServeur_AdresseInderdite).size(), 1u);
}

TEST_F(ParametreSecurite, LectureParCas) {
  struct Cas {
    const char* nom;
    std::string texte;
    int32_t niveau;
    bool interdiction;
    bool filtrage;
    int32_t regle;  // the only rule checked, -1 none
    uint32_t entrees;
  };
  const std::string v = "version 1.0;";
  const Cas cas[] = {
      {"niveau 2", v + "NiveauSecurite:2;;", 2, true, false, -1, 0},
      {"autorisation", v + "BOOLEAN:GererParInterdiction:0;;", 3, false, false, -1, 0},
      {"une règle du service web",
       v + "IP:::ParametreSecuriteClientServeur_AdresseServiceWeb:ParametreSecuriteClientServeur_AdresseClient;;", 3,
       true, false, 4, 1},
      {"après le premier article vide", v + "NiveauSecurite:2;;NiveauSecurite:4;IP:1.1.1.1:1.1.1.2:x:y;", 2, true,
       false, -1, 0},
      {"version inconnue",
       "version 2.0;NiveauSecurite:1;BOOLEAN:FiltrageDesApplications:1;IP:1.1.1.1:1.1.1.1:" + std::string(kInterdite) +
           ":" + kAucune + ";;",
       3, true, false, -1, 0},
      {"filtrage", v + "BOOLEAN:FiltrageDesApplications:1;;", 3, true, true, -1, 0},
      {"niveau tenu dans le curseur", v + "NiveauSecurite:9;;", 4, true, false, -1, 0},
      {"nom inconnu", v + "IP:1.1.1.1:1.1.1.2:Quoi:" + kAucune + ";;", 3, true, false, -1, 1},
      {"articles inconnus ignorés", v + "AUTRE:1;BOOLEAN:Autre:1;NiveauSecurite:1;;", 1, true, false, -1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    LireTexteParametresSecurite(c.texte, etat, table, &avertissement);
    EXPECT_EQ(etat.Niveau, c.niveau);
    EXPECT_EQ(etat.ParInterdiction, c.interdiction);
    EXPECT_EQ(etat.Filtrage, c.filtrage);
    EXPECT_FALSE(etat.FiltrageServeur);
    for (int32_t i = 0; i < kNombreReglesSecurite; ++i) EXPECT_EQ(etat.Regles[i], i == c.regle) << i;
    EXPECT_EQ(table.Nombre(), c.entrees);
    EXPECT_TRUE(avertissement.empty());
  }
}

TEST_F(ParametreSecurite, NiveauDeuxRelu) {
  const std::string texte = Relu("version 1.0;NiveauSecurite:2;;");
  EXPECT_EQ(texte.rfind("version 1.0;NiveauSecurite:2;", 0), 0u) << texte;
  const TTextesNiveauSecurite t = TextesNiveauSecurite(etat.Niveau);
  EXPECT_EQ(t.Titre, "Niveau faible");
  EXPECT_TRUE(t.LimitationUdp.ends_with(" (200)"));
}

TEST_F(ParametreSecurite, RegleEcriteApresLesDeuxOptions) {
  const std::string regle =
      "IP:::ParametreSecuriteClientServeur_AdresseServiceWeb:ParametreSecuriteClientServeur_AdresseClient;";
  EXPECT_EQ(Relu("version 1.0;" + regle + ";"),
            "version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;"
            "BOOLEAN:FiltrageDesApplications:0;" +
                regle + ";");
}

TEST_F(ParametreSecurite, NiveauNonNumeriqueSignaleEtLaisse) {
  LireTexteParametresSecurite("version 1.0;NiveauSecurite:abc;;", etat, table, &avertissement);
  EXPECT_EQ(etat.Niveau, 3);
  EXPECT_NE(avertissement.find("'abc'"), std::string::npos) << avertissement;
}

TEST_F(ParametreSecurite, PlagesParGenreEtBasculeDuMode) {
  table.AjouterPlage("10.0.0.5", "10.0.0.5", ParametreSecuriteClientServeur_AdresseInderdite);
  table.AjouterPlage("192.168.0.1", "192.168.0.9", ParametreSecuriteClientServeur_AdressePrivilegiee);
  table.AjouterPlage("10.0.0.1", "10.0.0.2", ParametreSecuriteClientServeur_AdresseInderdite);
  table.Creer(
      {"", "", ParametreSecuriteClientServeur_AdresseServeurHttp, ParametreSecuriteClientServeur_AdresseClient});
  // Authorisation mode: the controlled list shows the other kind, empty here; the forbidden ranges stay written.
  EXPECT_TRUE(table.Plages(GenreListeControlee(false)).empty());
  EXPECT_EQ(table.Plages(GenreListeControlee(true)).size(), 2u);
  etat.ParInterdiction = false;
  const std::string texte = EcrireTexteParametresSecurite(etat, table);
  EXPECT_NE(texte.find("IP:10.0.0.5:10.0.0.5:"), std::string::npos);
  // Kind order: privileged (3) before forbidden (4); a rule entry is not a range and is not written as one.
  EXPECT_LT(texte.find("192.168.0.1"), texte.find("10.0.0.5"));
  EXPECT_EQ(texte.find("IP:::"), std::string::npos);
  EXPECT_TRUE(table.SupprimerPlage(ParametreSecuriteClientServeur_AdresseInderdite, 1));
  EXPECT_FALSE(table.SupprimerPlage(ParametreSecuriteClientServeur_AdresseInderdite, 1));
  EXPECT_EQ(table.Nombre(), 3u);
}

TEST_F(ParametreSecurite, OrdreDesAdressesSansCasse) {
  table.Creer({"b", "1", 3, 1});
  table.Creer({"A", "2", 3, 1});
  table.Creer({"a", "1", 4, 1});
  std::vector<std::string> ordre;
  for (int32_t rang = 1; rang <= 3; ++rang) {
    const auto* e = table.Contenu(table.IndexAdresses->NumeroDeRang(rang));
    ordre.push_back(e->IP1 + e->IP2);
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"a1", "A2", "b1"}));
}

TEST(ReglesParametreSecurite, AdressesDePlage) {
  const struct {
    const char* texte;
    bool valide;
  } cas[] = {{"10.0.0.1", true}, {"255.255.255.255", true}, {"10.0.0:1", false}, {"10.0.0.1;", false},
             {"10.0.0", false},  {"10.0.0.256", false},     {"", false},         {"abc", false}};
  for (const auto& c : cas) EXPECT_EQ(AdressePlageValide(c.texte), c.valide) << c.texte;
}

TEST(ReglesParametreSecurite, TextesEtCouleursParNiveau) {
  const struct {
    int32_t niveau;
    const char* titre;
    const char* fin;
  } cas[] = {{1, "Désactivé", "(dénis de service)"},
             {2, "Niveau faible", " (200)"},
             {3, "Niveau moyen", " (100)"},
             {4, "Niveau élevé", " (50)"}};
  for (const auto& c : cas) {
    const TTextesNiveauSecurite t = TextesNiveauSecurite(c.niveau);
    EXPECT_EQ(t.Titre, c.titre);
    EXPECT_TRUE(t.LimitationUdp.ends_with(c.fin)) << t.LimitationUdp;
    EXPECT_EQ(t.Protection.rfind("- ", 0), 0u);
  }
  EXPECT_NE(TextesNiveauSecurite(4).Protection.find(" (5 minutes de blocage après 3 essais)"), std::string::npos);
  EXPECT_NE(TextesNiveauSecurite(4).Journalisation.find("10 minutes"), std::string::npos);
  EXPECT_EQ(CouleurListeSecurite(GenreListeControlee(true), false), 0xFF0000u);
  EXPECT_EQ(CouleurListeSecurite(GenreListeControlee(false), false), 0x008000u);
  EXPECT_EQ(CouleurListeSecurite(ParametreSecuriteClientServeur_AdressePrivilegiee, false), 0x0000FFu);
  EXPECT_EQ(CouleurListeSecurite(ParametreSecuriteClientServeur_AdresseServiceWeb, true), 0x008000u);
  EXPECT_EQ(CouleurListeSecurite(ParametreSecuriteClientServeur_AdresseServiceWeb, false), 0x808080u);
}

class TAdminEssai : public TObjetInterfacable, public virtual IAdminParametresSecuriteClientServeur {
  KORVO_CLASSE(TAdminEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdminParametresSecuriteClientServeur)
 public:
  TAdminEssai() : TObjetInterfacable(false) {}
  std::string GetParametres() override { return Recu; }
  std::string GetInfosSurveillance() override { return {}; }
  void Initialiser(const std::string& donnees) override {
    Recu = donnees;
    ++Envois;
  }
  bool GetModePasDeBlacklistage() override { return false; }
  void SetModePasDeBlacklistage(bool) override {}
  bool GetModeBlacklistageMachine() override { return false; }
  void SetModeBlacklistageMachine(bool) override {}
  int32_t GetNiveauSecurite() override { return 3; }
  void SetNiveauSecurite(int32_t) override {}
  std::string Recu;
  int Envois = 0;
};

TEST_F(ParametreSecurite, EnvoiApresRelecture) {
  TAdminEssai admin;
  std::string erreur;
  table.AjouterPlage("10.0.0.1", "10.0.0.1", ParametreSecuriteClientServeur_AdresseInderdite);
  const std::string bon = EcrireTexteParametresSecurite(etat, table);
  EXPECT_TRUE(EnvoyerParametresSecurite(admin, bon, &erreur)) << erreur;
  EXPECT_EQ(admin.Recu, bon);
  // An address that would shift the fields never leaves the screen.
  table.AjouterPlage("10.0.0:1", "10.0.0.2", ParametreSecuriteClientServeur_AdresseInderdite);
  EXPECT_FALSE(EnvoyerParametresSecurite(admin, EcrireTexteParametresSecurite(etat, table), &erreur));
  EXPECT_FALSE(erreur.empty());
  EXPECT_EQ(admin.Envois, 1);
}

}  // namespace
}  // namespace korvo
