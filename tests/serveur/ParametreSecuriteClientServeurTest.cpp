// The connection-security settings: the levels written into the black list and the presence limiter, address
// ranges and prohibitions of the settings text, the address limit by mode, the stored form, a settings text refused
// whole, and the daily follow-up report.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace korvo::tests {
namespace {

constexpr const char* kTexteParDefaut =
    "version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;";

uint32_t Ip(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(c) << 8 | d;
}

size_t Occurrences(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

// A parameters file in a temporary folder, the two managers and the settings bound to them.
struct TSecuriteEssai {
  DossierTemporaire Dossier;
  TClassBlackListageClientServeur BlackListe;
  TClassLimitationDemandeDePresence Limitation;
  TRef<TPersistanceParametresApplicatif> Parametres{Store()};
  TProprio<TParametreSecuriteClientServeur> Securite;

  TRef<TPersistanceParametresApplicatif> Store() {
    return TRef<TPersistanceParametresApplicatif>(korvo::CreerRef<TPersistanceParametresApplicatif>(
        Dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0}, "ZK"), "Serveur.xcfg"));
  }
  // As the data-server module builds it.
  TParametreSecuriteClientServeur& Demarrer() {
    Securite = CreerProprio<TParametreSecuriteClientServeur>(Parametres, false);
    Securite->Lier(&BlackListe, &Limitation);
    Securite->Recharger();
    Securite->FDossierJournaux = "Journaux";
    Securite->FNomJournal = "connexions_serveur";
    return *Securite;
  }
  std::string Fichier() const { return (Dossier / "Serveur.xcfg").string(); }
};

TEST(ParametreSecuriteClientServeur, InstallationNeuveAuNiveau3) {
  TSecuriteEssai e;
  TParametreSecuriteClientServeur& s = e.Demarrer();
  EXPECT_EQ(s.GetParametres(), kTexteParDefaut);
  EXPECT_EQ(s.GetNiveauSecurite(), 3);
  EXPECT_EQ(s.IntervalleSuivi(), 1'800'000);
  EXPECT_FALSE(e.BlackListe.FDesactiverLaBlackListe);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteMachine), 300);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteIP), 300);
  EXPECT_EQ(e.BlackListe.FLimiteNombreEnregistrementBlackList, 1000);
  EXPECT_EQ(e.Limitation.FNombreSignalerPresenceParSecondeMaximum, 100);
  EXPECT_EQ(e.Limitation.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, 20);
  // The events are declared: 15 connections without a login list an address (20 points each, limit 300).
  for (int i = 0; i < 14; ++i) e.BlackListe.Signaler(kEvenementConnexion, Ip(10, 0, 0, 1), {});
  EXPECT_TRUE(e.BlackListe.ConnexionAutorisee(Ip(10, 0, 0, 1)));
  e.BlackListe.Signaler(kEvenementConnexion, Ip(10, 0, 0, 1), {});
  EXPECT_FALSE(e.BlackListe.ConnexionAutorisee(Ip(10, 0, 0, 1)));
}

TEST(ParametreSecuriteClientServeur, NiveauxAppliques) {
  struct TCas {
    int32_t Niveau;
    bool Desactivee;
    int32_t Signaux, Limitation, Enregistrements, LimiteMachine;
    double SortieMachineSecondes, PurgeMinutes;
    int64_t Suivi;
  };
  // Level 7 leaves the managers as level 3 set them and stops the report.
  for (const TCas& c :
       {TCas{1, true, 1000, 0, 1000, 300, 59, 59, 0}, TCas{2, false, 200, 5, 1000, 500, 59, 31, 1'800'000},
        TCas{3, false, 100, 20, 1000, 300, 59, 31, 1'800'000}, TCas{4, false, 50, 30, 500, 300, 300, 11, 600'000},
        TCas{7, false, 100, 20, 1000, 300, 59, 31, 0}}) {
    TSecuriteEssai e;
    TParametreSecuriteClientServeur& s = e.Demarrer();
    s.Initialiser("version 1.0;NiveauSecurite:" + std::to_string(c.Niveau) + ";");
    EXPECT_EQ(s.GetNiveauSecurite(), c.Niveau);
    EXPECT_EQ(e.BlackListe.FDesactiverLaBlackListe, c.Desactivee) << c.Niveau;
    EXPECT_EQ(e.Limitation.FNombreSignalerPresenceParSecondeMaximum, c.Signaux) << c.Niveau;
    EXPECT_EQ(e.Limitation.FDelaiLimitationPourLesDemandesDePresenceEnSecondes, c.Limitation) << c.Niveau;
    EXPECT_EQ(e.BlackListe.FLimiteNombreEnregistrementBlackList, c.Enregistrements) << c.Niveau;
    EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteMachine), c.LimiteMachine) << c.Niveau;
    // By address only: the address takes the machine's limit and exit delay.
    EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteIP), c.LimiteMachine) << c.Niveau;
    EXPECT_NEAR(e.BlackListe.GetDelaiSortieBlackList(EntiteIP) * 86400, c.SortieMachineSecondes, 1e-3) << c.Niveau;
    EXPECT_NEAR(e.BlackListe.GetDelaiSortieBlackList(kIndiceDelaiPurge) * 1440, c.PurgeMinutes, 1e-6) << c.Niveau;
    EXPECT_EQ(s.IntervalleSuivi(), c.Suivi) << c.Niveau;
  }
}

