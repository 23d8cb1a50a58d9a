#include "ServeurGraphique/Ecrans/EcrProfilsUtilisateurs.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The owner-drawn box sizes itself from its caption but gives a layout no size hint: its own size is the minimum.
void TenirTaille(TKvSkinCheckBox* ACase) {
  ACase->setMinimumSize(ACase->size());
  ACase->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Informer(const std::string& AMessage) {
  AfficherMessageSimple(true, AMessage, {}, GenreMessageInformation, BoutonFermer);
}

constexpr int kLargeurListeProfils = 240;
constexpr int kLargeurListeCategories = 160;

// The profile list's two columns: "00" the name (the administrators' profile on the list's light colour), "01" the
// kind; editing either runs the form's cell edit.
class TColonneProfil : public TKvInfoColonneSkinnee {
 public:
  TColonneProfil(TFicheProfilsUtilisateurs* AFiche, const char* ANom, int32_t ALargeur, TChaineRessource ATitre)
      : TKvInfoColonneSkinnee(ANom, ALargeur, ""), FFiche(AFiche), FTitre(ATitre) {}
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    const TypeGroupeUtilisateurs* profil = FFiche->ProfilCourant();
    std::string texte;
    if (profil) texte = Nom == "00" ? profil->Nom : TexteGenreProfil(profil->Autorisations);
    AfficherChaine(infos, FFiche->CourantEstAdministration(), texte, Qt::AlignLeft);
  }
  void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) override {
    AfficherTitre(ARect, LireChaine(FTitre));
  }
  void DessinerCelluleCreation(int32_t, int32_t, QRect&, TListVeskDrawState) override {
    // The grid draws the creation row's text itself.
  }
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override {
    FFiche->EditerCellule(ACol, ARow, AToucheFinale, AContinuerEdition);
  }

 private:
  TFicheProfilsUtilisateurs* FFiche;
  TChaineRessource FTitre;
};

// The category list's one column: the category's caption under the title "Catégorie"; not editable.
class TColonneCategorie : public TKvInfoColonneSkinnee {
 public:
  explicit TColonneCategorie(TFicheProfilsUtilisateurs* AFiche)
      : TKvInfoColonneSkinnee("00", kLargeurListeCategories, ""), FFiche(AFiche) {}
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    AfficherChaine(infos, false, FFiche->LibelleCategorieCourante(), Qt::AlignLeft);
  }
  void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) override {
    AfficherTitre(ARect, LireChaine(EcrListeProfilsUtilisateurs_RS_Categorie));
  }

 private:
  TFicheProfilsUtilisateurs* FFiche;
};

}  // namespace

