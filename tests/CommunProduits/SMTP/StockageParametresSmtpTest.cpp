// The workstation's SMTP settings in a temporary configuration folder: written and read back, the older forms
// read unconfirmed and rewritten sealed, a key missing a required value, the headless request of incomplete
// settings, the proxy of earlier versions, and the mail profiles without a service.
#include "CommunProduits/SMTP/StockageParametresSmtp.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServiceProfilsMessagerieEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "platform/RegistrePlateforme.h"
#include "platform/RemplacementFichier.h"

namespace korvo {
namespace {

using plateforme::TRacineRegistre;

constexpr std::string_view kCle = "Software\\Korvo\\Parametres SMTP";

std::string Hexa(const std::vector<uint8_t>& octets) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  std::string r;
  for (uint8_t o : octets) {
    r += kHexa[o >> 4];
    r += kHexa[o & 15];
  }
  return r;
}

// The dialog's double: answers as told, completing the settings it is shown.
class TDemandeEssai : public TObjetInterfacable, public virtual IDemandeParametresInternet {
  KORVO_CLASSE(TDemandeEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDemandeParametresInternet)
 public:
  TDemandeEssai() : TObjetInterfacable(true) {}
  bool EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur*, bool AAvecUtilisateurComplet) override {
    ++Appels;
    Complet = AAvecUtilisateurComplet;
    Montres = AParametres;
    if (!Valider) return false;
    AParametres.Confirmes = true;
    if (AParametres.NomExpediteur.empty()) AParametres.NomExpediteur = "Secrétariat";
    return true;
  }
  bool Valider = true;
  int Appels = 0;
  bool Complet = false;
  TypeParametresSmtp Montres;
};