TEST(ParametreSecuriteClientServeur, SetNiveauSecuriteAttendLaProchaineApplication) {
  TSecuriteEssai e;
  TParametreSecuriteClientServeur& s = e.Demarrer();
  s.SetNiveauSecurite(4);
  EXPECT_EQ(e.Limitation.FNombreSignalerPresenceParSecondeMaximum, 100);
  s.SetModePasDeBlacklistage(false);
  EXPECT_EQ(e.BlackListe.FLimiteNombreEnregistrementBlackList, 500);
}

TEST(ParametreSecuriteClientServeur, PlagesEtInterdictions) {
  TSecuriteEssai e;
  TParametreSecuriteClientServeur& s = e.Demarrer();
  s.Initialiser(
      "version 1.0;BOOLEAN:FiltrageDesApplications:1;"
      "IP:10.0.0.9:10.0.0.1:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;"
      "IP:10.1.0.1:10.1.0.9:ParametreSecuriteClientServeur_AdresseServeur:;"
      "IP:::ParametreSecuriteClientServeur_AdresseServeur:ParametreSecuriteClientServeur_AdresseServeurHttp;");
  EXPECT_EQ(e.BlackListe.NiveauAdresse(Ip(10, 0, 0, 1)), ParametreSecuriteClientServeur_AdressePrivilegiee);
  EXPECT_EQ(e.BlackListe.NiveauAdresse(Ip(10, 0, 0, 9)), ParametreSecuriteClientServeur_AdressePrivilegiee);
  EXPECT_EQ(e.BlackListe.NiveauAdresse(Ip(10, 0, 0, 10)), ParametreSecuriteClientServeur_Aucune);
  // Empty addresses: a prohibition, not a range.
  EXPECT_EQ(e.BlackListe.NiveauAdresse(Ip(192, 168, 1, 1)), ParametreSecuriteClientServeur_Aucune);
  EXPECT_FALSE(e.BlackListe.GenreProcessAutorise(Ip(10, 1, 0, 5), GP_ServeurHttp));
  EXPECT_TRUE(e.BlackListe.GenreProcessAutorise(Ip(10, 1, 0, 5), GP_Client));
  EXPECT_TRUE(e.BlackListe.GenreProcessAutorise(Ip(10, 2, 0, 5), GP_ServeurHttp));
  // A new text forgets the earlier ranges.
  s.Initialiser("version 1.0;");
  EXPECT_EQ(e.BlackListe.NiveauAdresse(Ip(10, 0, 0, 1)), ParametreSecuriteClientServeur_Aucune);
}

TEST(ParametreSecuriteClientServeur, LimiteDAdresseSelonLesModes) {
  TSecuriteEssai e;
  TParametreSecuriteClientServeur& s = e.Demarrer();
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteIP), 300);
  s.SetModeBlacklistageMachine(true);
  EXPECT_FALSE(e.BlackListe.FBLackListageUniquementParIP);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteIP), 3000);
  s.SetModePasDeBlacklistage(true);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteIP), 3'000'000);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteMachine), 300'000);
  // Applied again, at a level that leaves the limits unchanged too: never multiplied twice.
  s.Initialiser("version 1.0;NiveauSecurite:1;");
  s.SetModePasDeBlacklistage(true);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteIP), 3'000'000);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteMachine), 300'000);
  s.SetModePasDeBlacklistage(false);
  EXPECT_EQ(e.BlackListe.GetLimiteBlackListage(EntiteIP), 3000);
}

