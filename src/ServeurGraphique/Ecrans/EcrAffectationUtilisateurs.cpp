#include "ServeurGraphique/Ecrans/EcrAffectationUtilisateurs.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Librairies/ComposantsTransitoires/I_ContainerListeSelec.h"
#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/ReglesAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/SupContenuUtilisateurs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

namespace {

constexpr uint32_t kOptionsUtilisateurs =
    cSelecMultiple | cSelecSuppression | cSelecSuppressionParTouche | cSelecDeplacement | cSelecHints;

}  // namespace

TPanneauAffectationUtilisateurs::TPanneauAffectationUtilisateurs(QWidget* AOwner, IContainerListeSelec* AHote)
    : QWidget(AOwner) {
  setObjectName(QStringLiteral("PanneauAffectationUtilisateurs"));
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(0, 0, 0, 0);
  fiche->setSpacing(3);
  FTitre = new QLabel(this);
  FTitre->setObjectName(QStringLiteral("LabelTitreAffectation"));
  FTitre->setProperty("aide", QString::fromLatin1(AideAffectationUtilisateurs));
  QFont gras = FTitre->font();
  gras.setBold(true);
  FTitre->setFont(gras);
  fiche->addWidget(FTitre);
  FPanel = new QWidget(this);
  FPanel->setObjectName(QStringLiteral("PanelAffectation"));
  fiche->addWidget(FPanel, 1);
  FListe = new TListeSelec(FPanel, AHote);
  FListe->setObjectName(QStringLiteral("ListeAffectation"));
  FListe->DefinirLignesTitre({1.0});
  FListe->hide();
  FMessage = new QLabel(QString::fromStdString(LireChaine(AffectationUtilisateurs_RS_SelectionnezPlanning)), FPanel);
  FMessage->setObjectName(QStringLiteral("LabelSelectionnezPlanning"));
  FMessage->setAlignment(Qt::AlignCenter);
}

TPanneauAffectationUtilisateurs::~TPanneauAffectationUtilisateurs() {
  // The list goes before the content it shows.
  delete FListe;
  FListe = nullptr;
  if (FContenu) FContenu->Liberer();
}

void TPanneauAffectationUtilisateurs::LibererContenu() {
  if (!FContenu) return;
  FListe->DetacherContenu();
  FContenu->Liberer();
  FContenu = nullptr;
}

void TPanneauAffectationUtilisateurs::Afficher(uint32_t APlanning, uint32_t AUtilisateur,
                                               const std::string& ANomTitre) {
  FTitre->setText(QString::fromStdString(TitreAffectationUtilisateurs(ANomTitre)));
  LibererContenu();
  if (APlanning == 0) {
    FListe->hide();
    FMessage->show();
    Ajuster();
    return;
  }
  FContenu = korvo::Creer<TContenuSelecZK_Utilisateurs>(GetXiGroupeUtilisateurs(), APlanning, GetXiUtilisateur(),
                                                        GetXiAffectationUtilisateur())
                 .release();
  FContenu->SetUtilisateurConnecte(AUtilisateur);
  FListe->InitialiserContenu(FContenu, kOptionsUtilisateurs);
  FListe->DefinirColonnes({0, 1}, {120, -160});
  FMessage->hide();
  FListe->show();
  Ajuster();
}

void TPanneauAffectationUtilisateurs::Ajuster() {
  FMessage->setGeometry(0, 0, FPanel->width(), FPanel->height());
  FListe->setGeometry(0, 0, FPanel->width(), std::max(0, FPanel->height() - 6));
  FListe->RepartirLargeurCadre(FPanel->width());
}

void TPanneauAffectationUtilisateurs::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  Ajuster();
}

// The right list's host: nothing follows from its own selection; the list keeps the panel's height.
class TFicheAffectationUtilisateurs::THote : public TObjetInterfacable, public virtual IContainerListeSelec {
 public:
  explicit THote(TFicheAffectationUtilisateurs* AFiche) : FFiche(AFiche) {}
  void SurSelectionModifiee(TModeleListeSelec*) override {}
  void SurValidation(TModeleListeSelec*, TypeEtatValidation) override {}
  void SurModification(TModeleListeSelec*, int32_t, int32_t) override {}
  void SurEdition(TModeleListeSelec*, bool) override {}
  void SurRedimensionnement(TModeleListeSelec*, int32_t, int32_t) override {
    if (FFiche->FPanneau) FFiche->FPanneau->Ajuster();
  }

 private:
  TFicheAffectationUtilisateurs* FFiche;
};

TFicheAffectationUtilisateurs::TFicheAffectationUtilisateurs(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FicheAffectationUtilisateurs"));
  FHote = korvo::Creer<THote>(this).release();
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(5, 5, 5, 5);
  FPanneau = new TPanneauAffectationUtilisateurs(this, FHote);
  fiche->addWidget(FPanneau);
  FPanneau->Titre()->setText(QString::fromStdString(TitreAffectationUtilisateurs({})));
}

TFicheAffectationUtilisateurs::~TFicheAffectationUtilisateurs() {
  delete FPanneau;
  FPanneau = nullptr;
  FHote->Liberer();
}

void TFicheAffectationUtilisateurs::SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) {
  FUtilisateur = AUtilisateur;
  Actualiser();
}

void TFicheAffectationUtilisateurs::Actualiser() {
  if (!FUtilisateur) return;
  FPanneau->Afficher(NumeroServeurDonneesCourant(), FUtilisateur->GetNumeroUtilisateur(), {});
}

TypeClasseFrame ClasseFicheAffectationUtilisateurs() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFicheAffectationUtilisateurs>("TFicheAffectationUtilisateurs");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

}  // namespace korvo
