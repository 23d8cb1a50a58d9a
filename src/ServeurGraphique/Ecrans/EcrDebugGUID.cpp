#include "ServeurGraphique/Ecrans/EcrDebugGUID.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

std::string TexteGUID(bool ADebug, const std::string& ATexte, uint32_t AServeurSecondaire, uint32_t AServeurDonnees) {
  std::string guid = ATexte;
  if (guid.empty() && AServeurSecondaire != 0)
    if (TXiServeurSecondaire* publications = GetXiServeurSecondaire()) {
      TypeServeurSecondaire s;
      if (publications->LireSiExiste(AServeurSecondaire, s)) guid = s.GUID;
    }
  if (guid.empty() && AServeurDonnees != 0)
    if (TXiServeurDonnees* serveurs = GetXiServeurDonnees()) {
      TypeServeurDonnees s;
      if (serveurs->LireSiExiste(AServeurDonnees, s)) guid = s.GUID;
    }
  return (ADebug ? std::string(PrefixeGUIDServeur) : std::string()) + guid;
}

TFicheGUID::TFicheGUID(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheGUID"));
  SetCaption(QString::fromStdString(LireChaine(EcrDebugGUID_RS_Titre)));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(10, 8, 10, 8);
  FEditGUID = new QLineEdit(this);
  FEditGUID->setObjectName(QStringLiteral("EditGUID"));
  FEditGUID->setReadOnly(true);
  fiche->addWidget(FEditGUID);
  auto* boutons = new QHBoxLayout;
  FFermer = new TKvbsSkinButton(this);
  FFermer->setObjectName(QStringLiteral("BFermer"));
  FFermer->SetCaption(QString::fromStdString(LireChaine(EcrDebugGUID_RS_Fermer)));
  FFermer->SetCancel(true);
  FFermer->setFixedSize(75, 25);
  boutons->addStretch(1);
  boutons->addWidget(FFermer);
  fiche->addLayout(boutons);
  FFermer->OnClick = [this](QWidget*) { Fermer(); };
  resize(400, 90);
}

int32_t TFicheGUID::Executer() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  if (!AttendreFermeture(this, FResultat)) return mrCancel;
  hide();
  return mrCancel;
}

void TFicheGUID::Fermer() {
  FResultat = mrCancel;
  close();
}

void TFicheGUID::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  FEditGUID->setText(
      QString::fromStdString(TexteGUID(OptionsCommunProduits().Debug, FTexte, FServeurSecondaire, FServeurDonnees)));
  FEditGUID->selectAll();
  FEditGUID->setFocus(Qt::OtherFocusReason);
}

void TFicheGUID::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = mrCancel;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

void AfficherGUID(QWidget* AOwner, uint32_t AServeurDonnees, uint32_t AServeurSecondaire, const std::string& ATexte) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    JournaliserEchec("Application", LireChaine(EcrDebugGUID_RS_Titre), "aucun affichage", TGraviteEchec::Avertissement);
    return;
  }
  std::unique_ptr<TFicheGUID> fiche =
      CreerFicheSkinneeDe<TFicheGUID>(AOwner, 1, [](QWidget* AProprietaire) { return new TFicheGUID(AProprietaire); });
  if (!fiche) return;
  fiche->SetServeurDonnees(AServeurDonnees);
  fiche->SetServeurSecondaire(AServeurSecondaire);
  fiche->SetTexte(ATexte);
  fiche->Executer();
}

}  // namespace korvo
