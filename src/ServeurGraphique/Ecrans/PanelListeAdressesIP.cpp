#include "ServeurGraphique/Ecrans/PanelListeAdressesIP.h"

#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "ServeurGraphique/Ecrans/ContenuAffAdresseIP.h"

namespace korvo {

namespace {

constexpr uint32_t kOptionsModifiables = cSelecCreation | cSelecModification | cSelecSuppression;

}  // namespace

TPanelListeAdressesIP::TPanelListeAdressesIP(QWidget* AOwner) : QWidget(AOwner) {
  setObjectName(QStringLiteral("PanelPCRListe"));
  FListe = new TListeSelec(this);
  FListe->setObjectName(QStringLiteral("ListeAdressesIP"));
  FListe->setFont(font());
  FListe->DefinirLignesTitre({1.0});
}

TPanelListeAdressesIP::~TPanelListeAdressesIP() {
  delete FListe;
  FListe = nullptr;
  if (FContenu) FContenu->Liberer();
}

void TPanelListeAdressesIP::Attacher(uint32_t AServeurDonnees, uint32_t AServeurSecondaire, bool ALectureSeule) {
  FListe->DetacherContenu();
  if (FContenu) FContenu->Liberer();
  FContenu = korvo::Creer<TContenuAffAdresseIP>(AServeurDonnees, AServeurSecondaire).release();
  TListeSelec* liste = FListe;
  FContenu->SaisieCellule = [liste](TModeleListeSelec*, const TRectControle& ARect, std::string& ATexte) {
    QString texte = QString::fromStdString(ATexte);
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    QWidget* grille = liste->ListeChoix()->Grille()->viewport();
    const QRect rect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
    if (!SaisirTexteDansRectangle(grille, rect, 255, nullptr, texte, touche, false, ToucheValidationRetourTabulation,
                                  false, true))
      return false;
    ATexte = texte.toStdString();
    return true;
  };
  // The column keeps its 200 pixels whatever the panel's width.
  FListe->InitialiserContenu(FContenu, (ALectureSeule ? 0u : kOptionsModifiables) | cSelecLargeurLibre);
  FListe->DefinirColonnes({0}, {200});
  FListe->DefinirColonnesEdition({0}, {0});
  FListe->setGeometry(0, 0, width(), height());
}

void TPanelListeAdressesIP::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  FListe->setGeometry(0, 0, width(), height());
}

}  // namespace korvo
