#include "Librairies/DialoguesKorvo/KvMessages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QShowEvent>
#include <algorithm>
#include <deque>
#include <vector>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"

namespace korvo {
namespace {

// The boxes waiting to be shown, oldest first.
std::deque<QPointer<TKvCustomMessage>>& FileAttente() {
  static std::deque<QPointer<TKvCustomMessage>> file;
  return file;
}

// The boxes in their modal run, most recent last.
std::vector<TKvCustomMessage*>& Affiches() {
  static std::vector<TKvCustomMessage*> affiches;
  return affiches;
}

bool& VidangePrevue() {
  static bool prevue = false;
  return prevue;
}

}  // namespace

QString CaptionAvecApplication(const QString& ACaption) {
  return ACaption + QStringLiteral(" - ") + QString::fromStdString(NomAffichageApplication());
}

TKvCustomFrameClass ClasseCadreVide() {
  return [](QWidget* AOwner) -> TKvCustomFrame* { return TKvCustomFrame::Creer<TKvFrame>(AOwner); };
}

TKvCustomMessage::TKvCustomMessage(QWidget* AOwner, TKvBDBoutons ABoutons, const QString& ACaption,
                                   const TKvCustomFrameClass& AClassOfCadre, TKvbsSkinData* ASkinData)
    : TKvCustomBoiteDeDialogue(AOwner, ABoutons, ACaption, AClassOfCadre, QImage(), ASkinData) {
  Preparer();
}

TKvCustomMessage::~TKvCustomMessage() {
  std::vector<TKvCustomMessage*>& affiches = Affiches();
  affiches.erase(std::remove(affiches.begin(), affiches.end(), this), affiches.end());
  std::deque<QPointer<TKvCustomMessage>>& file = FileAttente();
  file.erase(std::remove(file.begin(), file.end(), this), file.end());
}

void TKvCustomMessage::Preparer() {
  AppliquerApparence();
  ChargerIcone();
  AjusterTaille();
}

void TKvCustomMessage::AppliquerApparence() {
  TKvCustomPanelTitre* titre = PanelTitre();
  titre->SetBoutonFermer(false);
  QFont police(QStringLiteral("Arial"), 9);
  police.setBold(true);
  titre->setFont(police);
  QPalette palette = titre->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  titre->setPalette(palette);

  TKvCustomPanelArrondi* contenu = PanelContenu();
  contenu->setAutoFillBackground(true);
  QPalette fond = contenu->palette();
  fond.setColor(QPalette::Window, Qt::white);
  contenu->setPalette(fond);
  contenu->SetParentRayonCourbure(true);
  contenu->SetParentCoinsArrondis(true);
  contenu->SetLargeurBordure(6);

  Arrondi().SetBordure(true);
  Arrondi().SetLargeurBordure(3);

  TKvbsSkinData* skin = GetKvSkinData();
  const TJeuxCouleurs jeu = skin != nullptr ? skin->SkinJeuxCouleurs() : JeuCouleursSouris();
  titre->SetCouleur(jeu.CouleurClaire);
  FCouleur = TKvbsSkinData::VersQColor(jeu.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
  Arrondi().CouleurBordure().SetCouleurInactive(jeu.CouleurFoncee);
  FEnFileAttente = false;
  update();
}

void TKvCustomMessage::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData != nullptr) {
    FCouleur = TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
    const TColor bordure = JeuCouleursSouris().CouleurFoncee;
    Arrondi().CouleurBordure().SetCouleurActive(bordure);
    Arrondi().CouleurBordure().SetCouleurInactive(bordure);
  }
  TKvCustomBoiteDeDialogue::SurSkinData(ASkinData);
  update();
}

void TKvCustomMessage::PoserIcone(const QImage& AImage) {
  // The loader's stand-in for a missing picture is 2 x 2.
  SetImage(AImage.width() > 2 || AImage.height() > 2 ? AImage : QImage());
  PanelTitre()->DisposerElements();
}

void TKvCustomMessage::showEvent(QShowEvent* AEvent) {
  TKvCustomBoiteDeDialogue::showEvent(AEvent);
  FormShow();
}

void TKvCustomMessage::FormShow() { DonnerFocusDefaut(); }

void TKvCustomMessage::DonnerFocusDefaut() {
  if (Boutons() == TKvBDBoutons{TKvBDBouton::KvBFermer})
    DonnerFocusBouton(TKvBDBouton::KvBFermer);
  else if (Boutons().Contient(TKvBDBouton::KvBYes))
    DonnerFocusBouton(TKvBDBouton::KvBYes);
}

int TKvCustomMessage::MontrerModal() {
  Affiches().push_back(this);
  const int resultat = ShowModal();
  std::vector<TKvCustomMessage*>& affiches = Affiches();
  if (!affiches.empty()) affiches.pop_back();
  return resultat;
}