TEST(ParametreSecuriteClientServeur, EnregistreEtRelu) {
  TSecuriteEssai e;
  TParametreSecuriteClientServeur& s = e.Demarrer();
  const std::string texte =
      "version 1.0;NiveauSecurite:4;IP:10.0.0.1:10.0.0.3:ParametreSecuriteClientServeur_AdressePrivilegiee:;";
  s.Initialiser(texte);
  s.SetModePasDeBlacklistage(true);
  TNoeudXml section = e.Parametres->Racine().SelectionnerUn(SectionParametresSecuriteClientServeur);
  ASSERT_TRUE(section);
  EXPECT_EQ(section.Attribut("VERSION"), "1");
  EXPECT_EQ(section.SelectionnerUn("TOUSPARAMETRES").Texte(), texte);
  EXPECT_EQ(section.SelectionnerUn("MODEPASDEBLACKLISTAGE").Texte(), "true");
  EXPECT_EQ(section.SelectionnerUn("MODEMACHINE").Texte(), "false");
  // Any letter case of "true" reads as true.
  section.SelectionnerUn("MODEMACHINE").SetTexte("TRUE");
  ASSERT_TRUE(e.Parametres->EnregistrerParametres());

  TSecuriteEssai relu;
  relu.Parametres = e.Store();
  TParametreSecuriteClientServeur& r = relu.Demarrer();
  EXPECT_EQ(r.GetParametres(), texte);
  EXPECT_EQ(r.GetNiveauSecurite(), 4);
  EXPECT_TRUE(r.GetModePasDeBlacklistage());
  EXPECT_TRUE(r.GetModeBlacklistageMachine());
  EXPECT_EQ(relu.BlackListe.NiveauAdresse(Ip(10, 0, 0, 2)), ParametreSecuriteClientServeur_AdressePrivilegiee);
  EXPECT_EQ(relu.Limitation.FNombreSignalerPresenceParSecondeMaximum, 50);
}

TEST(ParametreSecuriteClientServeur, TexteInvalideRefuseSansRienChanger) {
  struct TCas {
    const char* Texte;
    const char* Message;
  };
  const std::string valide =
      "version 1.0;NiveauSecurite:2;IP:10.0.0.1:10.0.0.3:ParametreSecuriteClientServeur_AdressePrivilegiee:;";
  for (const TCas& c : {
           TCas{"", "Paramètres de sécurité : '' n'est pas une version reconnue (version 1.0 attendue)"},
           TCas{"version 2.0;NiveauSecurite:1;", nullptr},
           TCas{"version 1.0;NiveauSecurite:quatre;", "'quatre' n'est pas une valeur entière valide"},
           TCas{"version 1.0;NiveauSecurite:1;BOOLEAN:GererParInterdiction:oui;",
                "'oui' n'est pas une valeur entière valide"},
           TCas{"version 1.0;BOOLEAN:Inconnue:;", "'' n'est pas une valeur entière valide"},
           TCas{"version 1.0;IP:10.0.0.1:10.0.0.2:ParametreSecuriteClientServeur_Inconnu:;",
                "Paramètres de sécurité : niveau 'ParametreSecuriteClientServeur_Inconnu' inconnu"},
           TCas{"version 1.0;IP:10.0.0.300::ParametreSecuriteClientServeur_AdressePrivilegiee:;", nullptr},
           TCas{"version 1.0;IP:::ParametreSecuriteClientServeur_AdresseServeur:;", nullptr},
       }) {
    TSecuriteEssai e;
    TParametreSecuriteClientServeur& s = e.Demarrer();
    s.Initialiser(valide);
    const std::string fichier = tests::TexteFichier(e.Fichier());
    try {
      s.Initialiser(c.Texte);
      ADD_FAILURE() << "accepté : " << c.Texte;
    } catch (const EConvertError& erreur) {
      if (c.Message) EXPECT_EQ(erreur.Message(), c.Message);
    }
    EXPECT_EQ(s.GetParametres(), valide) << c.Texte;
    EXPECT_EQ(s.GetNiveauSecurite(), 2) << c.Texte;
    EXPECT_EQ(tests::TexteFichier(e.Fichier()), fichier) << c.Texte;
    EXPECT_EQ(e.BlackListe.NiveauAdresse(Ip(10, 0, 0, 2)), ParametreSecuriteClientServeur_AdressePrivilegiee)
        << c.Texte;
    EXPECT_EQ(e.Limitation.FNombreSignalerPresenceParSecondeMaximum, 200) << c.Texte;
  }
  // Entries after the first empty one are not read.
  TSecuriteEssai e;
  e.Demarrer().Initialiser("version 1.0;NiveauSecurite:2;;NiveauSecurite:x;");
  EXPECT_EQ(e.Securite->GetNiveauSecurite(), 2);
}

