// The "CAW1" line: its defaults, escapes, nested dependency list and every refusal.
#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

std::string MessageLecture(const std::string& ligne) {
  TypeParamConfigAdminWindows p;
  try {
    LireParamConfigAdminWindows(ligne, p);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(accepté)";
}

TEST(ParamConfigAdminWindows, LesValeursParDefautDonnentSeizeChamps) {
  EXPECT_EQ(EcrireParamConfigAdminWindows({}), "CAW1;0;00;;;;;GASW_Aucune;;;;;;;;;");
  TypeParamConfigAdminWindows lu;
  lu.Titre = "x";
  LireParamConfigAdminWindows("CAW1;0;00;;;;;GASW_Aucune;;;;;;;;;", lu);
  EXPECT_EQ(lu, TypeParamConfigAdminWindows{});
}

TEST(ParamConfigAdminWindows, UnEnregistrementCompletFaitLAllerRetour) {
  TypeParamConfigAdminWindows p;
  p.ModeSilencieux = true;
  p.Affichages = TousAffichagesConfigAdminWindows;
  p.Titre = "a;b\\c";
  p.DossierConfig = "/var/lib/korvo/Plannings";
  p.UrlAReserver = "https://+:443/zekora/";
  p.FiltreReservations = "/zekora/";
  p.ServiceWindows = {
      TypeGenreActionServiceWindows::GASW_Creation,      "Zekora", "KorvoServeur1", "Serveur A",     "Planning; 2026",
      "-Serveur {6F9619FF-8B86-D011-B42D-00C04FC964FF}", "Korvo",  "Serveur",       {"Tcpip", "Afd"}};
  const std::string ligne = EcrireParamConfigAdminWindows(p);
  EXPECT_NE(ligne.find(";a\\;b\\\\c;"), std::string::npos) << ligne;
  // The inner list Tcpip;Afd; escaped once more as the last field.
  EXPECT_EQ(ligne.substr(ligne.size() - 13), "Tcpip\\;Afd\\;;") << ligne;
  EXPECT_NE(ligne.find("CAW1;-1;07;"), std::string::npos);
  TypeParamConfigAdminWindows lu;
  LireParamConfigAdminWindows(ligne, lu);
  EXPECT_EQ(lu, p);
}

TEST(ParamConfigAdminWindows, LesChampsBooleensEtHexadecimaux) {
  struct Cas {
    const char* Silencieux;
    const char* Affichages;
    bool SilencieuxLu;
    uint8_t AffichagesLus;
  };
  for (const Cas& c : {Cas{"TRUE", "7", true, 7}, Cas{"-1", "0005", true, 5}, Cas{"2", "03", true, 3},
                       Cas{"false", "00", false, 0}, Cas{"0", "1", false, 1}}) {
    TypeParamConfigAdminWindows p;
    LireParamConfigAdminWindows(std::string("CAW1;") + c.Silencieux + ";" + c.Affichages + ";;;;;GASW_Aucune;;;;;;;;;",
                                p);
    EXPECT_EQ(p.ModeSilencieux, c.SilencieuxLu) << c.Silencieux;
    EXPECT_EQ(p.Affichages, c.AffichagesLus) << c.Affichages;
  }
}

TEST(ParamConfigAdminWindows, LesLignesRefusees) {
  const std::string quinze = "CAW1;0;00;;;;;GASW_Aucune;;;;;;;;";
  const std::string dixSept = "CAW1;0;00;;;;;GASW_Aucune;;;;;;;;;;";
  struct Cas {
    std::string Ligne;
    std::string Message;
  };
  for (const Cas& c : {
           Cas{"CAW1;0;08;;;;;GASW_Aucune;;;;;;;;;", "Paramètre incorrect"},
           Cas{quinze, "Paramètre incorrect"},
           Cas{dixSept, "Paramètre incorrect"},
           Cas{"CAW2;0;00;;;;;GASW_Aucune;;;;;;;;;", "Paramètre incorrect"},
           Cas{"CAW1;0;00;;;;;GASW_Aucune;;;;;;;;;x", "Chaîne de caractères tronquée"},
           Cas{"CAW1;0;00;;;;;GASW_Aucune;;;;;;;;\\", "Chaîne de caractères tronquée"},
           Cas{"CAW1;oui;00;;;;;GASW_Aucune;;;;;;;;;", "'oui' n'est pas une valeur booléenne"},
           Cas{"CAW1;0;0x1;;;;;GASW_Aucune;;;;;;;;;", "'0x1' n'est pas une valeur entière valide"},
           Cas{"CAW1;0;;;;;;GASW_Aucune;;;;;;;;;", "'' n'est pas une valeur entière valide"},
       })
    EXPECT_EQ(MessageLecture(c.Ligne), c.Message) << c.Ligne;
}

TEST(ParamConfigAdminWindows, UneActionInconnueSeLitSansEtreRefusee) {
  TypeParamConfigAdminWindows p;
  LireParamConfigAdminWindows("CAW1;0;00;;;;;GASW_Formater;;;;;;;;;", p);
  EXPECT_EQ(p.ServiceWindows.Action, TypeGenreActionServiceWindows::GASW_Inconnue);
}

TEST(ParamConfigAdminWindows, UnGuillemetEstRefuseALEcriture) {
  TypeParamConfigAdminWindows p;
  p.ServiceWindows.LigneDeCommande = "-Serveur \"x\"";
  EXPECT_THROW(EcrireParamConfigAdminWindows(p), EArgumentException);
  p = {};
  p.ServiceWindows.Dependances = {"a\"b"};
  EXPECT_THROW(EcrireParamConfigAdminWindows(p), EArgumentException);
}

}  // namespace
}  // namespace korvo
