#include "CommunProduits/CommunProduitsEcrans/FicheParametresInternet.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "CommunProduits/CommunProduitsEcrans/PositionnementControles.h"
#include "CommunProduits/SMTP/ClientSmtp.h"
#include "CommunProduits/SMTP/GestionnaireSMS.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"

namespace korvo {

namespace {

constexpr int kLargeurGroupe = 470;
constexpr int kMarge = 12;
constexpr int kColonne = 250;
constexpr int kHauteurLigne = 26;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

QLabel* Libelle(QWidget* AParent, const QString& ATexte, int AX, int AY, int ALargeur, bool AGras = false) {
  auto* l = new QLabel(ATexte, AParent);
  if (AGras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  l->setGeometry(AX, AY + 3, ALargeur, 18);
  return l;
}

TKvbsSkinEdit* Edit(QWidget* AParent, int AX, int AY, int ALargeur) {
  auto* e = new TKvbsSkinEdit(AParent);
  e->setGeometry(AX, AY, ALargeur, 22);
  return e;
}

TKvbsSkinButton* BoutonTexte(QWidget* AParent, const TChaineRessource& ATexte, int AY, int ALargeur) {
  auto* b = new TKvbsSkinButton(AParent);
  b->SetCaption(Q(ATexte));
  b->setGeometry(kMarge, AY, ALargeur, 25);
  return b;
}

std::string NomProgramme() {
  std::error_code erreur;
  const std::filesystem::path chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string("zekora") : chemin.filename().string();
}

// Whether the HTTP client would go through a proxy (its environment variables).
bool ProxyDeclare() {
  for (const char* nom : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
    if (const char* v = std::getenv(nom); v && *v) return true;
  return false;
}

}  // namespace

TFicheParametresInternet::TFicheParametresInternet(QWidget* AOwner, TKvbsSkinData* ASkinData)
    : TKvSkinBoiteDeDialogue(
          AOwner, {TKvBDBouton::KvBCancel, TKvBDBouton::KvBOK}, Q(FicheParametresInternet_RS_Titre),
          [](QWidget* AOwner) { return TKvCustomFrame::Creer<TKvFrame>(AOwner); }, ASkinData) {
  FContenu = Cadre();
  auto* groupeMails = new TKvSkinGroupBox(FContenu);
  groupeMails->SetCaption(Q(FicheParametresInternet_RS_EnvoiEmails));
  FGroupeMails = groupeMails;
  auto* groupeSms = new TKvSkinGroupBox(FContenu);
  groupeSms->SetCaption(Q(FicheParametresInternet_RS_EnvoiSms));
  FGroupeSms = groupeSms;

  QWidget* g = FGroupeMails;
  int y = 22;
  Libelle(g, Q(FicheParametresInternet_RS_ParametresUtilisateurs), kMarge, y, 300, true);
  y += 24;
  Libelle(g, Q(FicheParametresInternet_RS_Nom), kMarge, y, kColonne);
  FNom = Edit(g, kMarge + kColonne, y, kLargeurGroupe - 2 * kMarge - kColonne);
  y += kHauteurLigne;
  Libelle(g, Q(FicheParametresInternet_RS_AdresseMessagerie), kMarge, y, kColonne);
  FAdresse = Edit(g, kMarge + kColonne, y, kLargeurGroupe - 2 * kMarge - kColonne);

  FLignesCompletes = new QWidget(g);
  int yc = 0;
  Libelle(FLignesCompletes, Q(FicheParametresInternet_RS_AdresseReponse), 0, yc, kColonne);
  FReponse = Edit(FLignesCompletes, kColonne, yc, kLargeurGroupe - 2 * kMarge - kColonne);
  yc += kHauteurLigne + 2;
  FCopieCachee = new TKvSkinCheckBox(FLignesCompletes);
  FCopieCachee->SetCaption(Q(FicheParametresInternet_RS_CopieCachee));
  FCopieCachee->setGeometry(0, yc, kLargeurGroupe - 2 * kMarge, 20);
  yc += kHauteurLigne;
  FConserverCopie = new TKvSkinCheckBox(FLignesCompletes);
  FConserverCopie->SetCaption(Q(FicheParametresInternet_RS_ConserverCopie));
  FConserverCopie->setGeometry(0, yc, kLargeurGroupe - 2 * kMarge, 20);
  FConserverCopie->OnClick = [this](QWidget*) { FCopies->setEnabled(FConserverCopie->Checked()); };
  yc += kHauteurLigne;
  FCopies = Edit(FLignesCompletes, 20, yc, kLargeurGroupe - 2 * kMarge - 20);
  yc += kHauteurLigne;
  FLignesCompletes->resize(kLargeurGroupe - 2 * kMarge, yc);

  FTitreServeur = Libelle(g, Q(FicheParametresInternet_RS_ParametresServeur), kMarge, 0, 250, true);
  FBoutonProfil = new TKvbsSkinButton(g);
  FBoutonProfil->SetCaption(Q(FicheParametresInternet_RS_RecupererProfil));
  FBoutonProfil->resize(200, 25);
  FMenuProfils = new QMenu(this);
  FBoutonProfil->OnClick = [this](QWidget*) {
    FMenuProfils->popup(FBoutonProfil->mapToGlobal(QPoint(0, FBoutonProfil->height())));
  };
  FBoutonProfil->hide();
  FFrame = TKvCustomFrame::Creer<TFrameParametresMessagerie>(g);
  FBoutonTesterSmtp = BoutonTexte(g, FicheParametresInternet_RS_TesterSmtp, 0, 240);
  FBoutonTesterSmtp->OnClick = [this](QWidget*) { BtnTesterSmtpClick(); };
  FBoutonTesterSms = BoutonTexte(FGroupeSms, FicheParametresInternet_RS_TesterSms, 24, 240);
  FBoutonTesterSms->OnClick = [this](QWidget*) { TesterSms(); };
  Disposer();
}

void TFicheParametresInternet::Disposer() {
  FLignesCompletes->setVisible(FComplet);
  int y = FAdresse->y() + kHauteurLigne;
  if (FComplet) {
    FLignesCompletes->move(kMarge, y);
    y += FLignesCompletes->height();
  }
  y += 6;
  FTitreServeur->move(kMarge, y + 3);
  FBoutonProfil->move(0, y);
  PositionnerLibelleAGauche(*FBoutonProfil, nullptr, kMarge);
  y += 30;
  FFrame->move(kMarge + 6, y);
  y += FFrame->height() + 6;
  FBoutonTesterSmtp->move(kMarge, y);
  y += 25 + kMarge;
  FGroupeMails->setGeometry(kMarge, kMarge, kLargeurGroupe, y);
  FGroupeSms->setGeometry(kMarge, FGroupeMails->y() + y + kMarge, kLargeurGroupe, 24 + 25 + kMarge);
  FContenu->resize(kLargeurGroupe + 2 * kMarge, FGroupeSms->y() + FGroupeSms->height() + kMarge);
  AjusterTaille();
}

void TFicheParametresInternet::Afficher(const TypeParametresSmtp& AParametres, bool AAvecUtilisateurComplet) {
  FComplet = AAvecUtilisateurComplet;
  FNom->setText(QString::fromStdString(AParametres.NomExpediteur));
  FAdresse->setText(QString::fromStdString(AParametres.AdresseExpediteur));
  FReponse->setText(QString::fromStdString(AParametres.AdresseReponse));
  FCopieCachee->SetChecked(AParametres.TousEnCopieCachee);
  FConserverCopie->SetChecked(AParametres.ConserverUneCopie);
  FCopies->setText(QString::fromStdString(AParametres.AdresseDesCopies));
  FCopies->setEnabled(AParametres.ConserverUneCopie);
  FFrame->Afficher(AParametres);
  Disposer();
}

void TFicheParametresInternet::Lire(TypeParametresSmtp& AParametres) {
  AParametres.NomExpediteur = FNom->text().trimmed().toStdString();
  AParametres.AdresseExpediteur = FAdresse->text().trimmed().toStdString();
  if (FComplet) {
    AParametres.AdresseReponse = FReponse->text().trimmed().toStdString();
    AParametres.TousEnCopieCachee = FCopieCachee->Checked();
    AParametres.ConserverUneCopie = FConserverCopie->Checked();
    AParametres.AdresseDesCopies = FCopies->text().trimmed().toStdString();
  }
  FFrame->Lire(AParametres);
}

void TFicheParametresInternet::Montrer(const std::string& AMessage, const std::string& ATitre) {
  AfficherMessageSimple(true, AMessage, ATitre, GenreMessageInformation, BoutonFermer);
}

bool TFicheParametresInternet::Valider() {
  TEchecValidation echec;
  bool valide = true;
  if (FNom->text().trimmed().isEmpty()) {
    echec = {LireChaine(FicheParametresInternet_RS_NomVide), FNom};
    valide = false;
  } else if (FAdresse->text().trimmed().isEmpty()) {
    echec = {LireChaine(FicheParametresInternet_RS_AdresseVide), FAdresse};
    valide = false;
  } else if (FComplet && FConserverCopie->Checked() && FCopies->text().trimmed().isEmpty()) {
    echec = {LireChaine(FicheParametresInternet_RS_CopiesVide), FCopies};
    valide = false;
  } else {
    valide = FFrame->Valider(echec);
  }
  if (valide) return true;
  if (echec.Controle) echec.Controle->setFocus(Qt::OtherFocusReason);
  Montrer(echec.Message, LireChaine(FicheParametresInternet_RS_Titre));
  return false;
}

void TFicheParametresInternet::closeEvent(QCloseEvent* AEvent) {
  if (BoutonPresse() == TKvBDBouton::KvBOK) {
    bool valide = false;
    try {
      TypeParametresSmtp essai;
      valide = Valider();
      if (valide) Lire(essai);
    } catch (const Exception& e) {
      Montrer(e.Message(), LireChaine(FicheParametresInternet_RS_Titre));
      valide = false;
    }
    if (!valide) {
      AEvent->ignore();
      return;
    }
  }
  TKvSkinBoiteDeDialogue::closeEvent(AEvent);
}

void TFicheParametresInternet::SetProfils(TArrayProfilMessagerie AProfils) {
  FProfils = std::move(AProfils);
  FMenuProfils->clear();
  for (size_t i = 0; i < FProfils.size(); ++i)
    FMenuProfils->addAction(QString::fromStdString(FProfils[i].Nom), this, [this, i] { ChoisirProfil(i); });
  FBoutonProfil->setVisible(!FProfils.empty());
}

void TFicheParametresInternet::ChoisirProfil(size_t AIndice) {
  if (AIndice < FProfils.size()) FFrame->Afficher(FProfils[AIndice].Parametres);
}

void TFicheParametresInternet::BtnTesterSmtpClick() {
  const Qt::KeyboardModifiers touches =
      QGuiApplication::queryKeyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  TesterSmtp(touches == (Qt::ControlModifier | Qt::AltModifier));
}

void TFicheParametresInternet::TesterSmtp(bool ATrace) {
  if (!Valider()) return;
  TypeParametresSmtp p;
  try {
    Lire(p);
  } catch (const Exception& e) {
    Montrer(e.Message(), LireChaine(FicheParametresInternet_RS_Titre));
    return;
  }
  p.Confirmes = true;
  const std::filesystem::path fichier = std::filesystem::temp_directory_path() / kFichierTraceTestSmtp;
  TCustomTraceur traceurFichier;
  TCustomTraceur* traceur = FTraceur;
  std::ofstream trace;
  if (ATrace) {
    trace.open(fichier, std::ios::binary | std::ios::trunc);
    traceurFichier.OnTraceChangeEvent = [&trace](TCustomTraceur*, const std::string& ALigne) {
      trace << ALigne;
      if (ALigne.empty() || ALigne.back() != '\n') trace << '\n';
      trace.flush();
    };
    traceur = &traceurFichier;
  }
  std::string echec;
  bool reussi = false;
  {
    const TPatience patience(LireChaine(FicheParametresInternet_RS_TestSmtpEnCours));
    try {
      TClientSmtp client(p, CreerAttenteRetourAsynchrone(), traceur);
      client.Tester();
      reussi = true;
    } catch (const Exception& e) {
      echec = e.Message();
    }
  }
  if (ATrace) {
    trace.close();
    TJournalEvenementsHTML::OuvrirDocument(fichier.string());
  }
  if (reussi)
    Montrer(LireChaine(FicheParametresInternet_RS_SmtpReussi), LireChaine(FicheParametresInternet_RS_Titre));
  else
    Montrer(echec, LireChaine(FicheParametresInternet_RS_SmtpEchoue));
}

void TFicheParametresInternet::TesterSms() {
  TypeEnteteSMS entete;
  entete.NoClient = "12345";
  entete.NoEtablissement = "1234567A";
  entete.Produit = "Vesk";
  TDateTime fin;
  TypeCodeRetourServeurSMS code = CRSS_OK;
  std::string texte, titre;
  bool communique = false;
  {
    const TPatience patience(LireChaine(FicheParametresInternet_RS_TestSmsEnCours));
    try {
      const std::unique_ptr<TGestionnaireSMS> gestionnaire = TGestionnaireSMS::CreerGestionnaireSMS();
      gestionnaire->GetDateEcheance(entete, fin, code, texte, titre);
      // A failure of the exchange itself comes with its title; an answer of the gateway, whatever it says, shows
      // that the communication works.
      communique = titre.empty();
    } catch (const Exception& e) {
      IgnorerException(e, "test de l'envoi de SMS");
    }
  }
  if (communique) {
    Montrer(LireChaine(FicheParametresInternet_RS_SmsReussi), LireChaine(FicheParametresInternet_RS_SmsReussiTitre));
    return;
  }
  const TypeParametresProxy ancien = LireParametresProxy();
  const std::string programme = NomProgramme();
  const std::string message =
      !ancien.NomProxy.empty() && !ProxyDeclare()
          ? Format(FicheParametresInternet_RS_DiagnosticAncienProxy, {programme, ancien.NomProxy, ancien.PortTcpProxy})
          : Format(FicheParametresInternet_RS_Diagnostic, {programme});
  Montrer(message, LireChaine(FicheParametresInternet_RS_SmsImpossible));
}

}  // namespace korvo
