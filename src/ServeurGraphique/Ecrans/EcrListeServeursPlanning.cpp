#include "ServeurGraphique/Ecrans/EcrListeServeursPlanning.h"

#include <QtGui/QCursor>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <set>

#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/FrameParametresServeurDonnees.h"
#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"
#include "ServeurGraphique/Ecrans/ReglesListeServeursPlanning.h"
#include "ServeurGraphique/Ecrans/ReglesSupServeurs.h"
#include "ServeurGraphique/Ecrans/SupServeurs.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

constexpr int32_t kLongueurNom = 255;
constexpr int32_t kRetraitPublication = 35;
constexpr TColor kGrisArrete = 0x808080;

void Erreur(const std::string& ATexte, const std::string& ATitre = {}) {
  AfficherMessageSimple(true, ATexte, ATitre, GenreMessageInformation, BoutonFermer);
}

}  // namespace

// The list's one column "Nom": a planning row in bold after its fold mark, a publication indented and grey while
// stopped; the edit runs the frame's rename.
class TInfoColonneServeurPlanning : public TKvInfoColonneSkinnee {
 public:
  explicit TInfoColonneServeurPlanning(TFrameListeServeursPlanning* AFrame)
      : TKvInfoColonneSkinnee("Nom", 262, ""), FFrame(AFrame) {}
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    const TypeAffichageServeurPlanning* l = FFrame->LigneCourante();
    if (!l) return;
    TVeskStringList* grille = FFrame->Liste()->Grille();
    QRect r = ARect;
    if (l->FNumeroArticlePere == 0) {
      DessinerMarqueDeploiement(grille, r, true, l->EstDeploye);
    } else {
      grille->GetCanvas().FillRect(QRect(r.left(), r.top(), kRetraitPublication, r.height()));
      r.setLeft(r.left() + kRetraitPublication);
    }
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, r, AState);
    const bool gris = l->EtatServeur == ES_Arrete && !AState.Contient(TListVeskDrawStateItem::gdSelected);
    if (l->FNumeroArticlePere == 0)
      AfficherChaineEnGras(infos, false, true, l->Nom, Qt::AlignLeft);
    else
      AfficherChaineEnCouleur(infos, false, kGrisArrete, gris, l->Nom, Qt::AlignLeft);
  }
  void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) override {
    AfficherTitre(ARect, LireChaine(EcrListeServeursPlanning_RS_Nom));
  }
  void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override {
    FFrame->EditerNom(ARow, AToucheFinale, AContinuerEdition);
  }

 private:
  TFrameListeServeursPlanning* FFrame;
};