void TKvCustomMessage::MontrerFileAttente() {
  std::deque<QPointer<TKvCustomMessage>>& file = FileAttente();
  while (!file.empty()) {
    const QPointer<TKvCustomMessage> boite = file.front();
    file.pop_front();
    if (boite.isNull()) continue;
    boite->MontrerModal();
    if (!boite.isNull() && boite->FLibererApresAffichage) boite->deleteLater();
  }
}

int TKvCustomMessage::Executer(bool AModal) {
  int resultat = 0;
  if (!FEnFileAttente) {
    resultat = MontrerModal();
  } else {
    FileAttente().emplace_back(this);
    if (!AModal) {
      FLibererApresAffichage = true;
      // Nothing on screen to drain the queue afterwards: the loop shows it.
      if (Affiches().empty() && !VidangePrevue()) {
        VidangePrevue() = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
          VidangePrevue() = false;
          if (Affiches().empty()) MontrerFileAttente();
        });
      }
      return 0;
    }
    for (;;) {
      const std::vector<TKvCustomMessage*>& affiches = Affiches();
      const auto visible =
          std::find_if(affiches.rbegin(), affiches.rend(), [](TKvCustomMessage* b) { return b->isVisible(); });
      if (visible == affiches.rend()) break;
      if ((*visible)->BoutonPresse() != TKvBDBouton::KvBAucun) (*visible)->hide();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  MontrerFileAttente();
  if (FEnFileAttente) resultat = ResultatModal(BoutonPresse());
  return resultat;
}

bool TKvCustomMessage::MessageEnCours() { return !Affiches().empty(); }

size_t TKvCustomMessage::NombreEnAttente() { return FileAttente().size(); }

// ---- Informations

TKvMessagesInformations::TKvMessagesInformations(QWidget* AOwner, const QString& ACaption,
                                                 const TKvCustomFrameClass& AClassOfCadre, TKvbsSkinData* ASkinData)
    : TKvCustomMessage(AOwner, {TKvBDBouton::KvBFermer}, ACaption, AClassOfCadre, ASkinData) {
  PreparerInformation();
}

void TKvMessagesInformations::PreparerInformation() { PanelTitre()->SetBoutonFermer(true); }

void TKvMessagesInformations::DonnerFocusDefaut() { DonnerFocusBouton(TKvBDBouton::KvBFermer); }

TKvCustomInformation::TKvCustomInformation(QWidget* AOwner, const QString& ACaption,
                                           const TKvCustomFrameClass& AClassOfCadre, TKvbsSkinData* ASkinData)
    : TKvMessagesInformations(AOwner, ACaption, AClassOfCadre, ASkinData) {
  Preparer();
  PreparerInformation();
}

void TKvCustomInformation::AppliquerApparence() {
  TKvMessagesInformations::AppliquerApparence();
  PanelTitre()->SetCouleur(kCouleurBandeInformation);
  SetEnFileAttente(true);
}

void TKvCustomInformation::ChargerIcone() {
  PoserIcone(ChargerGraphicRessource(TClasseGraphique::PngImage, "MessageInformationIcone"));
}

TKvInformation::TKvInformation(QWidget* AOwner, const TKvCustomFrameClass& AClassOfCadre, TKvbsSkinData* ASkinData)
    : TKvCustomInformation(AOwner,
                           CaptionAvecApplication(QString::fromStdString(LireChaine(KvMessages_RS_Information))),
                           AClassOfCadre, ASkinData) {}

// ---- Confirmations

TKvcustomConfirmation::TKvcustomConfirmation(QWidget* AOwner, TKvBDBoutons ABoutons, const QString& ACaption,
                                             const TKvCustomFrameClass& AClassOfCadre, TKvbsSkinData* ASkinData)
    : TKvCustomMessage(AOwner, ABoutons.EstVide() ? TKvBDBoutons{TKvBDBouton::KvBYes, TKvBDBouton::KvBNo} : ABoutons,
                       ACaption, AClassOfCadre, ASkinData) {
  Preparer();
}

void TKvcustomConfirmation::AppliquerApparence() {
  TKvCustomMessage::AppliquerApparence();
  PanelTitre()->SetCouleur(kCouleurBandeConfirmation);
  SetEnFileAttente(false);
}

void TKvcustomConfirmation::ChargerIcone() {
  PoserIcone(ChargerGraphicRessource(TClasseGraphique::PngImage, "MessageConfirmationIcone"));
}

TKvConfirmation::TKvConfirmation(QWidget* AOwner, TKvBDBoutons ABoutons, const TKvCustomFrameClass& AClassOfCadre,
                                 TKvbsSkinData* ASkinData)
    : TKvcustomConfirmation(AOwner, ABoutons,
                            CaptionAvecApplication(QString::fromStdString(LireChaine(KvMessages_RS_Confirmation))),
                            AClassOfCadre, ASkinData) {}

}  // namespace korvo