class StockageParametresSmtp : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
    TCleInstallation::DefinirChemin(FDossier / "cle-installation");
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeParametresInternet::IID);
    TCleInstallation::DefinirChemin({});
    ::unsetenv("KORVO_DOSSIER_CONFIGURATION");
  }
  static void Valeur(std::string_view nom, std::string_view valeur, std::string_view cle = kCle) {
    ASSERT_EQ(plateforme::EcrireValeurRegistre(TRacineRegistre::UtilisateurCourant, cle, nom, valeur),
              plateforme::TResultatRegistre::Ok);
  }
  static std::string FichierRegistre() {
    std::ifstream f(plateforme::FichierRegistre(TRacineRegistre::UtilisateurCourant), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static TypeParametresSmtp Complets() {
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = "smtp.exemple.fr";
    p.PortTcpServeur = 587;
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vie.scolaire@exemple.fr";
    p.AdresseReponse = "secretariat@exemple.fr";
    p.ConserverUneCopie = true;
    p.AdresseDesCopies = "archives@exemple.fr";
    p.TousEnCopieCachee = false;
    p.AvecAuthentification = true;
    p.Identifiant.Affecter("compte.smtp");
    p.MotDePasse.AffecterScelle("MotDePasseTresSecret");
    p.TLSImplicite = true;
    p.TimeOut = 45000;
    return p;
  }
  // The values of an earlier version: plain account name, the older cipher's password.
  // Answers the older cipher's bytes in hexadecimal.
  static std::string EcrireAncienneForme() {
    Valeur("NomServeur", "smtp.exemple.fr");
    Valeur("PortIpServeur", "25");
    Valeur("NomExpediteur", "Vie scolaire");
    Valeur("AdresseExpediteur", "vie.scolaire@exemple.fr");
    Valeur("AvecAuthentification", "1");
    Valeur("Identifiant", "ancien.compte");
    std::vector<uint8_t> utf16;
    for (char c : std::string("AncienSecret")) {
      utf16.push_back(static_cast<uint8_t>(c));
      utf16.push_back(0);
    }
    utf16.push_back(0);
    utf16.push_back(0);
    const std::string ancien = Hexa(ChiffrerKorvo(utf16));
    Valeur("MotDePasseCrypte", ancien);
    return ancien;
  }

  tests::DossierTemporaire FDossier;
};

TEST_F(StockageParametresSmtp, EcritureLectureEtMotDePasseScelle) {
  const TypeParametresSmtp ecrits = Complets();
  EcrireParametresSmtp(ecrits);
  TypeParametresSmtp lus;
  LireParametresSmtp(lus);
  EXPECT_TRUE(lus.Confirmes);
  EXPECT_EQ(lus.NomServeur, ecrits.NomServeur);
  EXPECT_EQ(lus.PortTcpServeur, 587);
  EXPECT_EQ(lus.NomExpediteur, ecrits.NomExpediteur);
  EXPECT_EQ(lus.AdresseExpediteur, ecrits.AdresseExpediteur);
  EXPECT_EQ(lus.AdresseReponse, ecrits.AdresseReponse);
  EXPECT_TRUE(lus.ConserverUneCopie);
  EXPECT_EQ(lus.AdresseDesCopies, ecrits.AdresseDesCopies);
  EXPECT_FALSE(lus.TousEnCopieCachee);
  EXPECT_TRUE(lus.AvecAuthentification);
  EXPECT_EQ(lus.Identifiant.ValeurEnClair(), "compte.smtp");
  EXPECT_EQ(lus.Identifiant.ModeComparaison(), 0u);
  EXPECT_EQ(lus.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(lus.MotDePasse.ValeurEnClair(), "MotDePasseTresSecret");
  EXPECT_TRUE(lus.TLSImplicite);
  EXPECT_FALSE(lus.IgnorerStartTls);
  EXPECT_EQ(lus.TimeOut, 45000u);
  EXPECT_FALSE(lus.SontIncomplets());
  const std::string fichier = FichierRegistre();
  EXPECT_EQ(fichier.find("MotDePasseTresSecret"), std::string::npos);
  EXPECT_NE(fichier.find("45000"), std::string::npos);
}

// A reversible password in the current value is read, held sealed and written sealed.
TEST_F(StockageParametresSmtp, MotDePasseReversibleRecrisScelle) {
  TypeParametresSmtp p = Complets();
  EcrireParametresSmtp(p);
  TypeMotDePasseChiffre reversible;
  reversible.Affecter("Reversible");
  Valeur("MotDePasseChiffre", Hexa(reversible.FValeurChiffree));
  TypeParametresSmtp lus;
  LireParametresSmtp(lus);
  EXPECT_TRUE(lus.Confirmes);
  EXPECT_EQ(lus.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(lus.MotDePasse.ValeurEnClair(), "Reversible");
  EcrireParametresSmtp(lus);
  const std::string fichier = FichierRegistre();
  EXPECT_EQ(fichier.find(Hexa(reversible.FValeurChiffree)), std::string::npos);
  TypeParametresSmtp relus;
  LireParametresSmtp(relus);
  EXPECT_EQ(relus.MotDePasse.ValeurEnClair(), "Reversible");
}

// An earlier version's key is read unconfirmed; the dialog's "Valider" writes the current forms only.
TEST_F(StockageParametresSmtp, AnciennesFormesConfirmeesPuisReecrites) {
  const std::string ancien = EcrireAncienneForme();
  TypeParametresSmtp lus;
  LireParametresSmtp(lus);
  EXPECT_FALSE(lus.Confirmes);
  EXPECT_EQ(lus.Identifiant.ValeurEnClair(), "ancien.compte");
  EXPECT_EQ(lus.MotDePasse.ValeurEnClair(), "AncienSecret");
  EXPECT_EQ(lus.MotDePasse.Forme(), FMP_Scelle);

  auto demande = CreerRef<TDemandeEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IDemandeParametresInternet::IID, demande.get());
  TypeParametresSmtp obtenus;
  ObtenirParametresSmtp(obtenus);
  EXPECT_EQ(demande->Appels, 1);
  EXPECT_TRUE(demande->Complet);
  EXPECT_EQ(demande->Montres.Identifiant.ValeurEnClair(), "ancien.compte");
  EXPECT_TRUE(obtenus.Confirmes);

  TypeParametresSmtp relus;
  LireParametresSmtp(relus);
  EXPECT_TRUE(relus.Confirmes);
  EXPECT_EQ(relus.MotDePasse.ValeurEnClair(), "AncienSecret");
  std::string valeur;
  ASSERT_EQ(plateforme::LireValeurRegistre(TRacineRegistre::UtilisateurCourant, kCle, "MotDePasseChiffre", valeur),
            plateforme::TResultatRegistre::Ok);
  EXPECT_TRUE(valeur.starts_with("01")) << valeur;
  ASSERT_EQ(plateforme::LireValeurRegistre(TRacineRegistre::UtilisateurCourant, kCle, "IdentifiantChiffre", valeur),
            plateforme::TResultatRegistre::Ok);
  // Neither the clear password nor its older reversible form is left in the file.
  const std::string fichier = FichierRegistre();
  EXPECT_EQ(fichier.find("AncienSecret"), std::string::npos);
  EXPECT_EQ(fichier.find(ancien), std::string::npos);
  EXPECT_EQ(relus.MotDePasse.Forme(), FMP_Scelle);
}

// A value marked always that is missing, or not a number, gives the default record.
TEST_F(StockageParametresSmtp, ValeurObligatoireAbsente) {
  for (const char* absente : {"AvecAuthentification", "PortIpServeur"}) {
    SCOPED_TRACE(absente);
    const tests::DossierTemporaire dossier;
    ::setenv("KORVO_DOSSIER_CONFIGURATION", dossier.Chemin().c_str(), 1);
    Valeur("NomServeur", "smtp.exemple.fr");
    Valeur("NomExpediteur", "Vie scolaire");
    Valeur(std::string(absente) == "PortIpServeur" ? "AvecAuthentification" : "PortIpServeur", "1");
    TypeParametresSmtp lus;
    lus.NomServeur = "autre";
    LireParametresSmtp(lus);
    EXPECT_FALSE(lus.Confirmes);
    EXPECT_EQ(lus.NomServeur, "");
    EXPECT_EQ(lus.NomExpediteur, "");
    EXPECT_EQ(lus.PortTcpServeur, 25);
    EXPECT_EQ(lus.TimeOut, 10000u);
    EXPECT_TRUE(lus.TousEnCopieCachee);
  }
  Valeur("PortIpServeur", "vingt-cinq");
  Valeur("AvecAuthentification", "0");
  TypeParametresSmtp lus;
  LireParametresSmtp(lus);
  EXPECT_FALSE(lus.Confirmes);
}

// Headless (no dialog registered), incomplete settings stop the mailing with EAbort; a cancelled dialog as well.
TEST_F(StockageParametresSmtp, ParametresIncompletsSansDialogue) {
  TypeParametresSmtp p;
  try {
    ObtenirParametresSmtp(p);
    ADD_FAILURE();
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), "Les paramètres d'envoi des e-mails sont incomplets.");
  }
  auto demande = CreerRef<TDemandeEssai>();
  demande->Valider = false;
  TSingletonDictionnaireExtensions::AjouterExtension(IDemandeParametresInternet::IID, demande.get());
  EXPECT_THROW(ObtenirParametresSmtp(p), EAbort);
  EXPECT_EQ(demande->Appels, 1);
  EXPECT_FALSE(plateforme::CleRegistreExiste(TRacineRegistre::UtilisateurCourant, kCle));
  // Complete settings are answered without the dialog.
  EcrireParametresSmtp(Complets());
  ObtenirParametresSmtp(p);
  EXPECT_EQ(demande->Appels, 1);
  EXPECT_EQ(p.NomServeur, "smtp.exemple.fr");
}

