#include "ServeurGraphique/Ecrans/EcrProfilsUtilisateurs.h"

#include <QtCore/QEvent>
#include <QtCore/QStringListModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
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

}  // namespace

TFicheProfilsUtilisateurs::TFicheProfilsUtilisateurs(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FicheProfilsUtilisateurs"));
  auto* fiche = new QHBoxLayout(this);
  fiche->setContentsMargins(5, 5, 5, 5);

  auto* gauche = new QVBoxLayout;
  auto* titreProfils = new QLabel(Q(LireChaine(EcrListeProfilsUtilisateurs_RS_Titre)), this);
  gauche->addWidget(titreProfils);
  FListeProfils = new TKvbsSkinListView(this);
  FModeleProfils = new QStringListModel(this);
  FListeProfils->setModel(FModeleProfils);
  FListeProfils->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListeProfils->setMinimumWidth(200);
  gauche->addWidget(FListeProfils, 1);
  fiche->addLayout(gauche);

  auto* milieu = new QVBoxLayout;
  milieu->addWidget(new QLabel(Q(LireChaine(EcrListeProfilsUtilisateurs_RS_Categorie)), this));
  FListeCategories = new TKvbsSkinListView(this);
  FModeleCategories = new QStringListModel(this);
  FListeCategories->setModel(FModeleCategories);
  FListeCategories->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListeCategories->setFixedWidth(170);
  milieu->addWidget(FListeCategories, 1);
  fiche->addLayout(milieu);

  auto* droite = new QVBoxLayout;
  FTitre = new QLabel(this);
  droite->addWidget(FTitre);
  FBoite = new TKvSkinGroupBox(this);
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
  droite->addWidget(FBoite, 1);

  const TLibellesDeconnexion libelles = LibellesDeconnexion();
  auto* deconnexion = new QHBoxLayout;
  FCaseDeconnexion = new TKvSkinCheckBox(this);
  FCaseDeconnexion->SetCaption(Q(libelles.CaseACocher));
  TenirTaille(FCaseDeconnexion);
  FCaseDeconnexion->OnClick = [this](QWidget*) { CliquerDeconnexion(); };
  deconnexion->addWidget(FCaseDeconnexion);
  FMinutes = new TKvbsSkinEdit(this);
  FMinutes->setFixedWidth(50);
  connect(FMinutes, &QLineEdit::editingFinished, this, [this] { SaisirMinutes(); });
  deconnexion->addWidget(FMinutes);
  FFinDeconnexion = new QLabel(Q(libelles.Fin), this);
  deconnexion->addWidget(FFinDeconnexion);
  deconnexion->addStretch(1);
  droite->addLayout(deconnexion);
  fiche->addLayout(droite, 1);

  connect(FListeProfils->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& AIndex) {
            if (FRemplissage || !AIndex.isValid() || AIndex.row() >= static_cast<int>(FProfils.size())) return;
            FGroupe = FProfils[static_cast<size_t>(AIndex.row())];
            RemplirCategories();
            AfficherDroits();
          });
  connect(FListeCategories->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& AIndex) {
            if (FRemplissage || !AIndex.isValid() || AIndex.row() >= static_cast<int>(FCategories.size())) return;
            FCategorie = FCategories[static_cast<size_t>(AIndex.row())].Categorie;
            AfficherDroits();
          });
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
  if (it == FProfils.end()) return;
  FListeProfils->setCurrentIndex(FModeleProfils->index(static_cast<int>(it - FProfils.begin())));
}

void TFicheProfilsUtilisateurs::SelectionnerCategorie(TCategorieProfil ACategorie) {
  for (size_t i = 0; i < FCategories.size(); ++i)
    if (FCategories[i].Categorie == ACategorie)
      FListeCategories->setCurrentIndex(FModeleCategories->index(static_cast<int>(i)));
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
  QStringList lignes;
  if (TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs()) {
    for (uint32_t g : groupes->IndexNom->TrierNumeros(groupes->IndexNom->Numeros(), false)) {
      const TypeGroupeUtilisateurs* contenu = groupes->Contenu(g);
      if (!contenu) continue;
      FProfils.push_back(g);
      lignes << Q(contenu->Nom + "  [" + TexteGenreProfil(contenu->Autorisations) + "]");
    }
  }
  FModeleProfils->setStringList(lignes);
  if (std::find(FProfils.begin(), FProfils.end(), FGroupe) == FProfils.end())
    FGroupe = FProfils.empty() ? 0 : FProfils.front();
  const auto it = std::find(FProfils.begin(), FProfils.end(), FGroupe);
  if (it != FProfils.end())
    FListeProfils->setCurrentIndex(FModeleProfils->index(static_cast<int>(it - FProfils.begin())));
  FRemplissage = false;
}

void TFicheProfilsUtilisateurs::RemplirCategories() {
  FRemplissage = true;
  FContenu = {};
  if (TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs())
    if (const TypeGroupeUtilisateurs* contenu = FGroupe ? groupes->Contenu(FGroupe) : nullptr) FContenu = *contenu;
  FDroits = FGroupe ? LireDroitsGroupe(FGroupe) : TypeDroitsProfil{};
  FCategories = CategoriesDuGenre(FContenu.Autorisations);
  QStringList lignes;
  for (const TLigneCategorie& l : FCategories) lignes << Q(l.Libelle);
  FModeleCategories->setStringList(lignes);
  const int32_t ligne = LigneCategorie(FCategorie, FContenu.Autorisations);
  FCategorie = FCategories[static_cast<size_t>(ligne)].Categorie;
  FListeCategories->setCurrentIndex(FModeleCategories->index(ligne));
  FRemplissage = false;
}

void TFicheProfilsUtilisateurs::AfficherDroits() {
  const TypeGroupeUtilisateurs* affiche = FGroupe ? &FContenu : nullptr;
  FTitre->setText(Q(TitreDroitsProfil(affiche)));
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

void TFicheProfilsUtilisateurs::RenommerProfil(const std::string& ANom) {
  if (Refuser() || ANom.empty() || ANom == FContenu.Nom) return;
  if (TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs();
      groupes && NomProfilDejaPris(*groupes, ANom, FGroupe)) {
    Informer(LireChaine(EcrListeProfilsUtilisateurs_RS_GroupeExistant));
    return;
  }
  RenommerGroupeUtilisateurs(FGroupe, ANom);
}

void TFicheProfilsUtilisateurs::BasculerGenreProfil() {
  if (Refuser()) return;
  const TypeGenreAutorisation genre = GenreApresBascule(FContenu.Autorisations);
  if (genre != FContenu.Autorisations) ModifierAutorisationGroupe(FGroupe, genre);
}

bool TFicheProfilsUtilisateurs::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // A press on the rights of a profile that cannot change says why.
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
