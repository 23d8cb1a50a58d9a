// The form "Poser une question au service d'assistance" offscreen: the checks of "Envoyer" (message and focus), the
// missing base first and the fixed base that closes anyway, the telephone typed in the mask, the fields written back,
// the modes' panels; the wait windows around the zip and the sending, also when they fail; Lancer on a served base
// through the real dialogs (the form, then the skinned question of the annexes answered either way); screenshots of
// both modes, of the wait window and of the question.
#include "CommunProduits/CommunProduitsEcrans/FicheCourrierAssistance.h"

#include <QtGui/QClipboard>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "ArchiveEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/CommunProduitsEcrans/KvClipboard.h"
#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistanceClientServeur.h"
#include "CommunProduits/SMTP/EnvoiCourrierImpression.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/ImplGestionMessageSimpleSkin.h"
#include "Librairies/DialoguesKorvo/KvFichePatience.h"
#include "Librairies/DialoguesKorvo/KvMerePatience.h"
#include "Librairies/DialoguesKorvo/KvMessages.h"
#include "Librairies/DialoguesKorvo/KvMessagesNCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/FairePatienter.h"
#include "MessagesEssai.h"
#include "MessagesSimplesEssai.h"
#include "ServeurSmtpEssai.h"
#include "bases/ListeNetBases.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/InstanciateurBaseServeur.h"

namespace korvo {
namespace {

class FicheCourrierAssistance : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    ::setenv("TMPDIR", FDossier.Chemin().c_str(), 1);
    FCourrier = std::make_unique<TCourrierAssistanceZK>();
    FCourrier->Init();
    FCourrier->FInformationClient.NumeroClient = "4242";
    FCourrier->FEMailContact = "assistance@exemple.fr";
  }
  void TearDown() override {
    FCourrier.reset();
    ::unsetenv("TMPDIR");
  }
  void Ouvrir(TFicheEnvoiCourrierAssistance& f, int32_t mode) {
    f.AssocierCourrier(FCourrier.get(), mode);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
  }
  const std::vector<std::string>& Messages() const { return FMessages.Messages->Messages; }

  tests::DossierTemporaire FDossier;
  tests::TPileMessagesEssai FMessages;
  std::unique_ptr<TCourrierAssistanceZK> FCourrier;
};

TEST_F(FicheCourrierAssistance, ChampsObligatoiresEtFocus) {
  TFicheEnvoiCourrierAssistance f;
  Ouvrir(f, 0);
  EXPECT_EQ(f.LibelleNomExpediteur()->text().toStdString(),
            "Nom de l'expéditeur (Réf. client : 4242) : <font color=\"red\">*</font>");
  // Empty description and base name: refused, the focus in the description.
  f.Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
  QApplication::processEvents();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Un des champs obligatoires n'est pas rempli."}));
  EXPECT_EQ(FMessages.Messages->Titres.back(), "Envoi impossible !");
  EXPECT_EQ(f.focusWidget(), f.MemoDescription());
  // Then the sender, the telephone, the recipient in turn.
  f.MemoDescription()->setPlainText("La base ne s'ouvre plus.");
  EXPECT_FALSE(f.VerifierAvantEnvoi());
  EXPECT_EQ(f.focusWidget(), f.EditNomExpediteur());
  f.EditNomExpediteur()->setText("Mme Durand");
  EXPECT_EQ(FCourrier->FNomExpediteur, "Mme Durand");
  EXPECT_FALSE(f.VerifierAvantEnvoi());
  EXPECT_EQ(f.focusWidget(), f.EditTelephone());
  // Ten digits typed into the mask: stored without blanks.
  f.EditTelephone()->setFocus();
  f.EditTelephone()->home(false);
  QTest::keyClicks(f.EditTelephone(), "0123456789");
  f.SortieTelephone();
  EXPECT_EQ(FCourrier->Telephone(), "0123456789");
  EXPECT_EQ(FCourrier->TelephonePourCourrier(), "01 23 45 67 89 ");
  f.EditEmailDest()->clear();
  EXPECT_FALSE(f.VerifierAvantEnvoi());
  EXPECT_EQ(f.focusWidget(), f.EditEmailDest());
  f.EditEmailDest()->setText("assistance@exemple.fr");
  f.ChoixStandard()->SetChecked(true);
  EXPECT_FALSE(FCourrier->FTelephoneDirect);
  EXPECT_TRUE(f.VerifierAvantEnvoi());
  EXPECT_EQ(FCourrier->FDescription, (std::vector<std::string>{"La base ne s'ouvre plus."}));
  essai::EnregistrerCapture(f, "mode_0");
}