TEST_F(StockageParametresSmtp, ProxyDesVersionsPrecedentes) {
  TypeParametresProxy p = LireParametresProxy();
  EXPECT_FALSE(p.UtiliserProxy);
  EXPECT_EQ(p.NomProxy, "");
  EXPECT_EQ(p.PortTcpProxy, 0);
  Valeur("UtiliserProxy", "1", "Software\\Korvo\\Internet");
  Valeur("ServeurProxy", "proxy.lycee.fr", "Software\\Korvo\\Internet");
  Valeur("PortProxy", "3128", "Software\\Korvo\\Internet");
  p = LireParametresProxy();
  EXPECT_TRUE(p.UtiliserProxy);
  EXPECT_EQ(p.NomProxy, "proxy.lycee.fr");
  EXPECT_EQ(p.PortTcpProxy, 3128);
  // The SMTP key wins when it has "UtiliserProxy".
  Valeur("UtiliserProxy", "0");
  Valeur("NomProxy", "autre.proxy");
  Valeur("PortIpProxy", "8080");
  p = LireParametresProxy();
  EXPECT_FALSE(p.UtiliserProxy);
  EXPECT_EQ(p.NomProxy, "autre.proxy");
  EXPECT_EQ(p.PortTcpProxy, 8080);
}

// Writing stops at each value in turn (the process dying before the settings file is replaced): the failure is
// raised, and what is read afterwards still has a password that opens, the older one or the new one.
int gRemplacementsAvantArret = 0;
bool ArretApres(const std::filesystem::path&) { return gRemplacementsAvantArret-- <= 0; }

