#include "ServeurGraphique/Ecrans/EcrListesAffectationUtilisateurs.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/FrameSelec.h"
#include "Librairies/ComposantsTransitoires/I_ContainerListeSelec.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/EcrAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/ReglesAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/SupContenuServeurDonnees.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

// Both lists' host: a change of the plannings' selection refreshes the frame (posted).
class TFicheListesAffectationUtilisateurs::THote : public TObjetInterfacable, public virtual IContainerListeSelec {
 public:
  explicit THote(TFicheListesAffectationUtilisateurs* AFiche) : FFiche(AFiche) {}
  void SurSelectionModifiee(TModeleListeSelec* ASender) override {
    // From the loop: the list is not freed inside its own notification.
    if (FFiche->FListe && ASender == static_cast<TModeleListeSelec*>(FFiche->FListe) && !FFiche->FActualisation)
      QTimer::singleShot(0, FFiche, [f = FFiche] { f->Actualiser(); });
  }
  void SurValidation(TModeleListeSelec*, TypeEtatValidation) override {}
  void SurModification(TModeleListeSelec*, int32_t, int32_t) override {}
  void SurEdition(TModeleListeSelec*, bool) override {}
  void SurRedimensionnement(TModeleListeSelec*, int32_t, int32_t) override {
    if (FFiche->FPanneau) FFiche->FPanneau->Ajuster();
  }

 private:
  TFicheListesAffectationUtilisateurs* FFiche;
};

TFicheListesAffectationUtilisateurs::TFicheListesAffectationUtilisateurs(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FicheListesAffectationUtilisateurs"));
  FHote = korvo::Creer<THote>(this).release();
  auto* fiche = new QHBoxLayout(this);
  fiche->setContentsMargins(5, 5, 5, 5);
  fiche->setSpacing(8);
  FGauche = new QWidget(this);
  auto* gauche = new QVBoxLayout(FGauche);
  gauche->setContentsMargins(0, 0, 0, 0);
  gauche->setSpacing(3);
  FTitrePlannings = new QLabel(QString::fromStdString(" " + LireChaine(AffectationUtilisateurs_RS_Plannings)), FGauche);
  FTitrePlannings->setObjectName(QStringLiteral("LabelTitrePlannings"));
  FTitrePlannings->setProperty("aide", QString::fromLatin1(AideAffectationUtilisateurs));
  QFont gras = FTitrePlannings->font();
  gras.setBold(true);
  FTitrePlannings->setFont(gras);
  gauche->addWidget(FTitrePlannings);
  FListe = new TFrameSelec(FGauche, FHote, false);
  FListe->setObjectName(QStringLiteral("ListePlannings"));
  FListe->DefinirLignesTitre({1.0});
  gauche->addWidget(FListe, 1);
  fiche->addWidget(FGauche, 3);
  FPanneau = new TPanneauAffectationUtilisateurs(this, FHote);
  fiche->addWidget(FPanneau, 2);
  FGauche->hide();
  FPanneau->Afficher(0, 0, {});
}

TFicheListesAffectationUtilisateurs::~TFicheListesAffectationUtilisateurs() {
  delete FPanneau;
  FPanneau = nullptr;
  delete FListe;
  FListe = nullptr;
  if (FContenu) FContenu->Liberer();
  FHote->Liberer();
}

void TFicheListesAffectationUtilisateurs::LibererContenu() {
  if (!FContenu) return;
  FListe->DetacherContenu();
  FContenu->Liberer();
  FContenu = nullptr;
}

void TFicheListesAffectationUtilisateurs::SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) {
  FUtilisateur = AUtilisateur;
  Actualiser();
}

void TFicheListesAffectationUtilisateurs::Actualiser() {
  // The list's own refill reports a selection change: not a second refresh.
  if (!FUtilisateur || FActualisation) return;
  FActualisation = true;
  TGardeSortie fin([this] { FActualisation = false; });
  if (FContenu) FSelection = FContenu->ServeursSelectionnes(FListe);
  LibererContenu();
  const uint32_t utilisateur = FUtilisateur->GetNumeroUtilisateur();
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  const bool administrateur = utilisateurs && utilisateurs->EstAdministrateurPotentiel(utilisateur);
  std::vector<uint32_t> selection;
  if (administrateur && GetXiServeurDonnees()) {
    FContenu =
        korvo::Creer<TContenuServeurDonnees>(GetXiServeurDonnees(), FSelection, utilisateur, GetXiGroupeUtilisateurs(),
                                             utilisateurs, GetXiAffectationUtilisateur())
            .release();
    FListe->InitialiserContenu(FContenu, cSelecMultiple | cSelecHints);
    FListe->DefinirColonnes({0, 1, 2, 3, 4, 5}, {22, 120, 120, 110, 100, -120});
    std::vector<int32_t> lignes;
    uint32_t article = 0;
    for (int32_t l = 0; l < FListe->NbLignes(); ++l)
      if (FContenu->ArticleDeLigne(l, article) &&
          std::find(FSelection.begin(), FSelection.end(), article) != FSelection.end())
        lignes.push_back(l);
    FListe->SetSelection(lignes);
    selection = FContenu->ServeursSelectionnes(FListe);
    FGauche->show();
  } else {
    FGauche->hide();
  }
  std::string nom;
  if (!selection.empty())
    if (const TypeServeurDonnees* s = GetXiServeurDonnees()->Contenu(selection.front())) nom = s->NomSysteme;
  FPanneau->Afficher(selection.size() == 1 ? selection.front() : 0, utilisateur, nom);
}

TypeClasseFrame ClasseFicheListesAffectationUtilisateurs() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFicheListesAffectationUtilisateurs>("TFicheListesAffectationUtilisateurs");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

}  // namespace korvo