TEST(ParametreSecuriteClientServeur, TexteEnregistreInvalideJournaliseEtDefautsAppliques) {
  TSecuriteEssai e;
  e.Demarrer().Initialiser("version 1.0;NiveauSecurite:4;");
  TNoeudXml section = e.Parametres->Racine().SelectionnerUn(SectionParametresSecuriteClientServeur);
  section.SelectionnerUn("TOUSPARAMETRES").SetTexte("version 1.0;NiveauSecurite:4x;");
  ASSERT_TRUE(e.Parametres->EnregistrerParametres());
  const std::string fichier = tests::TexteFichier(e.Fichier());

  TJournalCapture journal;
  TSecuriteEssai relu;
  relu.Parametres = e.Store();
  TParametreSecuriteClientServeur& r = relu.Demarrer();
  EXPECT_EQ(r.GetParametres(), kTexteParDefaut);
  EXPECT_EQ(r.GetNiveauSecurite(), 3);
  EXPECT_EQ(relu.Limitation.FNombreSignalerPresenceParSecondeMaximum, 100);
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_NE(journal.journaux->Evenements[0].Information.find("Paramètres de sécurité enregistrés invalides"),
            std::string::npos);
  EXPECT_NE(journal.journaux->Evenements[0].Detail.find("'4x'"), std::string::npos);
  // The stored text is left for the administrator to see and replace.
  EXPECT_EQ(tests::TexteFichier(e.Fichier()), fichier);
}

TEST(ParametreSecuriteClientServeur, RapportDeSuiviQuotidien) {
  TSecuriteEssai e;
  TRef<TInformationApplication> information(
      CreerRef<TInformationApplication>(TypeVersion::Create({11, 0}, "ZK"), "ZK"));
  information->SetRepertoireDonnees((e.Dossier / "donnees").string());
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information.get());
  TParametreSecuriteClientServeur& s = e.Demarrer();
  TDateTime maintenant = EncoderDateHeure(2025, 3, 14, 9, 30, 5, 0);
  s.SetHorloge([&maintenant] { return maintenant; });
  // A host name that would be markup in the report.
  e.BlackListe.Signaler(kEvenementIdentification, Ip(10, 0, 0, 7), "<script>pc</script>");
  s.EcrireSuivi();
  maintenant += 1.0 / 48;
  s.EcrireSuivi();
  const std::string chemin = (e.Dossier / "donnees" / "Journaux" / "connexions_serveur" / "2025-03-14.log").string();
  EXPECT_EQ(s.CheminSuivi(DatePart(maintenant)), chemin);
  const std::string rapport = tests::TexteFichier(chemin);
  EXPECT_EQ(rapport.rfind("\xEF\xBB\xBF<HTML>", 0), 0u);
  EXPECT_EQ(Occurrences(rapport, "<HTML>"), 1u);
  EXPECT_EQ(Occurrences(rapport, "Suivi des connexions du 14/03/2025<BR><BR>\r\n"), 1u);
  EXPECT_EQ(Occurrences(rapport, "<br><hr align=\"left\" width=\"800px\">"), 2u);
  EXPECT_NE(rapport.find("<hr align=\"left\" width=\"800px\">09:30:05<br>"), std::string::npos);
  EXPECT_NE(rapport.find("<hr align=\"left\" width=\"800px\">10:00:05<br>"), std::string::npos);
  EXPECT_EQ(Occurrences(rapport, "Adresses IP connectées"), 2u);
  EXPECT_NE(rapport.find("10.0.0.7"), std::string::npos);
  EXPECT_EQ(rapport.find("<script>"), std::string::npos);
  EXPECT_EQ(Occurrences(rapport, "Postes connectés identifiés</td></tr></table>"), 2u);
  // The statistics take yesterday's file.
  maintenant = EncoderDateHeure(2025, 3, 15, 0, 5, 0, 0);
  EXPECT_EQ(s.GetFichierLogHier(), chemin);
  EXPECT_EQ(s.GetNomRepertoire(), "ConnexionsTCP");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

TEST(ParametreSecuriteClientServeur, TexteDeSurveillance) {
  TSecuriteEssai e;
  TParametreSecuriteClientServeur& s = e.Demarrer();
  e.BlackListe.Signaler(kEvenementIdentification, Ip(10, 0, 0, 7), {});
  const std::string texte = s.GetInfosSurveillance();
  EXPECT_EQ(texte.rfind("IPPosteConnecte?", 0), 0u);
  EXPECT_NE(texte.find(";10.0.0.7;"), std::string::npos) << texte;
  EXPECT_NE(texte.find("?PosteConnecteIdentifie??DateHeureSaturation?"), std::string::npos);
  EXPECT_EQ(texte.back(), '?');
}

}  // namespace
}  // namespace korvo::tests