TFicheProfilsUtilisateurs::TFicheProfilsUtilisateurs(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FicheProfilsUtilisateurs"));
  auto* fiche = new QHBoxLayout(this);
  fiche->setContentsMargins(5, 5, 5, 5);

  auto* gauche = new QVBoxLayout;
  auto* titreProfils = new QLabel(Q(LireChaine(EcrListeProfilsUtilisateurs_RS_Titre)), this);
  gauche->addWidget(titreProfils);
  FListeProfils = new TKvSkinListe(this);
  FListeProfils->setFixedWidth(kLargeurListeProfils);
  FListeProfils->SetLibelleCreationCourt(LireChaine(EcrListeProfilsUtilisateurs_RS_Nouveau));
  FListeProfils->SetLibelleCreationLong(LireChaine(EcrListeProfilsUtilisateurs_RS_CliquezPourCreer));
  FListeProfils->AjouterColonne(new TColonneProfil(this, "00", 150, EcrListeProfilsUtilisateurs_RS_Nom));
  FListeProfils->AjouterColonne(new TColonneProfil(this, "01", 60, EcrListeProfilsUtilisateurs_RS_Type));
  TVeskOptions options;
  options.Inclure(TVeskOption::AvecCreation);
  options.Inclure(TVeskOption::AvecSuppression);
  options.Inclure(TVeskOption::AvecModification);
  FListeProfils->SetVeskOptions(options);
  FListeProfils->SetFixedRows(2);
  FListeProfils->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    FRangCourant = c.Y - FListeProfils->FixedRows();
    FCourant = ProfilDeLigneGrille(c.Y);
    return FCourant != 0;
  };
  FListeProfils->SurAvancer = [this](TKvSkinListe*, const TListCoord&) {
    ++FRangCourant;
    FCourant = FRangCourant >= 0 && FRangCourant < static_cast<int32_t>(FProfils.size())
                   ? FProfils[static_cast<size_t>(FRangCourant)]
                   : 0;
    return FCourant != 0;
  };
  FListeProfils->SurAccederInfoFantome = [this](TKvSkinListe*, int32_t, int32_t ARow) {
    TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
    const uint32_t g = ProfilDeLigneGrille(ARow);
    const TypeGroupeUtilisateurs* contenu = groupes && g ? groupes->Contenu(g) : nullptr;
    return contenu ? contenu->Nom : std::string();
  };
  FListeProfils->SurSelection = [this](TKvSkinListe*) { SuivreSelection(); };
  FListeProfils->SurRequeteCreation = [](TKvSkinListe*, const TListCoord&) { return true; };
  // Modifying or deleting a row first asks whether the profile may change.
  const auto requete = [this](TKvSkinListe*, const TListCoord& c) {
    const uint32_t g = ProfilDeLigneGrille(c.Y);
    if (g == 0) return false;
    if (g != FGroupe) SelectionnerProfil(g);
    return !Refuser();
  };
  FListeProfils->SurRequeteModification = requete;
  FListeProfils->SurRequeteSuppression = requete;
  FListeProfils->SurSuppression = [this](TKvSkinListe*) { SupprimerProfil(); };
  gauche->addWidget(FListeProfils, 1);
  fiche->addLayout(gauche);

  auto* droite = new QVBoxLayout;
  FTitre = new QLabel(this);
  FTitre->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  droite->addWidget(FTitre);
  FPanneauDroits = new QWidget(this);
  auto* panneau = new QHBoxLayout(FPanneauDroits);
  panneau->setContentsMargins(0, 0, 0, 0);
  droite->addWidget(FPanneauDroits, 1);
  droite->addStretch(0);
  fiche->addLayout(droite, 1);

  auto* milieu = new QVBoxLayout;
  FListeCategories = new TKvSkinListe(FPanneauDroits);
  FListeCategories->setObjectName(QStringLiteral("ListeCategorie"));
  FListeCategories->setFixedWidth(kLargeurListeCategories);
  FListeCategories->AjouterColonne(new TColonneCategorie(this));
  FListeCategories->SetFixedRows(1);
  FListeCategories->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    FRangCategorie = c.Y - FListeCategories->FixedRows();
    return FRangCategorie >= 0 && FRangCategorie < static_cast<int32_t>(FCategories.size());
  };
  FListeCategories->SurAvancer = [this](TKvSkinListe*, const TListCoord&) {
    return ++FRangCategorie < static_cast<int32_t>(FCategories.size());
  };
  FListeCategories->SurSelection = [this](TKvSkinListe*) { SuivreCategorie(); };
  milieu->addWidget(FListeCategories, 1);
  panneau->addLayout(milieu);

  auto* droits = new QVBoxLayout;
  FBoite = new TKvSkinGroupBox(FPanneauDroits);
  FBoite->installEventFilter(this);
  auto* cases = new QVBoxLayout(FBoite);
  cases->setContentsMargins(10, 22, 10, 8);
  for (const TCaseDroitProfil& c : CasesDroitsProfil()) {
    auto* b = new TKvSkinCheckBox(FBoite);
    b->setObjectName(QString::fromLatin1(c.Nom));
    b->SetCaption(Q(LibelleDroitProfil(c.Position)));
    TenirTaille(b);
    b->OnClick = [this, &c, b](QWidget*) { CliquerCase(c, b); };
    b->hide();
    cases->addWidget(b);
    FCases.push_back(b);
  }
  cases->addStretch(1);
  FNote = new QLabel(Q(LireChaine(EcrListeProfilsUtilisateurs_RS_NoteEspaceSecretariat)), FBoite);
  FNote->setWordWrap(true);
  cases->addWidget(FNote);
  droits->addWidget(FBoite, 1);

  const TLibellesDeconnexion libelles = LibellesDeconnexion();
  auto* deconnexion = new QHBoxLayout;
  FCaseDeconnexion = new TKvSkinCheckBox(FPanneauDroits);
  FCaseDeconnexion->SetCaption(Q(libelles.CaseACocher));
  TenirTaille(FCaseDeconnexion);
  FCaseDeconnexion->OnClick = [this](QWidget*) { CliquerDeconnexion(); };
  deconnexion->addWidget(FCaseDeconnexion);
  FMinutes = new TKvbsSkinEdit(FPanneauDroits);
  FMinutes->setFixedWidth(50);
  connect(FMinutes, &QLineEdit::editingFinished, this, [this] { SaisirMinutes(); });
  deconnexion->addWidget(FMinutes);
  FFinDeconnexion = new QLabel(Q(libelles.Fin), FPanneauDroits);
  FFinDeconnexion->installEventFilter(this);
  deconnexion->addWidget(FFinDeconnexion);
  deconnexion->addStretch(1);
  droits->addLayout(deconnexion);
  panneau->addLayout(droits, 1);

  FTitre->setText(Q(TitreDroitsProfil(nullptr)));
}