TEST_F(FicheCourrierAssistance, BaseAbsenteDAbord) {
  FCourrier->FNomBase = (FDossier / "absente.zek").string();
  {
    TFicheEnvoiCourrierAssistance f;
    Ouvrir(f, 0);
    EXPECT_FALSE(f.CBAvecBase()->isEnabled());
    EXPECT_FALSE(f.VerifierAvantEnvoi());
    EXPECT_EQ(Messages().back(), "La base de données n'existe pas ou le chemin d'accès n'est pas correct.");
    EXPECT_EQ(f.focusWidget(), f.EditNomFichier());
    // A name typed for a missing file is refused on leaving, the focus kept.
    f.EditNomFichier()->setText(QString::fromStdString((FDossier / "autre.zek").string()));
    EXPECT_FALSE(f.SortieNomFichier());
    EXPECT_EQ(Messages().back(), "Vérifier le nom et le chemin d'accès de la base.");
    EXPECT_EQ(FMessages.Messages->Titres.back(), "Base de données inexistante !");
  }
  // The base fixed (mode bit 0): the form closes anyway; the capture panel with bit 1.
  TFicheEnvoiCourrierAssistance f;
  FCourrier->FCaptureEcran = {1, 2, 3};
  Ouvrir(f, 3);
  EXPECT_TRUE(f.VerifierAvantEnvoi());
  EXPECT_EQ(Messages().back(), "La base de données n'existe pas ou le chemin d'accès n'est pas correct.");
  EXPECT_FALSE(f.BtnParcourir()->isVisible());
  EXPECT_FALSE(f.EditNomFichier()->isEnabled());
  EXPECT_EQ(f.EditNomFichier()->text().toStdString(), "absente.zek");
  EXPECT_TRUE(f.PanneauCapture()->isVisible());
  EXPECT_TRUE(f.CBAvecCaptureEcran()->isEnabled());
  EXPECT_FALSE(FCourrier->FInclureCaptureEcran);
  f.CBAvecCaptureEcran()->SetChecked(true);
  EXPECT_TRUE(FCourrier->FInclureCaptureEcran);
  essai::EnregistrerCapture(f, "mode_3");
  // Without the file panel the form is shorter.
  const int hauteur = f.height();
  f.SetChoixFichierVisible(false);
  EXPECT_LT(f.height(), hauteur);
  EXPECT_FALSE(f.PanneauFichier()->isVisible());
}

TEST_F(FicheCourrierAssistance, PressePapiersEtCapture) {
  QGuiApplication::clipboard()->clear();
  EXPECT_TRUE(TKvClipboard::CreateGraphicFromClipboard().empty());
  EXPECT_FALSE(TKvClipboard::CopyGraphicToClipboard(QImage()));
  EXPECT_FALSE(TKvClipboard::CaptureEcranForm(nullptr));
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(TKvClipboard::CopyGraphicToClipboard(image));
  const std::vector<uint8_t> png = TKvClipboard::CreateGraphicFromClipboard();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 4), (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
  // Registered, the clipboard's image is the request's capture at Init.
  EnregistrerDemandeCourrierAssistance();
  FCourrier->Init();
  EXPECT_EQ(FCourrier->FCaptureEcran, png);
  // A grab of a form: the clipboard then holds it when the display server allows the grab.
  TFicheEnvoiCourrierAssistance f;
  Ouvrir(f, 2);
  if (TKvClipboard::CaptureEcranForm(&f)) EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
  DefinirSourceCaptureEcran(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeCourrierAssistance::IID);
}

// The windowed wait routine, watched: the captions of the wait windows visible when each work starts, a screenshot
// of the first of each kind.
struct TAttentesVues {
  TypeProcFairePatienter Fenetree = nullptr;
  std::vector<std::string> Titres;
  std::set<std::string> Capturees;
};
TAttentesVues gAttentes;

std::vector<TKvMerePatience*> AttentesVisibles() {
  std::vector<TKvMerePatience*> r;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = dynamic_cast<TKvMerePatience*>(w); p && p->isVisible()) r.push_back(p);
  return r;
}

void FairePatienterObserve(const std::string& ATexte, const TypeProcPatience& AProc) {
  gAttentes.Fenetree(ATexte, [&] {
    for (TKvMerePatience* p : AttentesVisibles()) {
      gAttentes.Titres.push_back(p->Caption().toStdString());
      const std::string nom = ATexte.rfind("Compactage", 0) == 0 ? "attente_compactage" : "attente_envoi";
      if (gAttentes.Capturees.insert(nom).second) essai::EnregistrerCapture(*p, nom);
    }
    AProc();
  });
}