TEST_F(StockageParametresSmtp, ArretPendantLEcriture) {
  const std::string ancien = EcrireAncienneForme();
  TypeParametresSmtp nouveaux = Complets();
  for (int arret = 0; arret < 16; ++arret) {
    SCOPED_TRACE(arret);
    gRemplacementsAvantArret = arret;
    plateforme::DefinirInterruptionRemplacement(&ArretApres);
    bool echec = false;
    try {
      EcrireParametresSmtp(nouveaux);
    } catch (const EInOutError&) {
      echec = true;
    }
    plateforme::DefinirInterruptionRemplacement(nullptr);
    TypeParametresSmtp lus;
    LireParametresSmtp(lus);
    const std::string motDePasse = lus.MotDePasse.ValeurEnClair();
    EXPECT_TRUE(motDePasse == "AncienSecret" || motDePasse == "MotDePasseTresSecret") << motDePasse;
    if (!echec) {
      EXPECT_EQ(motDePasse, "MotDePasseTresSecret");
      EXPECT_EQ(FichierRegistre().find(ancien), std::string::npos);
      break;
    }
  }
}

TEST_F(StockageParametresSmtp, ProfilsDuService) {
  EXPECT_FALSE(ServiceProfilsMessagerie());
  EXPECT_TRUE(ListeProfilsMessagerie().empty());
  tests::TInterlocuteurProfilsEssai interlocuteur;
  TypeProfilMessagerie profil;
  profil.Nom = "Académie";
  profil.Parametres.NomServeur = "smtp.academie.fr";
  interlocuteur.Service->Profils = {profil, profil};
  interlocuteur.Service->Profils[1].Nom = "Rectorat";
  ASSERT_TRUE(ServiceProfilsMessagerie());
  const TArrayProfilMessagerie profils = ListeProfilsMessagerie();
  ASSERT_EQ(profils.size(), 2u);
  EXPECT_EQ(profils[1].Nom, "Rectorat");
  EXPECT_EQ(profils[0].Parametres.NomServeur, "smtp.academie.fr");
  // A failure of the service counts as no profile.
  interlocuteur.Service->Echouer = true;
  EXPECT_TRUE(ListeProfilsMessagerie().empty());
}

}  // namespace
}  // namespace korvo
