// The dialog "Paramètres de connexion" offscreen: its validation (message and focus of each required field), the
// time-out slider and the default port, the profile menu, the SMTP test against a real server (and its trace file),
// the SMS test's diagnosis, the request registered for ObtenirParametresSmtp, the layout helpers; screenshots of the
// full dialog, the reduced one and the server frame.
#include "CommunProduits/CommunProduitsEcrans/FicheParametresInternet.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/CommunProduitsEcrans/DemandeParametresInternet.h"
#include "CommunProduits/CommunProduitsEcrans/PositionnementControles.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "MessagesSimplesEssai.h"
#include "PasserelleSMSEssai.h"
#include "ServeurSmtpEssai.h"
#include "ServiceProfilsMessagerieEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "platform/RegistrePlateforme.h"

namespace korvo {
namespace {

std::vector<std::string> gOuverts;
void OuvrirEssai(const std::string& chemin) { gOuverts.push_back(chemin); }

class FicheParametresInternet : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
    TCleInstallation::DefinirChemin(FDossier / "cle-installation");
  }
  void TearDown() override {
    TDemandeParametresInternet::SetObservateur({});
    TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeParametresInternet::IID);
    TCleInstallation::DefinirChemin({});
    ::unsetenv("KORVO_DOSSIER_CONFIGURATION");
  }
  static TypeParametresSmtp Complets(uint16_t port = 25) {
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = "localhost";
    p.PortTcpServeur = port;
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vie.scolaire@exemple.fr";
    p.AdresseReponse = "secretariat@exemple.fr";
    p.IgnorerStartTls = true;
    return p;
  }
  // The widget that has (or would have, offscreen) the focus.
  static QWidget* Focus(TFicheParametresInternet& f) { return f.focusWidget(); }

  tests::DossierTemporaire FDossier;
  tests::TPileMessagesEssai FMessages;
};