TEST_F(FicheCourrierAssistance, FenetresDAttenteAutourDuZipEtDeLEnvoi) {
  ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
  InitialiserSmtp();
  InstallerPatienceFenetree({});
  gAttentes = {};
  gAttentes.Fenetree = DefinirProcFairePatienter(FairePatienterObserve);
  const std::filesystem::path base = FDossier / "bases" / "ecole.zek";
  std::filesystem::create_directories(base.parent_path());
  std::ofstream(base) << "BASE";
  TCourrierAssistanceClientServeurZK c;
  c.Init();
  c.FInformationClient.NumeroClient = "4242";
  c.FDescription = {"La base ne s'ouvre plus."};
  c.FNomExpediteur = "Mme Durand";
  c.SetTelephone("0123456789");
  c.FEMailContact = "assistance@exemple.fr";
  c.FNomBase = base.string();
  // The zip, then a zip that fails inside (a folder that is not empty stands where the zip goes): the window is up
  // while each runs, gone after.
  EXPECT_TRUE(c.ZipperBase(false));
  EXPECT_TRUE(AttentesVisibles().empty());
  std::filesystem::remove(c.NomZip());
  std::filesystem::create_directories(std::filesystem::path(c.NomZip()) / "occupe");
  EXPECT_FALSE(c.ZipperBase(false));
  EXPECT_TRUE(c.FNomFichierZip.empty());
  EXPECT_TRUE(AttentesVisibles().empty());
  EXPECT_EQ(gAttentes.Titres, (std::vector<std::string>{"Compactage en cours...", "Compactage en cours..."}));
  // The sending to the real SMTP server, then to a port where nothing listens.
  tests::TServeurSmtpEssai serveur(FDossier / "smtp", {});
  ASSERT_NE(serveur.Port(), 0) << serveur.Erreurs();
  TypeParametresSmtp p;
  p.Confirmes = true;
  p.NomServeur = "localhost";
  p.PortTcpServeur = serveur.Port();
  p.NomExpediteur = "Vie scolaire";
  p.AdresseExpediteur = "vie.scolaire@exemple.fr";
  p.IgnorerStartTls = true;
  EcrireParametresSmtp(p);
  c.FNomFichierZip.clear();
  gAttentes.Titres.clear();
  EXPECT_TRUE(c.EnvoyerMailAssistance());
  EXPECT_TRUE(AttentesVisibles().empty());
  p.PortTcpServeur = 1;
  EcrireParametresSmtp(p);
  EXPECT_FALSE(c.EnvoyerMailAssistance());
  EXPECT_TRUE(AttentesVisibles().empty());
  EXPECT_EQ(gAttentes.Titres,
            (std::vector<std::string>{"Envoi de l'e-mail en cours...", "Envoi de l'e-mail en cours..."}));
  DesinstallerPatienceFenetree();
  ::unsetenv("KORVO_DOSSIER_CONFIGURATION");
}

// The boxes of a run answered as they come, from a timer of the loop: the request's form gets the base ticked and
// "Envoyer" once (cancelled if it shows again); a confirmation is answered `Reponse`; an information is closed. The
// texts of the questions and informations are kept.
struct TReponsesBoites {
  explicit TReponsesBoites(TKvBDBouton AReponse) : Reponse(AReponse) {
    QObject::connect(&Minuterie, &QTimer::timeout, [this] {
      TKvCustomBoiteDeDialogue* b = essai::BoiteVisible();
      if (!b) return;
      if (auto* f = dynamic_cast<TFicheEnvoiCourrierAssistance*>(b)) {
        if (Formulaires++ > 0) return essai::Presser(*f, TKvBDBouton::KvBCancel);
        f->CBAvecBase()->SetChecked(true);
        return essai::Presser(*f, TKvBDBouton::KvBOK);
      }
      const std::string texte = SupportsNCheckBoxable(b)->GetTexteMessage().toStdString();
      if (dynamic_cast<TKvcustomConfirmation*>(b)) {
        Questions.push_back(texte);
        if (Questions.size() == 1) essai::EnregistrerCapture(*b, "question_annexes");
        return essai::Presser(*b, Reponse);
      }
      Informations.push_back(texte);
      essai::Presser(*b, TKvBDBouton::KvBFermer);
    });
    Minuterie.start(10);
  }
  TKvBDBouton Reponse;
  QTimer Minuterie;
  int Formulaires = 0;
  std::vector<std::string> Questions, Informations;
};