TFicheProfilsUtilisateurs::~TFicheProfilsUtilisateurs() = default;

void TFicheProfilsUtilisateurs::SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) {
  FUtilisateur = AUtilisateur;
  Actualiser();
}

void TFicheProfilsUtilisateurs::Actualiser() {
  RemplirProfils();
  RemplirCategories();
  AfficherDroits();
}

TKvSkinCheckBox* TFicheProfilsUtilisateurs::Case(const char* ANom) const {
  const std::vector<TCaseDroitProfil>& table = CasesDroitsProfil();
  for (size_t i = 0; i < table.size(); ++i)
    if (std::strcmp(table[i].Nom, ANom) == 0) return FCases[i];
  return nullptr;
}

void TFicheProfilsUtilisateurs::SelectionnerProfil(uint32_t AGroupe) {
  const auto it = std::find(FProfils.begin(), FProfils.end(), AGroupe);
  FRemplissage = true;
  FListeProfils->ViderSelection();
  if (it != FProfils.end()) FListeProfils->AjouterLigneSelectionnee(static_cast<uint32_t>(it - FProfils.begin() + 1));
  FRemplissage = false;
  FGroupe = it != FProfils.end() ? AGroupe : 0;
  RemplirCategories();
  AfficherDroits();
  FListeProfils->Grille()->viewport()->update();
}

void TFicheProfilsUtilisateurs::SuivreSelection() {
  if (FRemplissage) return;
  // One row selected: its profile; none or several: no profile.
  const uint32_t g = FListeProfils->GetNombreLignesSelectionnees() == 1
                         ? ProfilDeLigneGrille(static_cast<int32_t>(FListeProfils->GetLigneSelectionnee(1)) +
                                               FListeProfils->FixedRows() - 1)
                         : 0;
  if (g == FGroupe) return;
  FGroupe = g;
  RemplirCategories();
  AfficherDroits();
}

uint32_t TFicheProfilsUtilisateurs::ProfilDeLigneGrille(int32_t ARow) const {
  const int32_t rang = ARow - FListeProfils->FixedRows();
  return rang >= 0 && rang < static_cast<int32_t>(FProfils.size()) ? FProfils[static_cast<size_t>(rang)] : 0;
}

const TypeGroupeUtilisateurs* TFicheProfilsUtilisateurs::ProfilCourant() const {
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  return groupes && FCourant ? groupes->Contenu(FCourant) : nullptr;
}

bool TFicheProfilsUtilisateurs::CourantEstAdministration() const {
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  return groupes && FCourant && groupes->NumeroGroupeAdministration() == FCourant;
}