TEST_F(FicheParametresInternet, ValidationChampParChamp) {
  struct TCas {
    const char* Nom;
    std::function<void(TFicheParametresInternet&)> Vider;
    std::string Message;
    std::function<QWidget*(TFicheParametresInternet&)> Champ;
  };
  const TCas cas[] = {
      {"nom", [](auto& f) { f.EditNom()->clear(); }, "Vous devez spécifier le nom de l'expéditeur.",
       [](auto& f) -> QWidget* { return f.EditNom(); }},
      {"adresse", [](auto& f) { f.EditAdresse()->setText("  "); },
       "Vous devez spécifier l'adresse électronique de l'expéditeur.",
       [](auto& f) -> QWidget* { return f.EditAdresse(); }},
      {"copies",
       [](auto& f) {
         f.CaseConserverCopie()->SetChecked(true);
         f.EditCopies()->clear();
       },
       "Vous devez spécifier l'adresse électronique de destination des copies.",
       [](auto& f) -> QWidget* { return f.EditCopies(); }},
      {"serveur", [](auto& f) { f.FrameMessagerie()->EditServeur()->clear(); },
       "Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie dans la rubrique \"Courrier sortant "
       "(SMTP)\".",
       [](auto& f) -> QWidget* { return f.FrameMessagerie()->EditServeur(); }},
      {"compte",
       [](auto& f) {
         f.FrameMessagerie()->CaseAuthentification()->SetChecked(true);
         f.FrameMessagerie()->ChoixStartTls()->SetChecked(true);
         f.FrameMessagerie()->EditCompte()->clear();
       },
       "Vous devez spécifier un identifiant pour la connexion au serveur de messagerie.",
       [](auto& f) -> QWidget* { return f.FrameMessagerie()->EditCompte(); }},
      {"authentification sans TLS",
       [](auto& f) {
         f.FrameMessagerie()->CaseAuthentification()->SetChecked(true);
         f.FrameMessagerie()->EditCompte()->setText("compte");
         f.FrameMessagerie()->ChoixSansTls()->SetChecked(true);
       },
       "L'authentification demande une communication chiffrée : l'identifiant et le mot de passe ne sont pas "
       "envoyés sans TLS.",
       [](auto& f) -> QWidget* { return f.FrameMessagerie()->ChoixSansTls(); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TFicheParametresInternet fiche;
    fiche.Afficher(Complets(), true);
    fiche.show();
    EXPECT_TRUE(fiche.Valider());
    c.Vider(fiche);
    FMessages.Messages->Messages.clear();
    EXPECT_FALSE(fiche.Valider());
    ASSERT_EQ(FMessages.Messages->Messages.size(), 1u);
    EXPECT_EQ(FMessages.Messages->Messages[0], c.Message);
    EXPECT_EQ(Focus(fiche), c.Champ(fiche));
  }
  // The reduced user part does not check the copies.
  TFicheParametresInternet reduite;
  TypeParametresSmtp p = Complets();
  p.ConserverUneCopie = true;
  reduite.Afficher(p, false);
  EXPECT_TRUE(reduite.Valider());
}

TEST_F(FicheParametresInternet, DelaiPortEtLecture) {
  TFicheParametresInternet fiche;
  TypeParametresSmtp p = Complets(587);
  p.TimeOut = 0;
  p.AvecAuthentification = true;
  p.Identifiant.Affecter("compte");
  p.MotDePasse.AffecterScelle("secret");
  p.TLSImplicite = true;
  p.IgnorerStartTls = true;
  fiche.Afficher(p, true);
  TFrameParametresMessagerie& frame = *fiche.FrameMessagerie();
  EXPECT_EQ(frame.Delai()->value(), 10);
  EXPECT_EQ(frame.LibelleDelai()->text().toStdString(), "10 secondes");
  EXPECT_TRUE(frame.ChoixSansTls()->Checked());
  EXPECT_FALSE(frame.ChoixTlsImplicite()->Checked());
  EXPECT_EQ(frame.EditCompte()->text().toStdString(), "compte");
  EXPECT_EQ(frame.EditMotDePasse()->text().toStdString(), "secret");
  EXPECT_EQ(frame.EditMotDePasse()->echoMode(), QLineEdit::Password);
  frame.EditPort()->clear();
  frame.EditServeur()->setText("  smtp.exemple.fr ");
  frame.ChoixTlsImplicite()->SetChecked(true);
  TypeParametresSmtp lus;
  fiche.Lire(lus);
  EXPECT_EQ(lus.TimeOut, 10000u);
  EXPECT_EQ(frame.EditPort()->text().toStdString(), "25");
  EXPECT_EQ(lus.PortTcpServeur, 25);
  EXPECT_EQ(lus.NomServeur, "smtp.exemple.fr");
  EXPECT_TRUE(lus.TLSImplicite);
  EXPECT_FALSE(lus.IgnorerStartTls);
  EXPECT_EQ(lus.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(lus.MotDePasse.ValeurEnClair(), "secret");
  EXPECT_EQ(lus.NomExpediteur, "Vie scolaire");
  frame.Delai()->setValue(45);
  EXPECT_EQ(frame.LibelleDelai()->text().toStdString(), "45 secondes");
  frame.EditPort()->setText("25a");
  EXPECT_THROW(fiche.Lire(lus), EConvertError);
  // A password that does not open leaves both fields empty.
  TypeParametresSmtp illisible = p;
  illisible.MotDePasse.FValeurChiffree = {FMP_Scelle, 1, 2, 3};
  frame.Afficher(illisible);
  EXPECT_TRUE(frame.EditCompte()->text().isEmpty());
  EXPECT_TRUE(frame.EditMotDePasse()->text().isEmpty());
}

TEST_F(FicheParametresInternet, ProfilGardeLExpediteur) {
  TFicheParametresInternet fiche;
  fiche.Afficher(Complets(), true);
  EXPECT_TRUE(fiche.BoutonProfil()->isHidden());
  TypeProfilMessagerie profil;
  profil.Nom = "Académie";
  profil.Parametres.NomServeur = "smtp.academie.fr";
  profil.Parametres.PortTcpServeur = 465;
  profil.Parametres.NomExpediteur = "Autre nom";
  profil.Parametres.AdresseExpediteur = "autre@academie.fr";
  profil.Parametres.TLSImplicite = true;
  profil.Parametres.TimeOut = 30000;
  fiche.SetProfils({profil});
  EXPECT_FALSE(fiche.BoutonProfil()->isHidden());
  ASSERT_EQ(fiche.MenuProfils()->actions().size(), 1);
  EXPECT_EQ(fiche.MenuProfils()->actions()[0]->text().toStdString(), "Académie");
  fiche.MenuProfils()->actions()[0]->trigger();
  TypeParametresSmtp lus;
  fiche.Lire(lus);
  EXPECT_EQ(lus.NomServeur, "smtp.academie.fr");
  EXPECT_EQ(lus.PortTcpServeur, 465);
  EXPECT_TRUE(lus.TLSImplicite);
  EXPECT_EQ(lus.TimeOut, 30000u);
  EXPECT_EQ(lus.NomExpediteur, "Vie scolaire");
  EXPECT_EQ(lus.AdresseExpediteur, "vie.scolaire@exemple.fr");
}

TEST_F(FicheParametresInternet, TestSmtpContreUnServeur) {
  tests::TServeurSmtpEssai serveur(FDossier / "smtp", {});
  ASSERT_NE(serveur.Port(), 0) << serveur.Erreurs();
  TFicheParametresInternet fiche;
  fiche.Afficher(Complets(serveur.Port()), true);
  fiche.TesterSmtp(false);
  ASSERT_EQ(FMessages.Messages->Messages.size(), 1u);
  EXPECT_EQ(FMessages.Messages->Messages[0],
            "La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.");
  EXPECT_NE(serveur.Commandes().find("MAIL FROM: <vie.scolaire@exemple.fr>"), std::string::npos) << serveur.Commandes();

  // Traced: the conversation in the temporary folder's file, opened afterwards.
  TJournalEvenementsHTML::SetOuvrirDocument(&OuvrirEssai);
  gOuverts.clear();
  fiche.TesterSmtp(true);
  TJournalEvenementsHTML::SetOuvrirDocument(nullptr);
  const auto trace = std::filesystem::temp_directory_path() / kFichierTraceTestSmtp;
  ASSERT_EQ(gOuverts, std::vector<std::string>{trace.string()});
  std::ifstream f(trace);
  std::stringstream texte;
  texte << f.rdbuf();
  EXPECT_NE(texte.str().find("EHLO"), std::string::npos) << texte.str();

  // A server that does not answer: its failure under the failure caption.
  FMessages.Messages->Messages.clear();
  FMessages.Messages->Titres.clear();
  fiche.FrameMessagerie()->EditPort()->setText("1");
  fiche.TesterSmtp(false);
  ASSERT_EQ(FMessages.Messages->Titres.size(), 1u);
  EXPECT_EQ(FMessages.Messages->Titres[0], "La connexion avec le serveur de messagerie a échoué");
  EXPECT_FALSE(FMessages.Messages->Messages[0].empty());
}

// The gateway double answers: the information, with the fixed test header sent.
TEST_F(FicheParametresInternet, TestSmsContreLaPasserelle) {
  std::ofstream(FDossier / "autorites.pem") << tests::CertificatPasserelleSMS().PemCertificat;
  TSingletonSessionWinHttp::SetFichierAutorites((FDossier / "autorites.pem").string());
  tests::TPasserelleSMSEssai passerelle([](size_t, const std::string&) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ISMS VERSION=\"3.0\"><MESSAGE>2027-08-31</MESSAGE>"
           "<REPONSE>0</REPONSE></ISMS>";
  });
  ReinitialiserOptionsCommunProduits();
  OptionsCommunProduits().SMSModeTest = true;
  OptionsCommunProduits().SMSNomServeurTest = "127.0.0.1";
  OptionsCommunProduits().SMSPortServeurTest = passerelle.Port();
  TFicheParametresInternet fiche;
  fiche.TesterSms();
  ReinitialiserOptionsCommunProduits();
  TSingletonSessionWinHttp::SetFichierAutorites("");
  ASSERT_EQ(FMessages.Messages->Titres.size(), 1u);
  EXPECT_EQ(FMessages.Messages->Titres[0],
            "La communication avec le serveur de SMS a pu être établie à partir de ce poste");
  EXPECT_NE(FMessages.Messages->Messages[0].find("numéro d'identification de l'établissement"), std::string::npos);
  ASSERT_EQ(passerelle.Documents().size(), 1u);
  const std::string document = passerelle.Documents()[0];
  EXPECT_NE(document.find("12345"), std::string::npos) << document;
  EXPECT_NE(document.find("1234567A"), std::string::npos) << document;
  EXPECT_NE(document.find("Vesk"), std::string::npos) << document;
}

// The gateway out of reach: the diagnosis names the proxy an earlier version declared when the HTTP client has none.
TEST_F(FicheParametresInternet, TestSmsInjoignable) {
  ReinitialiserOptionsCommunProduits();
  OptionsCommunProduits().SMSModeTest = true;
  OptionsCommunProduits().SMSNomServeurTest = "127.0.0.1";
  OptionsCommunProduits().SMSPortServeurTest = 1;
  for (const char* nom : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
    ::unsetenv(nom);
  TFicheParametresInternet fiche;
  fiche.TesterSms();
  ASSERT_EQ(FMessages.Messages->Titres.size(), 1u);
  EXPECT_EQ(FMessages.Messages->Titres[0], "L'envoi de SMS est impossible");
  EXPECT_TRUE(FMessages.Messages->Messages[0].starts_with(
      "- Si vous utilisez un proxy, vérifiez que ce dernier est bien déclaré dans les paramètres de proxy du "
      "système.\r\n  Déclarez-le"))
      << FMessages.Messages->Messages[0];
  plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, "Software\\Korvo\\Internet",
                                   "UtiliserProxy", "1");
  plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, "Software\\Korvo\\Internet",
                                   "ServeurProxy", "proxy.lycee.fr");
  plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, "Software\\Korvo\\Internet",
                                   "PortProxy", "3128");
  fiche.TesterSms();
  ASSERT_EQ(FMessages.Messages->Messages.size(), 2u);
  EXPECT_NE(FMessages.Messages->Messages[1].find(
                "Dans une version précédente vous aviez déclaré le proxy : proxy.lycee.fr sur le port 3128\r\n"),
            std::string::npos)
      << FMessages.Messages->Messages[1];
  ReinitialiserOptionsCommunProduits();
}