TFrameListeServeursPlanning::TFrameListeServeursPlanning(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      FPlannings(std::make_unique<TGestionSelectionAvecNumeroArticleExterne>(
          FTable, &TypeAffichageServeurPlanning::NumeroServeurDonneesPourSelection)),
      FPublications(std::make_unique<TGestionSelectionAvecNumeroArticleExterne>(
          FTable, &TypeAffichageServeurPlanning::NumeroServeurSecondaire)) {
  setObjectName(QStringLiteral("FrameListeServeursPlanning"));
  auto* fiche = new QHBoxLayout(this);
  fiche->setContentsMargins(5, 5, 5, 5);
  FListe = new TKvSkinListe(this);
  FListe->setFixedWidth(300);
  FListe->AjouterColonne(new TInfoColonneServeurPlanning(this));
  FListe->LibelleZoneLibre().SetCaption(LireChaine(EcrListeServeursPlanning_RS_ZoneLibre));
  TVeskOptions options;
  options.Inclure(TVeskOption::AvecSuppression);
  options.Inclure(TVeskOption::AvecModification);
  FListe->SetVeskOptions(options);
  FListe->SetFixedRows(1);
  FListe->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    FRangCourant = LigneDeGrille(c.Y);
    FCourant = FTable.ArticleDeLigne(FRangCourant);
    return FCourant != 0;
  };
  FListe->SurAvancer = [this](TKvSkinListe*, const TListCoord&) {
    FCourant = FTable.ArticleDeLigne(++FRangCourant);
    return FCourant != 0;
  };
  FListe->SurAccederInfoFantome = [this](TKvSkinListe*, int32_t, int32_t ARow) {
    const TypeAffichageServeurPlanning* l = FTable.Contenu(FTable.ArticleDeLigne(LigneDeGrille(ARow)));
    return l ? l->Nom : std::string();
  };
  FListe->SurSelection = [this](TKvSkinListe*) { SuivreSelection(); };
  FListe->SurSuppression = [this](TKvSkinListe*) { SupprimerSelection(); };
  FListe->OnMouseUp = [this](TKvSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t col = 0, row = 0;
    FListe->GetCelluleSousPoint(AX, AY, col, row);
    const uint32_t article = FTable.ArticleDeLigne(LigneDeGrille(row));
    const TypeAffichageServeurPlanning* l = FTable.Contenu(article);
    if (ABouton == Qt::RightButton) {
      if (ConstruireMenu(false)) FMenu->popup(QCursor::pos());
      return;
    }
    // A release on a planning's fold mark folds or unfolds it.
    if (ABouton != Qt::LeftButton || !l || l->FNumeroArticlePere != 0 ||
        !PointDansMarqueDeploiement(FListe->Grille(), col, row, 1))
      return;
    const std::set<uint32_t> plannings = FPlannings->NumerosExternes(), pubs = FPublications->NumerosExternes();
    FTable.Deployer(article, !l->EstDeploye);
    FListe->DefinirNombreLignesDonnees(FTable.NombreVisibles(), 0, 0);
    FPlannings->DefinirNumerosExternes(plannings);
    FPublications->DefinirNumerosExternes(pubs);
    SelectionnerLignes([&] {
      std::vector<int32_t> lignes = FPlannings->Lignes();
      for (int32_t p : FPublications->Lignes()) lignes.push_back(p);
      return lignes;
    }());
  };
  fiche->addWidget(FListe);
  FPanneauParametres = new QWidget(this);
  fiche->addWidget(FPanneauParametres, 1);
  FLibelle = new QLabel(FPanneauParametres);
  FLibelle->setAlignment(Qt::AlignCenter);
  FLibelle->setWordWrap(true);
  QFont gras = FLibelle->font();
  gras.setBold(true);
  FLibelle->setFont(gras);
  FParametres = TKvCustomFrame::Creer<TFrameParametresServeurDonnees>(FPanneauParametres);
  FParametres->hide();
  FMenu = new QMenu(this);
  Actualiser();
}

TFrameListeServeursPlanning::~TFrameListeServeursPlanning() = default;

void TFrameListeServeursPlanning::SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) {
  FUtilisateur = AUtilisateur;
  FParametres->SetUtilisateurConnecte(AUtilisateur);
  Actualiser();
}

uint32_t TFrameListeServeursPlanning::Utilisateur() const {
  return FUtilisateur ? FUtilisateur->GetNumeroUtilisateur() : 0;
}

bool TFrameListeServeursPlanning::SuperUtilisateur() const {
  TXiUtilisateur* u = GetXiUtilisateur();
  return u && u->EstSuperUtilisateur(Utilisateur());
}

int32_t TFrameListeServeursPlanning::LigneDeGrille(int32_t ARow) const { return ARow - FListe->FixedRows() + 1; }

const TypeAffichageServeurPlanning* TFrameListeServeursPlanning::LigneCourante() const {
  return FCourant != 0 && FTable.ArticleExiste(FCourant) ? FTable.Contenu(FCourant) : nullptr;
}

void TFrameListeServeursPlanning::Actualiser() {
  const std::set<uint32_t> plannings = FPlannings->NumerosExternes(), pubs = FPublications->NumerosExternes();
  TBaseXiUTI* base = GetBaseXiUTI();
  if (base)
    FTable.Reconstruire(*base->ServeursDonnees(), *base->ServeursSecondaires());
  else
    FTable.Vider();
  FListe->DefinirNombreLignesDonnees(FTable.NombreVisibles(), 0, 0);
  FPlannings->DefinirNumerosExternes(plannings);
  FPublications->DefinirNumerosExternes(pubs);
  std::vector<int32_t> lignes = FPlannings->Lignes();
  for (int32_t p : FPublications->Lignes()) lignes.push_back(p);
  SelectionnerLignes(lignes);
}

void TFrameListeServeursPlanning::SelectionnerLignes(const std::vector<int32_t>& ALignes) {
  FDansSelection = true;
  FListe->ViderSelection();
  for (int32_t l : ALignes)
    if (l >= 1 && l <= FTable.NombreVisibles()) FListe->AjouterLigneSelectionnee(static_cast<uint32_t>(l));
  FDansSelection = false;
  FPlannings->DefinirLignes(ALignes);
  FPublications->DefinirLignes(ALignes);
  MettreAJourDroite();
  FListe->Grille()->viewport()->update();
}