void TFicheProfilsUtilisateurs::SelectionnerCategorie(TCategorieProfil ACategorie) {
  for (const TLigneCategorie& l : FCategories)
    if (l.Categorie == ACategorie) {
      FCategorie = ACategorie;
      MarquerCategorie();
      AfficherDroits();
      return;
    }
}

std::string TFicheProfilsUtilisateurs::LibelleCategorieCourante() const {
  return FRangCategorie >= 0 && FRangCategorie < static_cast<int32_t>(FCategories.size())
             ? FCategories[static_cast<size_t>(FRangCategorie)].Libelle
             : std::string();
}

void TFicheProfilsUtilisateurs::MarquerCategorie() {
  const bool remplissage = FRemplissage;
  FRemplissage = true;
  FListeCategories->ViderSelection();
  for (size_t i = 0; i < FCategories.size(); ++i)
    if (FCategories[i].Categorie == FCategorie)
      FListeCategories->AjouterLigneSelectionnee(static_cast<uint32_t>(i + 1));
  FListeCategories->Grille()->viewport()->update();
  FRemplissage = remplissage;
}

void TFicheProfilsUtilisateurs::SuivreCategorie() {
  if (FRemplissage || FListeCategories->GetNombreLignesSelectionnees() != 1) return;
  const uint32_t ligne = FListeCategories->GetLigneSelectionnee(1);
  if (ligne == 0 || ligne > FCategories.size()) return;
  FCategorie = FCategories[ligne - 1].Categorie;
  AfficherDroits();
}

TContexteProfil TFicheProfilsUtilisateurs::Contexte() const {
  TContexteProfil c;
  c.Genre = FContenu.Autorisations;
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  c.SuperUtilisateur =
      FUtilisateur && utilisateurs && utilisateurs->EstSuperUtilisateur(FUtilisateur->GetNumeroUtilisateur());
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  c.SansAffectation = !affectations || affectations->GroupeSansAffectation(FGroupe);
  return c;
}

bool TFicheProfilsUtilisateurs::ProfilAdministration() const {
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  return FContenu.Autorisations == GA_Admin || (groupes && groupes->NumeroGroupeAdministration() == FGroupe);
}

bool TFicheProfilsUtilisateurs::Refuser() {
  if (FGroupe == 0) return true;
  const TContexteProfil c = Contexte();
  const std::string refus = RefusModificationProfil(ProfilAdministration(), c.SuperUtilisateur, c.SansAffectation);
  if (refus.empty()) return false;
  Informer(refus);
  return true;
}

void TFicheProfilsUtilisateurs::RemplirProfils() {
  FRemplissage = true;
  FProfils.clear();
  if (TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs())
    for (uint32_t g : groupes->IndexNom->TrierNumeros(groupes->IndexNom->Numeros(), false))
      if (groupes->Contenu(g)) FProfils.push_back(g);
  FListeProfils->DefinirNombreLignesDonnees(static_cast<int32_t>(FProfils.size()), 0, 0);
  // A profile gone leaves none selected.
  const auto it = std::find(FProfils.begin(), FProfils.end(), FGroupe);
  if (it == FProfils.end()) FGroupe = 0;
  FListeProfils->ViderSelection();
  if (FGroupe != 0) FListeProfils->AjouterLigneSelectionnee(static_cast<uint32_t>(it - FProfils.begin() + 1));
  FListeProfils->Grille()->viewport()->update();
  FRemplissage = false;
}

void TFicheProfilsUtilisateurs::RemplirCategories() {
  FRemplissage = true;
  FContenu = {};
  if (TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs())
    if (const TypeGroupeUtilisateurs* contenu = FGroupe ? groupes->Contenu(FGroupe) : nullptr) FContenu = *contenu;
  FDroits = FGroupe ? LireDroitsGroupe(FGroupe) : TypeDroitsProfil{};
  FCategories = CategoriesDuGenre(FContenu.Autorisations);
  FListeCategories->DefinirNombreLignesDonnees(static_cast<int32_t>(FCategories.size()), 0, 0);
  const int32_t ligne = LigneCategorie(FCategorie, FContenu.Autorisations);
  FCategorie = FCategories[static_cast<size_t>(ligne)].Categorie;
  MarquerCategorie();
  FRemplissage = false;
}