// Served mode through the real dialogs: the support address is kept, so the one question is the annexes'; "Oui" zips
// the annex folder (not its journals), "Non" leaves it out; each request reaches the SMTP server.
TEST_F(FicheCourrierAssistance, LancerEnModeServiQuestionDesAnnexes) {
  ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
  TCleInstallation::DefinirChemin(FDossier / "cle-installation");
  InitialiserSmtp();
  InitialiserRequetesPlanning();
  namespace fs = std::filesystem;
  const fs::path d = FDossier / "servie";
  fs::create_directories(d);
  {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    xi->CreerArticlesInitiaux(nullptr, false);
    ASSERT_FALSE(net.Creer((d / "ecole.zek").string()));
    net.Fermer();
  }
  tests::EcrireFichierEssai(d / "ecole" / "Doc" / "a.txt", "ANNEXE");
  tests::EcrireFichierEssai(d / "ecole" / "Journaux" / "j.txt", "JOURNAL");
  TGestionnaireInvocateursMultiples app;
  TRef<TInstanciateurBaseServeur> instanciateur(CreerRef<TInstanciateurBaseServeur>(app));
  TRef<TListeNetBases> liste(CreerRef<TListeNetBases>(2, instanciateur.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  TRef<IResultat> chargement = ChargerBaseServie(*liste, (d / "ecole.zek").string());
  ASSERT_FALSE(chargement && chargement->EstErreur()) << chargement->GetTexte();
  tests::TServeurSmtpEssai serveur(FDossier / "smtp", {});
  ASSERT_NE(serveur.Port(), 0) << serveur.Erreurs();
  TypeParametresSmtp p;
  p.Confirmes = true;
  p.NomServeur = "localhost";
  p.PortTcpServeur = serveur.Port();
  p.NomExpediteur = "Vie scolaire";
  p.AdresseExpediteur = "vie.scolaire@exemple.fr";
  p.IgnorerStartTls = true;
  EcrireParametresSmtp(p);
  // The skinned boxes over the test's message handler.
  TRef<IPileGestionMessageSimple> pile = GetPileGestionMessageSimple();
  ASSERT_NE(pile, nullptr);
  pile->Empiler(CreerRef<TGestionMessageSimpleSkin>(true).get());
  EnregistrerDemandeCourrierAssistance();
  int courriers = 0;
  for (const TKvBDBouton reponse : {TKvBDBouton::KvBYes, TKvBDBouton::KvBNo}) {
    SCOPED_TRACE(reponse == TKvBDBouton::KvBYes ? "oui" : "non");
    TCourrierAssistanceClientServeurZK c;
    c.Init();
    ASSERT_TRUE(fs::equivalent(c.FNomBase, d / "ecole.zek"));
    c.FInformationClient.NumeroClient = "4242";
    c.FDescription = {"La base ne s'ouvre plus."};
    c.FNomExpediteur = "Mme Durand";
    c.SetTelephone("0123456789");
    TReponsesBoites reponses(reponse);
    EXPECT_TRUE(c.Lancer());
    EXPECT_EQ(reponses.Formulaires, 1);
    EXPECT_EQ(reponses.Questions, (std::vector<std::string>{"Voulez-vous joindre les fichiers annexes à la base ?"}));
    EXPECT_EQ(reponses.Informations, (std::vector<std::string>{"Le courrier électronique a été envoyé avec succès."}));
    EXPECT_EQ(c.FAvecDocumentsJoints, reponse == TKvBDBouton::KvBYes);
    std::vector<std::string> noms;
    for (const auto& [nom, contenu] : tests::EntreesArchive(c.FNomFichierZip)) noms.push_back(nom);
    std::sort(noms.begin(), noms.end());
    if (reponse == TKvBDBouton::KvBYes)
      EXPECT_EQ(noms, (std::vector<std::string>{"ecole.zek", "ecole/Doc/a.txt"}));
    else
      EXPECT_EQ(noms, (std::vector<std::string>{"ecole.zek"}));
    EXPECT_TRUE(serveur.AMessage(++courriers));
  }
  EXPECT_FALSE(serveur.AMessage(courriers + 1));
  pile->Depiler();
  TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeCourrierAssistance::IID);
  DefinirSourceCaptureEcran(nullptr);
  LibererBaseServie(*liste);
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  TCleInstallation::DefinirChemin({});
  ::unsetenv("KORVO_DOSSIER_CONFIGURATION");
}

}  // namespace
}  // namespace korvo