void TFrameListeServeursPlanning::SuivreSelection() {
  if (FDansSelection) return;
  std::vector<int32_t> lignes;
  for (int32_t i = 1; i <= FListe->GetNombreLignesSelectionnees(); ++i)
    lignes.push_back(static_cast<int32_t>(FListe->GetLigneSelectionnee(i)));
  FPlannings->DefinirLignes(lignes);
  FPublications->DefinirLignes(lignes);
  MettreAJourDroite();
}

void TFrameListeServeursPlanning::MettreAJourDroite() {
  const int32_t nombre = FPlannings->Nombre() + FPublications->Nombre();
  const QRect zone(0, 0, FPanneauParametres->width(), FPanneauParametres->height());
  if (nombre == 1) {
    const TypeAffichageServeurPlanning* l =
        FTable.Contenu(FPlannings->Nombre() == 1 ? FPlannings->Premier() : FPublications->Premier());
    FLibelle->hide();
    FParametres->setGeometry(zone);
    FParametres->Afficher(l->NumeroServeurDonnees, l->NumeroServeurSecondaire, zone.height(), zone.width());
    FParametres->show();
    return;
  }
  FParametres->hide();
  FLibelle->setGeometry(zone);
  FLibelle->setText(QString::fromStdString(TexteSansSelection(FTable.NombreVisibles() == 0)));
  FLibelle->show();
}

bool TFrameListeServeursPlanning::ConstruireMenu(bool ABoutonPlus) {
  FMenu->clear();
  TXiUtilisateur* u = GetXiUtilisateur();
  const TypeUtilisateur* connecte = u ? u->Contenu(Utilisateur()) : nullptr;
  const std::string refus = RefusMenuPlannings(SuperUtilisateur(), u && u->EstAdministrateurPotentiel(Utilisateur()),
                                               connecte ? connecte->LoginUtilisateur.ValeurEnClair() : std::string());
  if (!refus.empty()) {
    Erreur(refus);
    return false;
  }
  const bool une = FPlannings->Nombre() + FPublications->Nombre() == 1;
  const auto texte = [](const TChaineRessource& r) { return QString::fromStdString(LireChaine(r)); };
  FMenu->addAction(texte(EcrListeServeursPlanning_RS_AjouterPlanning), this, [this] { AjouterPlanning(); });
  QAction* web = FMenu->addAction(
      texte(EcrListeServeursPlanning_RS_AjouterPublication) + " " + texte(SupServeurs_RS_NomEditionClientWeb), this,
      [this] { AjouterPublication(GSS_ServeurHttp); });
  web->setEnabled(une);
  QAction* sw = FMenu->addAction(texte(EcrListeServeursPlanning_RS_AjouterServiceWeb), this,
                                 [this] { AjouterPublication(GSS_ServeurServiceWeb); });
  sw->setEnabled(une);
  if (!ABoutonPlus)
    FMenu->addAction(texte(EcrListeServeursPlanning_RS_Supprimer), this, [this] { SupprimerSelection(); });
  return true;
}

bool TFrameListeServeursPlanning::AjouterPlanning() {
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  if (!serveurs) return false;
  const std::string nom =
      NomNouveauPlanning([serveurs](const std::string& n) { return serveurs->NumeroDeNomSysteme(n) != 0; });
  uint32_t cree = 0;
  if (!CreerServeurDonnees(nom, cree) || cree == 0) {
    Erreur(LireChaine(EcrListeServeursPlanning_RS_PlanningNonCree), LireChaine(SupServeurs_RS_TitreCreationImpossible));
    return false;
  }
  // The creator administers the new planning.
  if (!SuperUtilisateur()) {
    TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
    uint32_t affectation = 0;
    try {
      if (TRef<IServiceAffectationUtilisateur> s = GetServiceAffectationUtilisateur(); s && groupes)
        s->Creer(cree, Utilisateur(), groupes->NumeroGroupeAdministration(), affectation);
    } catch (const std::exception&) {
      affectation = 0;
    }
  }
  FPlannings->DefinirNumerosExternes({});
  FPublications->DefinirNumerosExternes({});
  Actualiser();
  FPlannings->DefinirNumerosExternes({cree});
  SelectionnerLignes(FPlannings->Lignes());
  return true;
}

