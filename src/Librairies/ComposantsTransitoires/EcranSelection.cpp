#include "Librairies/ComposantsTransitoires/EcranSelection.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>

#include "Librairies/ComposantsTransitoires/AffectationsUtilisateurs.h"
#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

namespace {

constexpr int kLargeurClient = 282;
constexpr int kHauteurClient = 288;
constexpr int kHauteurBoutons = 30;
constexpr int kLargeurColonne = 150;

// The user of the selection table's current record; 0 when none.
uint32_t UtilisateurCourant() {
  TXiSelec* table = GetXiSelec();
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  if (!table || !utilisateurs || table->Curseur()->NumeroCourant() == 0) return 0;
  const uint32_t numero = utilisateurs->NumeroDIdent(table->Curseur()->Contenu.NoElement);
  return utilisateurs->ArticleExiste(numero) ? numero : 0;
}

}  // namespace

TEcranSelec::TEcranSelec(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("EcranSelec"));
  SetCaption(QString::fromStdString(LireChaine(EcranSelection_RS_Titre)));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(0, 0, 0, 0);
  fiche->setSpacing(0);
  FListe = new TKvSkinListe(this);
  FListe->setObjectName(QStringLiteral("ListeSelection"));
  fiche->addWidget(FListe, 1);
  FPanelBoutons = new QWidget(this);
  FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  FPanelBoutons->setFixedHeight(kHauteurBoutons);
  FBoutonAnnuler = new TKvbsSkinButton(FPanelBoutons);
  FBoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  FBoutonAnnuler->SetCaption(QString::fromStdString(LireChaine(EcranSelection_RS_Fermer)));
  FBoutonAnnuler->SetCancel(true);
  FBoutonValider = new TKvbsSkinButton(FPanelBoutons);
  FBoutonValider->setObjectName(QStringLiteral("BoutonValider"));
  FBoutonValider->SetCaption(QString::fromStdString(LireChaine(EcranSelection_RS_Valider)));
  fiche->addWidget(FPanelBoutons);
  FBoutonAnnuler->OnClick = [this](QWidget*) { Fermer(2); };
  FBoutonValider->OnClick = [this](QWidget*) { BoutonValiderClick(); };

  TKvSkinListe& l = *FListe;
  l.SetFixedRows(0);
  l.SetFixedCols(0);
  l.SetDefaultRowHeight(17);
  l.SetAvecBoutonExportCSV(false);
  l.SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) { return Positionner(c.Y); };
  l.SurAvancer = [this](TKvSkinListe*, const TListCoord& c) { return Positionner(c.Y); };
  l.SurRequeteSelection = [this](TKvSkinListe*, const TListCoord& c) { return Positionner(c.Y); };
  l.SurSauverPointeurs = [](TKvSkinListe*) {
    if (TXiSelec* t = GetXiSelec()) t->Curseur()->Sauver();
  };
  l.SurRestaurerPointeurs = [](TKvSkinListe*) {
    if (TXiSelec* t = GetXiSelec()) t->Curseur()->Restaurer();
  };
  resize(kLargeurClient, kHauteurClient);
}

TEcranSelec::~TEcranSelec() = default;

bool TEcranSelec::Positionner(int32_t ARow) {
  TXiSelec* table = GetXiSelec();
  return table && table->Curseur()->AccederParRang(table->IndexTri, ARow - FListe->FixedRows() + 1);
}

bool TEcranSelec::RemplirUtilisateurs() {
  TXiSelec* table = GetXiSelec();
  if (!table) table = CreerXiSelec();
  if (RemplirSelectionUtilisateurs(*table, FGroupe, FServeurDonnees) > 0) return true;
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  const bool administrateurs = groupes && groupes->EstAdministrateur(FGroupe);
  AfficherMessageSimple(
      true, LireChaine(administrateurs ? EcranSelection_RS_PasDAdministrateur : EcranSelection_RS_PasDUtilisateur),
      LireChaine(EcranSelection_RS_AffectationImpossible), GenreMessageInformation, BoutonFermer);
  FResultat = 2;
  return false;
}

bool TEcranSelec::AffecterSelection() {
  FEchecs = 0;
  TXiSelec* table = GetXiSelec();
  if (!table) return true;
  const TVeskStringList* grille = FListe->Grille();
  for (int32_t i = 1; i <= grille->NombreLignesSelectionnees(); ++i) {
    const uint32_t ligne = grille->GetLigneSelectionnee(i);
    if (!table->Curseur()->AccederParRang(table->IndexTri, static_cast<int32_t>(ligne))) continue;
    const uint32_t utilisateur = UtilisateurCourant();
    if (utilisateur != 0 && !AffecterUtilisateur(utilisateur, FGroupe, FServeurDonnees)) ++FEchecs;
  }
  if (FEchecs > 0)
    AfficherMessageSimple(true, Format(EcranSelection_RS_AffectationsRefusees, {FEchecs}),
                          LireChaine(EcranSelection_RS_AffectationImpossible), GenreMessageInformation, BoutonFermer);
  return true;
}

