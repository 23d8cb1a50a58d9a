#include "ServeurGraphique/Ecrans/FrameParametresServeurDonnees.h"

#include <QtWidgets/QTabBar>

#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "Librairies/DialoguesKorvo/KvbsSkinTabs.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurDonnees.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurSecondaire.h"
#include "ServeurGraphique/Ecrans/SupContenuUtilisateurs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

namespace {

constexpr uint32_t kOptionsUtilisateurs =
    cSelecMultiple | cSelecSuppression | cSelecSuppressionParTouche | cSelecDeplacement | cSelecHints;

}  // namespace

TFrameParametresServeurDonnees::TFrameParametresServeurDonnees(QWidget* AOwner) : TKvSkinFrame(AOwner) {}

TFrameParametresServeurDonnees::~TFrameParametresServeurDonnees() {
  // The list goes before the content it shows.
  delete FListe;
  FListe = nullptr;
  if (FContenu) FContenu->Liberer();
}

bool TFrameParametresServeurDonnees::ConstruireFiche() {
  setObjectName(QStringLiteral("FrameParametresServeurDonnees"));
  FOnglets = new TKvbsSkinPageControl(this);
  FOnglets->setObjectName(QStringLiteral("OngletsParametres"));
  FPagePublication = new TKvbsSkinTabSheet;
  FPagePublication->setObjectName(QStringLiteral("TabSheetPublication"));
  FPageUtilisateurs = new TKvbsSkinTabSheet;
  FPageUtilisateurs->setObjectName(QStringLiteral("TabSheetUtilisateurs"));
  FOnglets->addTab(FPagePublication, QString::fromStdString(LireChaine(ParametresServeurDonnees_RS_PagePublication)));
  FOnglets->addTab(FPageUtilisateurs, QString::fromStdString(LireChaine(ParametresServeurDonnees_RS_PageUtilisateurs)));
  FPanelPublication = new QWidget(FPagePublication);
  FPanelPublication->setObjectName(QStringLiteral("PanelParametresPublication"));
  FFrameServeur = TKvCustomFrame::Creer<TFrameParametresPublicationServeurDonnees>(FPanelPublication);
  FFrameSecondaire = TKvCustomFrame::Creer<TFrameParametresPublicationServeurSecondaire>(FPanelPublication);
  FFrameSecondaire->hide();
  FPanelUtilisateurs = new QWidget(FPageUtilisateurs);
  FPanelUtilisateurs->setObjectName(QStringLiteral("PanelUtilisateurs"));
  FListe = new TListeSelec(FPanelUtilisateurs);
  FListe->setObjectName(QStringLiteral("ListeUtilisateurs"));
  FListe->setFont(font());
  FListe->DefinirLignesTitre({1.0});
  FOnglets->setCurrentWidget(FPagePublication);
  resize(680, 440);
  return true;
}

bool TFrameParametresServeurDonnees::PageUtilisateursVisible() const {
  return FOnglets->isTabVisible(FOnglets->indexOf(FPageUtilisateurs));
}

void TFrameParametresServeurDonnees::LibererContenu() {
  if (!FContenu) return;
  FListe->DetacherContenu();
  FContenu->Liberer();
  FContenu = nullptr;
}

void TFrameParametresServeurDonnees::Afficher(uint32_t AServeurDonnees, uint32_t AServeurSecondaire, int32_t AHauteur,
                                              int32_t ALargeur) {
  FOnglets->hide();
  FServeurDonnees = AServeurDonnees;
  FServeurSecondaire = AServeurSecondaire;
  resize(ALargeur, AHauteur);
  FOnglets->setGeometry(0, 0, std::max(0, ALargeur - 5), std::max(0, AHauteur - 3));
  const QRect client = FOnglets->contentsRect();
  const int largeurPanel = std::max(0, client.width() - 15);
  FPanelPublication->setGeometry(0, 0, largeurPanel, std::max(0, client.height() - FOnglets->tabBar()->height()));
  FPanelUtilisateurs->setGeometry(FPanelPublication->geometry());
  FOnglets->setTabText(FOnglets->indexOf(FPagePublication),
                       QString::fromStdString(LireChaine(ParametresServeurDonnees_RS_PagePublication)));
  FOnglets->setTabText(FOnglets->indexOf(FPageUtilisateurs),
                       QString::fromStdString(LireChaine(ParametresServeurDonnees_RS_PageUtilisateurs)));
  LibererContenu();
  FFrameServeur->setVisible(AServeurSecondaire == 0);
  FFrameSecondaire->setVisible(AServeurSecondaire != 0);
  try {
    if (AServeurSecondaire != 0) {
      FOnglets->setTabVisible(FOnglets->indexOf(FPageUtilisateurs), false);
      TypeServeurSecondaire secondaire;
      TXiServeurSecondaire* publications = GetXiServeurSecondaire();
      if (publications && publications->LireSiExiste(AServeurSecondaire, secondaire)) {
        FOnglets->setCurrentWidget(FPagePublication);
        FFrameSecondaire->Afficher(AServeurSecondaire, secondaire.Etat, false);
      }
    } else {
      TypeServeurDonnees serveur;
      TXiServeurDonnees* serveurs = GetXiServeurDonnees();
      if (serveurs && serveurs->LireSiExiste(AServeurDonnees, serveur)) {
        IUtilisateurConnecte* connecte = FUtilisateur ? FUtilisateur : GetUtilisateurConnecte().get();
        FContenu = korvo::Creer<TContenuSelecZK_Utilisateurs>(GetXiGroupeUtilisateurs(), AServeurDonnees,
                                                              GetXiUtilisateur(), GetXiAffectationUtilisateur())
                       .release();
        FContenu->SetUtilisateurConnecte(connecte ? connecte->GetNumeroUtilisateur() : 0);
        FListe->InitialiserContenu(FContenu, kOptionsUtilisateurs);
        FListe->DefinirColonnes({0, 1}, {150, 150});
        FListe->setGeometry(0, 0, FListe->width() > 0 ? std::max(FListe->LargeurTotale(), 300) : 300,
                            FPanelUtilisateurs->height());
        FOnglets->setTabVisible(FOnglets->indexOf(FPageUtilisateurs), true);
        FFrameServeur->Afficher(AServeurDonnees, serveur.Etat);
      }
    }
  } catch (const Exception&) {
    JournaliserExceptionCourante("Application", "Affichage des paramètres du planning");
  }
  FOnglets->show();
}

}  // namespace korvo
