#include "ServeurGraphique/Ecrans/EcrParametresPublicationServeur.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurDonnees.h"
#include "ServeurGraphique/Ecrans/SupServeurs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {

TFrameParametresPublicationServeur::TFrameParametresPublicationServeur(QWidget* AOwner)
    : TKvSkinFrame(AOwner), EtatServeur([] {
        TRef<IMachineAEtatsServeurZK> machine = GetMachineAEtatsServeurZK();
        return machine ? machine->GetEtatServeur() : ES_Arrete;
      }) {}

bool TFrameParametresPublicationServeur::ConstruireFiche() {
  setObjectName(QStringLiteral("FrameParametresPublicationServeur"));
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(5, 5, 5, 5);
  fiche->setSpacing(8);
  FPanel = new QWidget(this);
  FPanel->setObjectName(QStringLiteral("PanelParametresPublication"));
  FFrame = TKvCustomFrame::Creer<TFrameParametresPublicationServeurDonnees>(FPanel);
  fiche->addWidget(FPanel);
  auto* boutons = new QHBoxLayout;
  FRaccourci = new TKvbsSkinButton(this);
  FRaccourci->setObjectName(QStringLiteral("BtnCreerRaccourci"));
  FRaccourci->SetCaption(QString::fromStdString(LireChaine(ParametresPublicationServeur_RS_CreerRaccourci)));
  FRaccourci->setFixedSize(180, 25);
  FService = new TKvbsSkinButton(this);
  FService->setObjectName(QStringLiteral("BtnCreerServiceWindows"));
  FService->SetCaption(QString::fromStdString(LireChaine(ParametresPublicationServeur_RS_CreerService)));
  FService->setFixedSize(220, 25);
  boutons->addWidget(FRaccourci);
  boutons->addWidget(FService);
  boutons->addStretch(1);
  fiche->addLayout(boutons);
  fiche->addStretch(1);
  FRaccourci->OnClick = [](QWidget*) { CreerRaccourciServeur(NumeroServeurDonneesCourant()); };
  FService->OnClick = [](QWidget*) { EnregistrerServiceWindowsServeur(NumeroServeurDonneesCourant()); };
  resize(660, 420);
  return true;
}

void TFrameParametresPublicationServeur::Actualiser() {
  const uint32_t serveur = NumeroServeurDonneesCourant();
  if (serveur != 0) {
    try {
      FFrame->Afficher(serveur, EtatServeur ? EtatServeur() : ES_Arrete);
    } catch (const Exception&) {
      JournaliserExceptionCourante("Application", "Affichage de la publication du serveur");
    }
  }
  FPanel->setFixedHeight(FFrame->height());
  FPanel->setMinimumWidth(FFrame->width());
}

TypeClasseFrame ClasseFrameParametresPublicationServeur() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFrameParametresPublicationServeur>("TFrameParametresPublicationServeur");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

}  // namespace korvo
