#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheModaleArchivage.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

bool AffichagePossible(const std::string& AFenetre) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) return true;
  JournaliserEchec("Application", AFenetre, "aucun affichage : fenêtre annulée", TGraviteEchec::Avertissement);
  return false;
}

TFicheModaleArchivage::TFicheModaleArchivage(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
}

int32_t TFicheModaleArchivage::ShowModal() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
  QPointer<TFicheModaleArchivage> garde(this);
  show();
  QEventLoop boucle;
  while (garde != nullptr && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
  if (garde == nullptr) return mrCancel;
  return FResultat == 0 ? mrCancel : FResultat;
}

void TFicheModaleArchivage::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  hide();
}

void TFicheModaleArchivage::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = mrCancel;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

}  // namespace korvo