// The request registered for ObtenirParametresSmtp: "Valider" refused while a field is missing, then the settings
// confirmed and written; "Annuler" leaves them unconfirmed.
TEST_F(FicheParametresInternet, DemandeEnregistree) {
  EnregistrerDemandeParametresInternet();
  int montres = 0;
  TDemandeParametresInternet::SetObservateur([&](TFicheParametresInternet& fiche) {
    ++montres;
    EXPECT_TRUE(fiche.AvecUtilisateurComplet());
    QTimer::singleShot(0, &fiche, [&fiche] {
      fiche.Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
      EXPECT_TRUE(fiche.isVisible());
      fiche.EditNom()->setText("Vie scolaire");
      fiche.EditAdresse()->setText("vie.scolaire@exemple.fr");
      fiche.FrameMessagerie()->EditServeur()->setText("smtp.exemple.fr");
      fiche.Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
    });
  });
  TypeParametresSmtp p;
  ObtenirParametresSmtp(p);
  EXPECT_EQ(montres, 1);
  EXPECT_EQ(FMessages.Messages->Messages, std::vector<std::string>{"Vous devez spécifier le nom de l'expéditeur."});
  EXPECT_TRUE(p.Confirmes);
  EXPECT_EQ(p.NomServeur, "smtp.exemple.fr");
  TypeParametresSmtp relus;
  LireParametresSmtp(relus);
  EXPECT_TRUE(relus.Confirmes);
  EXPECT_EQ(relus.AdresseExpediteur, "vie.scolaire@exemple.fr");

  TDemandeParametresInternet::SetObservateur([](TFicheParametresInternet& fiche) {
    QTimer::singleShot(0, &fiche, [&fiche] { fiche.Bouton(TKvBDBouton::KvBCancel)->ExecuterClic(); });
  });
  TypeParametresSmtp q;
  EXPECT_FALSE(GetDemandeParametresInternet()->EditerParametres(q, nullptr, false));
  EXPECT_FALSE(q.Confirmes);
}