void TFicheProfilsUtilisateurs::AfficherDroits() {
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  const bool lu = FGroupe != 0 && groupes && groupes->Contenu(FGroupe);
  FTitre->setText(Q(TitreDroitsProfil(lu ? &FContenu : nullptr)));
  FPanneauDroits->setVisible(lu);
  if (!lu) return;
  const TContexteProfil contexte = Contexte();
  const std::vector<const TCaseDroitProfil*> visibles = CasesVisibles(FCategorie, FContenu.Autorisations);
  const std::vector<TCaseDroitProfil>& table = CasesDroitsProfil();
  QVBoxLayout* disposition = static_cast<QVBoxLayout*>(FBoite->layout());
  for (TKvSkinCheckBox* b : FCases) {
    b->hide();
    disposition->removeWidget(b);
  }
  // Display order: the visible boxes first, in the rules' order.
  int rang = 0;
  for (const TCaseDroitProfil* c : visibles) {
    TKvSkinCheckBox* b = FCases[static_cast<size_t>(c - table.data())];
    disposition->insertWidget(rang++, b);
    b->SetCheckedSansEvenement(CaseCochee(*c, FDroits));
    b->setEnabled(FGroupe != 0 && CaseActive(*c, contexte, FDroits));
    b->show();
  }
  for (TKvSkinCheckBox* b : FCases)
    if (b->isHidden()) disposition->addWidget(b);
  for (const TLigneCategorie& l : FCategories)
    if (l.Categorie == FCategorie) FBoite->SetCaption(Q(l.TitreBoite));
  FNote->setVisible(CategorieAvecNoteSecretariat(FCategorie, FContenu.Autorisations));
  const bool modifiable = FGroupe != 0 && ProfilModifiable(contexte);
  FCaseDeconnexion->SetCheckedSansEvenement(FContenu.DeconnexionAuto);
  FCaseDeconnexion->setEnabled(modifiable);
  FMinutes->setText(QString::number(MinutesDeconnexion(FContenu.DelaiDeconnexion)));
  FMinutes->setEnabled(FGroupe != 0 && DelaiDeconnexionActif(contexte, FContenu.DeconnexionAuto));
}

void TFicheProfilsUtilisateurs::CliquerCase(const TCaseDroitProfil& ACase, TKvSkinCheckBox* ABoite) {
  if (FGroupe == 0) return;
  // The copy changes with its dependents; the boxes are redrawn from it, so a box set back shows checked.
  const TEffetClicDroit effet =
      AppliquerClicDroit(ACase, ABoite->Checked(), ProfilAdministration(), Contexte(), FDroits);
  if (effet.Recocher) ABoite->SetCheckedSansEvenement(true);
  if (effet.Envoyer) EnregistrerDroitsGroupe(FGroupe, FDroits);
  AfficherDroits();
}

void TFicheProfilsUtilisateurs::CliquerDeconnexion() {
  if (FGroupe == 0 || Refuser()) {
    AfficherDroits();
    return;
  }
  FContenu.DeconnexionAuto = FCaseDeconnexion->Checked();
  ModifierDeconnexionAutomatiqueGroupe(FGroupe, FContenu.DeconnexionAuto, FContenu.DelaiDeconnexion);
  AfficherDroits();
}

void TFicheProfilsUtilisateurs::SaisirMinutes() {
  if (FGroupe == 0 || !FMinutes->isEnabled()) return;
  bool lu = false;
  const qlonglong minutes = FMinutes->text().trimmed().toLongLong(&lu);
  const std::optional<uint32_t> delai = lu ? DelaiDeconnexionSaisi(minutes) : std::nullopt;
  if (!delai) {
    Informer(MessageBornesDelai());
    FMinutes->setText(QString::number(MinutesDeconnexion(FContenu.DelaiDeconnexion)));
    return;
  }
  if (*delai == FContenu.DelaiDeconnexion) return;
  FContenu.DelaiDeconnexion = *delai;
  ModifierDeconnexionAutomatiqueGroupe(FGroupe, FContenu.DeconnexionAuto, *delai);
}