bool TFrameListeServeursPlanning::AjouterPublication(TypeGenreServeurSecondaire AGenre) {
  if (FPlannings->Nombre() + FPublications->Nombre() != 1) return false;
  const TypeAffichageServeurPlanning* l =
      FTable.Contenu(FPlannings->Nombre() == 1 ? FPlannings->Premier() : FPublications->Premier());
  const uint32_t planning = l->NumeroServeurDonnees;
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  if (!affectations || !affectations->EstAdministrateur(Utilisateur(), planning)) {
    Erreur(LireChaine(EcrListeServeursPlanning_RS_PasAdministrateur),
           LireChaine(SupServeurs_RS_TitreCreationImpossible));
    return false;
  }
  const uint32_t cree = CreerPublicationServeurSecondaire(planning, AGenre);
  if (cree == 0) return false;
  Actualiser();
  FPlannings->DefinirNumerosExternes({});
  FPublications->DefinirNumerosExternes({cree});
  SelectionnerLignes(FPublications->Lignes());
  return true;
}

bool TFrameListeServeursPlanning::SupprimerSelection() {
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  std::vector<uint32_t> articles(FPlannings->Articles().begin(), FPlannings->Articles().end());
  articles.insert(articles.end(), FPublications->Articles().begin(), FPublications->Articles().end());
  if (articles.empty()) return false;
  std::vector<TLigneSuppression> lignes;
  for (uint32_t a : articles) {
    const TypeAffichageServeurPlanning* l = FTable.Contenu(a);
    lignes.push_back({ServeurOuvert(l->EtatServeur),
                      affectations && affectations->EstAdministrateur(Utilisateur(), l->NumeroServeurDonnees)});
  }
  const TPreverificationSuppression p = PreverifierSuppression(lignes);
  if (p.Issue == IS_Aucune) {
    Erreur(p.Texte, p.Titre);
    return false;
  }
  if (AfficherConfirmation(p.Texte, {}) != mrYes) return false;
  std::vector<uint32_t> plannings, publications;
  for (size_t i = 0; i < articles.size(); ++i) {
    if (!p.Supprimables[i]) continue;
    const TypeAffichageServeurPlanning* l = FTable.Contenu(articles[i]);
    (l->NumeroServeurSecondaire == 0 ? plannings : publications)
        .push_back(l->NumeroServeurSecondaire == 0 ? l->NumeroServeurDonnees : l->NumeroServeurSecondaire);
  }
  for (uint32_t d : plannings) SupprimerServeurDonnees(d);
  try {
    if (TRef<IServiceServeurSecondaire> s = GetServiceServeurSecondaire())
      for (uint32_t pub : publications) s->Supprimer(pub);
  } catch (const std::exception&) {
    // A failure ends the publications' deletions; the broadcast shows what went.
  }
  Actualiser();
  return true;
}

bool TFrameListeServeursPlanning::Renommer(uint32_t AArticle, const std::string& ASaisie) {
  const TypeAffichageServeurPlanning* l = FTable.Contenu(AArticle);
  if (!l) return false;
  TBaseXiUTI* base = GetBaseXiUTI();
  if (!base) return false;
  const std::string ancien = l->NumeroServeurSecondaire == 0
                                 ? base->ServeursDonnees()->Contenu(l->NumeroServeurDonnees)->NomSysteme
                                 : base->ServeursSecondaires()->Contenu(l->NumeroServeurSecondaire)->NomPublie;
  if (!RenommageAEnvoyer(ancien, ASaisie)) return false;
  const std::string nom = Rogner(ASaisie);
  try {
    if (l->NumeroServeurSecondaire == 0) {
      TRef<IServiceServeurDonnees> s = GetServiceServeurDonnees();
      if (!s) return false;
      s->ModifierNomSysteme(l->NumeroServeurDonnees, nom);
    } else {
      TRef<IServiceServeurSecondaire> s = GetServiceServeurSecondaire();
      if (!s) return false;
      s->ModifierNomPublie(l->NumeroServeurSecondaire, nom);
    }
  } catch (const std::exception&) {
    Erreur(LireChaine(EcrListeServeursPlanning_RS_DonneeExistante));
    return false;
  }
  Actualiser();
  return true;
}

void TFrameListeServeursPlanning::EditerNom(int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                            bool& AContinuerEdition) {
  AContinuerEdition = false;
  const uint32_t article = FTable.ArticleDeLigne(LigneDeGrille(ARow));
  const TypeAffichageServeurPlanning* l = FTable.Contenu(article);
  if (!l) return;
  QString texte = QString::fromStdString(l->Nom);
  if (!SaisirTexteDansCellule(FListe->Grille(), 0, ARow, nullptr, texte, AToucheFinale, nullptr, false, true,
                              kLongueurNom))
    return;
  Renommer(article, texte.toStdString());
}

TypeClasseFrame ClasseFrameListeServeursPlanning() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFrameListeServeursPlanning>("TFrameListeServeursPlanning");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

}  // namespace korvo