// The dialog shown by the request lists the profiles of the service of the interlocutor of kind 8.
TEST_F(FicheParametresInternet, ProfilsDuServiceDansLaDemande) {
  EnregistrerDemandeParametresInternet();
  tests::TInterlocuteurProfilsEssai interlocuteur;
  TypeProfilMessagerie profil;
  profil.Nom = "Académie";
  profil.Parametres.NomServeur = "smtp.academie.fr";
  interlocuteur.Service->Profils = {profil};
  std::vector<std::string> noms;
  bool bouton = false;
  TDemandeParametresInternet::SetObservateur([&](TFicheParametresInternet& fiche) {
    bouton = !fiche.BoutonProfil()->isHidden();
    for (QAction* a : fiche.MenuProfils()->actions()) noms.push_back(a->text().toStdString());
    QTimer::singleShot(0, &fiche, [&fiche] {
      fiche.MenuProfils()->actions()[0]->trigger();
      fiche.Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
    });
  });
  TypeParametresSmtp p = Complets();
  p.NomServeur = "autre";
  ASSERT_TRUE(GetDemandeParametresInternet()->EditerParametres(p, nullptr, true));
  EXPECT_TRUE(bouton);
  EXPECT_EQ(noms, std::vector<std::string>{"Académie"});
  EXPECT_EQ(p.NomServeur, "smtp.academie.fr");
  EXPECT_EQ(p.NomExpediteur, "Vie scolaire");
}

