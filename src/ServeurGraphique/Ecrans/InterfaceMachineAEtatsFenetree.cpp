#include "ServeurGraphique/Ecrans/InterfaceMachineAEtatsFenetree.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Ecrans/EcranLicenceServeur.h"
#include "ServeurGraphique/Ecrans/FrameConfigAdresseEcoute.h"

namespace korvo {

TInterfaceMachineAEtatsFenetree::TInterfaceMachineAEtatsFenetree(IInformationsMachineAEtats& AInformations)
    : FInformations(AInformations) {}

TInterfaceMachineAEtatsFenetree::~TInterfaceMachineAEtatsFenetree() = default;

void TInterfaceMachineAEtatsFenetree::AfficherFenetrePrincipale() {
  if (FIdentification && FIdentification->isVisible()) FIdentification->hide();
}

void TInterfaceMachineAEtatsFenetree::DefinirFenetres(bool, bool identificationVisible, bool identificationActive) {
  if (identificationVisible) {
    if (!FIdentification) {
      TRef<IMachineAEtatsServeurZK> machine = GetMachineAEtatsServeurZK();
      if (!machine) return;
      // The registered machine outlives its interface (the composition frees the interface first).
      FIdentification = std::make_unique<TEcranLicenceServeur>(nullptr, FInformations, *machine);
    }
    if (!FIdentification->isVisible()) FIdentification->Afficher();
    FIdentification->SetActif(identificationActive);
  } else if (FIdentification && FIdentification->isVisible()) {
    FIdentification->SetActif(identificationActive);
    FIdentification->hide();
  }
}

bool TInterfaceMachineAEtatsFenetree::BoiteMessageOuverte() { return QApplication::activeModalWidget() != nullptr; }

bool TInterfaceMachineAEtatsFenetree::Confirmer(const std::string& texte, int32_t delaiMs) {
  // A box closed by its delay answers 0: yes.
  return AfficherMessageSimpleAvecDelai(texte, "", delaiMs, GenreMessageConfirmation, BoutonOui | BoutonNon) != mrNo;
}

bool TInterfaceMachineAEtatsFenetree::ChoisirAdresseEcoute(const std::string& explication,
                                                           const std::vector<std::string>& adresses,
                                                           std::string& adresse) {
  TKvSkinFormArrondie fiche(nullptr);
  fiche.setObjectName(QStringLiteral("FicheAdresseEcoute"));
  fiche.SetCaption(QString::fromStdString(LireChaine(InterfaceMachineAEtatsFenetree_RS_TitreAdresse)));
  fiche.SetAide(false);
  fiche.SetConfiguration(false);
  fiche.SetMaximiser(false);
  fiche.SetFermer(false);
  auto* disposition = new QVBoxLayout(&fiche);
  auto* frame = new TFrameConfigAdresseEcoute(&fiche, explication, adresses);
  disposition->addWidget(frame);
  auto* boutons = new QHBoxLayout;
  auto* oui = new TKvbsSkinButton(&fiche);
  oui->SetCaption(QString::fromStdString(LireChaine(InterfaceMachineAEtatsFenetree_RS_Oui)));
  oui->setFixedSize(75, 25);
  auto* non = new TKvbsSkinButton(&fiche);
  non->SetCaption(QString::fromStdString(LireChaine(InterfaceMachineAEtatsFenetree_RS_Non)));
  non->SetCancel(true);
  non->setFixedSize(75, 25);
  boutons->addStretch(1);
  boutons->addWidget(oui);
  boutons->addWidget(non);
  disposition->addLayout(boutons);
  int32_t resultat = 0;
  oui->OnClick = [&](QWidget*) {
    resultat = mrYes;
    fiche.close();
  };
  non->OnClick = [&](QWidget*) {
    resultat = mrNo;
    fiche.close();
  };
  fiche.resize(440, 190);
  fiche.setWindowModality(Qt::ApplicationModal);
  fiche.show();
  if (!AttendreFermeture(&fiche, resultat) || resultat != mrYes) return false;
  adresse = frame->AdresseChoisie();
  return true;
}

bool TInterfaceMachineAEtatsFenetree::ConfirmerReinitialisationAdresseEcoute(const std::string& texte,
                                                                             int32_t delaiMs) {
  return Confirmer(texte, delaiMs);
}

void TInterfaceMachineAEtatsFenetree::AfficherMessageAvecDelai(const std::string& texte, int32_t delaiMs) {
  AfficherMessageSimpleAvecDelai(texte, "", delaiMs, GenreMessageInformation, BoutonFermer);
}

void TInterfaceMachineAEtatsFenetree::AfficherMessage(const std::string& texte) {
  AfficherMessageSimple(true, texte, "", GenreMessageInformation, BoutonFermer);
}

}  // namespace korvo