bool TFicheProfilsUtilisateurs::CreerProfil(const std::string& ANom) {
  TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
  if (ANom.empty() || !groupes) return false;
  if (NomProfilDejaPris(*groupes, ANom, 0)) {
    Informer(LireChaine(EcrListeProfilsUtilisateurs_RS_GroupeExistant));
    return false;
  }
  const TValeursNouveauProfil valeurs = ValeursNouveauProfil();
  uint32_t cree = 0;
  const bool envoye = CreerGroupeUtilisateurs(ANom, valeurs.Genre, valeurs.ConnexionAutorisee, valeurs.Droits, cree);
  Actualiser();
  return envoye;
}

bool TFicheProfilsUtilisateurs::RenommerProfil(const std::string& ANom) {
  if (Refuser() || ANom.empty() || ANom == FContenu.Nom) return false;
  if (TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
      groupes && NomProfilDejaPris(*groupes, ANom, FGroupe)) {
    Informer(LireChaine(EcrListeProfilsUtilisateurs_RS_GroupeExistant));
    return false;
  }
  const bool envoye = RenommerGroupeUtilisateurs(FGroupe, ANom);
  Actualiser();
  return envoye;
}

bool TFicheProfilsUtilisateurs::BasculerGenreProfil() {
  if (Refuser() || FContenu.Autorisations == GA_Admin) return false;
  if (AfficherConfirmation(LireChaine(EcrListeProfilsUtilisateurs_RS_ConfirmerModification), {}) != mrYes) return false;
  const TypeGenreAutorisation genre = GenreApresBascule(FContenu.Autorisations);
  if (genre == FContenu.Autorisations) return false;
  const bool envoye = ModifierAutorisationGroupe(FGroupe, genre);
  // The other kind's list starts on its first category.
  FCategorie = CP_Generalites;
  Actualiser();
  return envoye;
}

bool TFicheProfilsUtilisateurs::SupprimerProfil() {
  if (Refuser()) return false;
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  const bool affectes = affectations && !affectations->AffectationsDuGroupe(FGroupe).empty();
  if (AfficherConfirmation(QuestionSuppressionProfil(FContenu.Nom, affectes), {}) != mrYes) return false;
  // The assignments are not sent again: the controller drops them with the profile.
  const bool envoye = SupprimerGroupeUtilisateurs(FGroupe, false);
  FGroupe = 0;
  Actualiser();
  return envoye;
}

void TFicheProfilsUtilisateurs::EditerCellule(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                              bool& AContinuerEdition) {
  AContinuerEdition = false;
  const bool creation = ARow == FListeProfils->FixedRows() - 1;
  if (ACol == 1) {
    if (!creation && ProfilDeLigneGrille(ARow) == FGroupe) BasculerGenreProfil();
    return;
  }
  QString texte;
  if (!creation) {
    if (ProfilDeLigneGrille(ARow) != FGroupe || FGroupe == 0) return;
    texte = Q(FContenu.Nom);
  }
  if (!SaisirTexteDansCellule(FListeProfils->Grille(), 0, ARow, nullptr, texte, AToucheFinale, nullptr, false, true,
                              kLongueurNomProfilMax))
    return;
  const std::string nom = texte.trimmed().toStdString();
  if (creation)
    CreerProfil(nom);
  else
    RenommerProfil(nom);
}

bool TFicheProfilsUtilisateurs::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // A press on the rights of a profile that cannot change says why.
  if (AObjet == FFinDeconnexion && AEvent->type() == QEvent::MouseButtonRelease && FCaseDeconnexion->isEnabled()) {
    // The caption's end toggles the box, as its start does.
    FCaseDeconnexion->Click();
    return true;
  }
  if (AObjet == FBoite && AEvent->type() == QEvent::MouseButtonPress && FGroupe != 0 && !ProfilModifiable(Contexte())) {
    Refuser();
    return true;
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvent);
}

TypeClasseFrame ClasseFicheProfilsUtilisateurs() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFicheProfilsUtilisateurs>("TFicheProfilsUtilisateurs");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

}  // namespace korvo