TEST_F(FicheParametresInternet, Positionnement) {
  QWidget parent;
  parent.resize(300, 100);
  QWidget ancre(&parent), controle(&parent), libelle(&parent), bouton(&parent);
  ancre.setGeometry(10, 5, 50, 20);
  controle.setGeometry(0, 7, 40, 20);
  PositionnerADroite(controle, &ancre, 4);
  EXPECT_EQ(controle.x(), 64);
  EXPECT_EQ(controle.y(), 7);
  PositionnerADroite(controle, nullptr, 4);
  EXPECT_EQ(controle.x(), 4);
  libelle.setGeometry(0, 9, 80, 18);
  bouton.setGeometry(200, 9, 30, 30);
  PositionnerLibelleAGauche(libelle, &bouton, 6);
  EXPECT_EQ(libelle.x(), 200 - 6 - 80);
  PositionnerLibelleAGauche(libelle, nullptr, 6);
  EXPECT_EQ(libelle.x(), 300 - 6 - 80);
}

TEST_F(FicheParametresInternet, Captures) {
  TFicheParametresInternet complete;
  TypeParametresSmtp p = Complets();
  p.ConserverUneCopie = true;
  p.AdresseDesCopies = "archives@exemple.fr";
  p.AvecAuthentification = true;
  p.IgnorerStartTls = false;
  p.Identifiant.Affecter("compte.smtp");
  p.MotDePasse.AffecterScelle("secret");
  complete.Afficher(p, true);
  TypeProfilMessagerie profil;
  profil.Nom = "Académie";
  complete.SetProfils({profil});
  complete.show();
  essai::EnregistrerCapture(complete, "fiche_complete");
  TFicheParametresInternet reduite;
  reduite.Afficher(p, false);
  reduite.show();
  EXPECT_LT(reduite.height(), complete.height());
  essai::EnregistrerCapture(reduite, "fiche_reduite");
  essai::EnregistrerCapture(*complete.FrameMessagerie(), "frame_messagerie");
}

}  // namespace
}  // namespace korvo
