#include "Librairies/DialoguesKorvo/FicheConfigAdminWindowsSkinnee.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

TFabriqueCadreConfigAdminWindows& Fabrique() {
  static TFabriqueCadreConfigAdminWindows fabrique;
  return fabrique;
}

}  // namespace

int CodeToucheVirtuelle(int AToucheQt) {
  if (AToucheQt >= Qt::Key_F1 && AToucheQt <= Qt::Key_F24) return 112 + (AToucheQt - Qt::Key_F1);
  if ((AToucheQt >= Qt::Key_0 && AToucheQt <= Qt::Key_9) || (AToucheQt >= Qt::Key_A && AToucheQt <= Qt::Key_Z))
    return AToucheQt;
  switch (AToucheQt) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

void SetFabriqueCadreConfigAdminWindows(TFabriqueCadreConfigAdminWindows AFabrique) {
  Fabrique() = std::move(AFabrique);
}

const TFabriqueCadreConfigAdminWindows& FabriqueCadreConfigAdminWindows() { return Fabrique(); }

TFicheConfigAdminWindowsSkinnee::TFicheConfigAdminWindowsSkinnee(QWidget* AOwner,
                                                                 const TFabriqueCadreConfigAdminWindows& AFabrique)
    : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheConfigAdminWindowsSkinnee"));
  SetResizeable(true);
  QFont police(QStringLiteral("Tahoma"));
  police.setPixelSize(11);
  setFont(police);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  const QMargins marges = contentsMargins();
  setMinimumSize(900, 400);
  resize(892 + marges.left() + marges.right(), 566 + marges.top() + marges.bottom());
  const TFabriqueCadreConfigAdminWindows& fabrique = AFabrique ? AFabrique : Fabrique();
  if (fabrique) FCadre = fabrique(this);
  if (FCadre != nullptr) {
    FCadre->setParent(this);
    FCadre->setGeometry(contentsRect());
    SuivreTouches(FCadre);
  }
  installEventFilter(this);
}

ICadreConfigAdminWindows* TFicheConfigAdminWindowsSkinnee::Contrat() const {
  return dynamic_cast<ICadreConfigAdminWindows*>(FCadre);
}

void TFicheConfigAdminWindowsSkinnee::SuivreTouches(QWidget* AWidget) {
  // The window sees the frame's key releases first (its key preview).
  AWidget->installEventFilter(this);
  for (QWidget* enfant : AWidget->findChildren<QWidget*>()) enfant->installEventFilter(this);
}

bool TFicheConfigAdminWindowsSkinnee::Initialiser(const TypeParamCadreConfigAdminWindows& AParametres) {
  SetCaption(QString::fromStdString(AParametres.Titre));
  ICadreConfigAdminWindows* contrat = Contrat();
  return contrat != nullptr && contrat->Initialiser(AParametres);
}

void TFicheConfigAdminWindowsSkinnee::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
  QPointer<TFicheConfigAdminWindowsSkinnee> garde(this);
  setAttribute(Qt::WA_DeleteOnClose, false);
  show();
  QEventLoop boucle;
  while (garde != nullptr && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
}

bool TFicheConfigAdminWindowsSkinnee::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyRelease) {
    // Once per key: a release that climbs to the parents is the same event with the same time.
    const auto* touche = static_cast<QKeyEvent*>(AEvent);
    if (touche != FDerniereTouche || touche->timestamp() != FHeureDerniereTouche) {
      FDerniereTouche = touche;
      FHeureDerniereTouche = touche->timestamp();
      if (ICadreConfigAdminWindows* contrat = Contrat()) contrat->ToucheRelachee(CodeToucheVirtuelle(touche->key()));
    }
    return false;
  }
  if (AEvent->type() == QEvent::ChildAdded)
    if (auto* enfant = qobject_cast<QWidget*>(static_cast<QChildEvent*>(AEvent)->child()))
      enfant->installEventFilter(this);
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TFicheConfigAdminWindowsSkinnee::closeEvent(QCloseEvent* AEvent) {
  if (ICadreConfigAdminWindows* contrat = Contrat(); contrat != nullptr && !contrat->PeutFermer()) {
    AEvent->ignore();
    return;
  }
  TKvSkinFormArrondie::closeEvent(AEvent);
}

void TFicheConfigAdminWindowsSkinnee::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  if (FCadre != nullptr) FCadre->setGeometry(contentsRect());
}

bool AfficherConfigAdminWindows(QWidget* AOwner, const TypeParamCadreConfigAdminWindows& AParametres,
                                const TFabriqueCadreConfigAdminWindows& AFabrique) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    JournaliserEchec("Application", "Configuration de Windows", "pas d'affichage", TGraviteEchec::Avertissement);
    return false;
  }
  std::unique_ptr<TFicheConfigAdminWindowsSkinnee> fiche = CreerFicheSkinneeDe<TFicheConfigAdminWindowsSkinnee>(
      AOwner, 1,
      [&AFabrique](QWidget* AProprietaire) { return new TFicheConfigAdminWindowsSkinnee(AProprietaire, AFabrique); });
  if (fiche == nullptr) return false;
  if (!fiche->Initialiser(AParametres)) return false;
  fiche->ShowModal();
  return true;
}

}  // namespace korvo