void TEcranSelec::AjusterLargeur() {
  int largeur = 0;
  for (int32_t c = 0; c < FListe->ColCount(); ++c) largeur += FListe->Grille()->GetColWidths(c);
  // The skinned list's side panel holds its vertical scroll bar: what is not the grid is added.
  if (QLayout* l = layout()) l->activate();
  resize(largeur + std::max(0, width() - FListe->Grille()->width()), height());
}

void TEcranSelec::PreparerListe() {
  TRef<IRestaurationVisibilite> restauration;
  FListe->SupprimerColonnes(false, restauration);
  const auto cellule = [](int32_t AColonne) {
    return [AColonne](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
      const uint32_t utilisateur = UtilisateurCourant();
      TXiUtilisateur* utilisateurs = GetXiUtilisateur();
      if (utilisateur == 0 || !utilisateurs) return;
      const std::string texte = AColonne == 0 ? utilisateurs->Contenu(utilisateur)->LoginUtilisateur.ValeurEnClair()
                                              : utilisateurs->NomAffichage(utilisateur);
      DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, QString::fromStdString(texte), Qt::AlignLeft);
    };
  };
  const auto action = [this](TVeskStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool& AContinuer) {
    AContinuer = false;
    AffecterSelection();
    // After the edit cycle has run to its end.
    QTimer::singleShot(0, this, [this] { Fermer(1); });
  };
  for (int32_t c = 0; c < 2; ++c)
    FListe->AjouterColonneProcedures(std::to_string(c + 1), kLargeurColonne, nullptr, nullptr, cellule(c), action, "");
  AjusterLargeur();
  FListe->SetVeskOptions(TVeskOptions{TVeskOption::AvecMultiSelec, TVeskOption::AvecModification});
  FListe->SetOptions(TListOptions{TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                                  TListOption::goHorzLine});
}

int32_t TEcranSelec::Executer(const QRect& AReference, TValidation AOnValider) {
  TXiSelec* table = GetXiSelec();
  FListe->DefinirNombreLignesDonnees(table ? static_cast<int32_t>(table->Nombre()) : 0, 0, 0);
  const QRect ecran = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
  const TPositionEcran p =
      PlacerEcranSelection({AReference.left(), AReference.top(), AReference.left() + AReference.width(),
                            AReference.top() + AReference.height()},
                           {x(), y()}, width(), height(), ecran.width(), ecran.height());
  move(p.Left, p.Top);
  FOnValider = std::move(AOnValider);
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  // The application closing down gives 2.
  if (!AttendreFermeture(this, FResultat)) return 2;
  hide();
  return FResultat == 0 ? 2 : FResultat;
}

void TEcranSelec::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  hide();
}

void TEcranSelec::BoutonValiderClick() {
  if (!FOnValider || FOnValider(this)) Fermer(1);
}

void TEcranSelec::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = 2;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

void TEcranSelec::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  PanelBoutonsPostResize();
}

void TEcranSelec::PanelBoutonsPostResize() {
  const int moitie = FPanelBoutons->width() / 2;
  FBoutonAnnuler->setGeometry(0, 0, moitie, FPanelBoutons->height());
  FBoutonValider->setGeometry(moitie, 0, moitie, FPanelBoutons->height());
}

bool ChoisirUtilisateurs(QWidget* ASource, uint32_t AGroupe, uint32_t AServeurDonnees) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    JournaliserEchec("Application", "Choix d'utilisateurs", "aucun affichage", TGraviteEchec::Avertissement);
    return false;
  }
  QWidget* forme = nullptr;
  if (TRef<IGestionSkin> gestion = GetGestionSkin())
    gestion->CreerForm([](QWidget* AOwner) { return new TEcranSelec(AOwner); }, forme);
  std::unique_ptr<TEcranSelec> ecran(forme ? static_cast<TEcranSelec*>(forme) : new TEcranSelec());
  ecran->SetCible(AGroupe, AServeurDonnees);
  CreerXiSelec();
  bool valide = false;
  if (ecran->RemplirUtilisateurs()) {
    ecran->PreparerListe();
    // The source's own rectangle on the screen.
    QRect reference;
    if (ASource) reference = QRect(ASource->mapToGlobal(QPoint(0, 0)), ASource->size());
    valide = ecran->Executer(reference, [](TEcranSelec* AEcran) { return AEcran->AffecterSelection(); }) == 1;
  }
  ecran.reset();
  LibererXiSelec();
  return valide;
}

}  // namespace korvo
