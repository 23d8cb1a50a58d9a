#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheRechercherBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/InformationsBase.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/Patience.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/ListeNetBases.h"
#include "platform/Dossiers.h"
#include "serialisation/ConversionsTextes.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }
QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

constexpr int kLargeur = 620;
// The columns' names, in the order of ListeRechercheColumnClick.
constexpr const char* kNomsColonnes[] = {"Nom", "Dossier", "Taille", "DateModif"};

}  // namespace

TFicheRechercherBase::TFicheRechercherBase(const std::string& ARacine, QWidget* AOwner)
    : TFicheModaleArchivage(AOwner),
      FGroupBox1(new QGroupBox(this)),
      FEditNom(new QLineEdit(FGroupBox1)),
      FEditPath(new QLineEdit(FGroupBox1)),
      FBtnModifier(new TKvbsSkinButton(FGroupBox1)),
      FRechercher(new TKvbsSkinButton(this)),
      FArreter(new TKvbsSkinButton(this)),
      FPanelTrouve(new QLabel(this)),
      FListe(new TKvSkinListe(this)),
      FAnnuler(new TKvbsSkinButton(this)),
      FOuvrirFichier(new TKvbsSkinButton(this)),
      FPanelVerrouillageAuto(new QLabel(this)) {
  SetCaption(Q(FicheRechercherBase_RS_Titre));
  const int haut = HauteurBandeTitre() + 6;
  FGroupBox1->setTitle(Q(FicheRechercherBase_RS_Rechercher));
  FGroupBox1->setGeometry(10, haut, kLargeur - 130, 84);
  auto* labelNom = new QLabel(Q(FicheRechercherBase_RS_Nom), FGroupBox1);
  labelNom->setGeometry(10, 24, 50, 20);
  FEditNom->setGeometry(60, 22, kLargeur - 210, 22);
  FEditNom->setText(Q(MotifsParDefautRecherche()));
  auto* labelDans = new QLabel(Q(FicheRechercherBase_RS_Dans), FGroupBox1);
  labelDans->setGeometry(10, 52, 50, 20);
  FEditPath->setReadOnly(true);
  FEditPath->setGeometry(60, 50, kLargeur - 244, 22);
  FBtnModifier->SetCaption(QStringLiteral("..."));
  FBtnModifier->setGeometry(kLargeur - 180, 50, 28, 22);
  FRechercher->SetCaption(Q(FicheRechercherBase_RS_BoutonRechercher));
  FRechercher->setGeometry(kLargeur - 110, haut + 10, 100, 26);
  FArreter->SetCaption(Q(FicheRechercherBase_RS_Arreter));
  FArreter->setGeometry(kLargeur - 110, haut + 44, 100, 26);
  FArreter->setEnabled(false);
  auto* labelResultats = new QLabel(Q(FicheRechercherBase_RS_Resultats), this);
  labelResultats->setGeometry(10, haut + 92, 80, 20);
  FPanelTrouve->setGeometry(90, haut + 92, kLargeur - 100, 20);
  FListe->setGeometry(10, haut + 114, kLargeur - 20, 220);
  FListe->setObjectName(QStringLiteral("ListeRecherche"));
  FListe->SetFixedRows(1);
  FListe->SetRowCount(1);
  const int reste = FListe->width() - 215;
  const TChaineRessource* titres[] = {&FicheRechercherBase_RS_ColonneNom, &FicheRechercherBase_RS_ColonneDossier,
                                      &FicheRechercherBase_RS_ColonneTaille, &FicheRechercherBase_RS_ColonneModifie};
  const int largeurs[] = {reste / 3, reste * 2 / 3, 70, 105};
  for (int c = 0; c < 4; ++c) {
    const std::string titre = LireChaine(*titres[c]);
    const auto dessinTitre = [titre](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
      DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, Q(titre), Qt::AlignHCenter | Qt::AlignVCenter);
    };
    const auto dessinCellule = [this, c](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
      TCanvasListe& cv = g->GetCanvas();
      cv.FillRect(r);
      DessinerTexteAvecMarges(cv, r, 2, 2, Q(TexteCellule(ARow - g->FixedRows(), c)),
                              (c == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    };
    FListe->AjouterColonneProcedures(kNomsColonnes[c], largeurs[c], dessinTitre, nullptr, dessinCellule, nullptr,
                                     titre);
  }
  FPanelVerrouillageAuto->setText(Q(FicheRechercherBase_RS_Verrouillage));
  FPanelVerrouillageAuto->setStyleSheet(QStringLiteral("color: #a00000;"));
  FPanelVerrouillageAuto->setGeometry(10, haut + 342, kLargeur - 20, 20);
  FAnnuler->SetCaption(Q(FicheRechercherBase_RS_Annuler));
  FAnnuler->setGeometry(kLargeur - 110, haut + 368, 100, 26);
  FOuvrirFichier->SetCaption(Q(FicheRechercherBase_RS_Ouvrir));
  FOuvrirFichier->setGeometry(kLargeur - 330, haut + 368, 210, 26);
  FOuvrirFichier->setEnabled(false);
  resize(kLargeur, haut + 404);

  SetRacine(ARacine.empty() ? plateforme::DossierDonneesUtilisateur().string() : ARacine);
  QObject::connect(FEditNom, &QLineEdit::textChanged, FEditNom, [this] { ComboRechChange(); });
  FBtnModifier->OnClick = [this](QWidget*) { BtnModifierClick(); };
  FRechercher->OnClick = [this](QWidget*) { RechercherClick(); };
  FArreter->OnClick = [this](QWidget*) { ArreterClick(); };
  FAnnuler->OnClick = [this](QWidget*) { Fermer(mrCancel); };
  FOuvrirFichier->OnClick = [this](QWidget*) { OuvrirFichierClick(); };
  FListe->SurSelection = [this](TKvSkinListe*) { ListeRechercheClick(); };
  FListe->OnDblClick = [this](TKvSkinListe*) { OuvrirFichierClick(); };
  FListe->OnKeyDown = [this](TKvSkinListe*, QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Delete) SupprimerSelection();
  };
  // A click on a title sorts by its column.
  FListe->OnMouseDown = [this](TKvSkinListe* AListe, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t col = -1, row = -1;
    AListe->GetCelluleSousPoint(AX, AY, col, row);
    if (ABouton != Qt::LeftButton || row < 0 || row >= AListe->FixedRows()) return;
    const std::string nom = AListe->GetNomColParPosition(AX);
    for (int c = 0; c < 4; ++c)
      if (nom == kNomsColonnes[c]) ListeRechercheColumnClick(c);
  };
}

TFicheRechercherBase::~TFicheRechercherBase() { FArret = true; }

void TFicheRechercherBase::SetRacine(const std::string& ARacine) {
  FRacine = ARacine;
  FEditPath->setText(Q(FRacine));
}

void TFicheRechercherBase::BtnModifierClick() {
  std::string dossier = FRacine;
  if (TKvDialogueFichiers::ChoisirRepertoire(dossier, LireChaine(FicheRechercherBase_RS_RechercherDans),
                                             LireChaine(FicheRechercherBase_RS_Valider), this, false))
    SetRacine(dossier);
}

void TFicheRechercherBase::ComboRechChange() {
  FOuvrirFichier->setEnabled(false);
  FRechercher->setEnabled(!FEditNom->text().trimmed().isEmpty());
}

void TFicheRechercherBase::EcrireStatut(const std::string& ATexte) {
  FStatut = ATexte;
  FPanelTrouve->setText(Q(ATexte));
}

std::string TFicheRechercherBase::TexteCellule(int32_t ALigne, int AColonne) const {
  if (ALigne < 0 || ALigne >= NombreLignes()) return {};
  const TLigneAffichee& l = FLignes[static_cast<size_t>(ALigne)];
  switch (AColonne) {
    case 0:
      return l.Ligne.Nom;
    case 1:
      return l.Ligne.Dossier;
    case 2:
      return TexteTaille(l.Ligne.Taille, l.ApresTri);
    case 3:
      return TexteDateHeure(l.Ligne.DateModif);
    default:
      return {};
  }
}

int32_t TFicheRechercherBase::LigneSelectionnee() const {
  if (FListe->GetNombreLignesSelectionnees() == 0) return -1;
  const int32_t ligne = static_cast<int32_t>(FListe->GetLigneSelectionnee(1)) - 1;
  return ligne >= 0 && ligne < NombreLignes() ? ligne : -1;
}

void TFicheRechercherBase::SelectionnerLigne(int32_t ALigne) {
  if (ALigne < 0 || ALigne >= NombreLignes()) return;
  FListe->Grille()->SelectionnerLigne(TListCoord{0, FListe->FixedRows() + ALigne});
}

void TFicheRechercherBase::ViderLignes() {
  FLignes.clear();
  FListe->ViderSelection();
  FListe->SetRowCount(FListe->FixedRows());
  FListe->Grille()->viewport()->update();
}

void TFicheRechercherBase::AjouterLigne(const TypeLigne& ALigne, bool AApresTri) {
  size_t position = FLignes.size();
  // While searching the lines are kept in name order (French collation, case ignored); after a sort, appended.
  if (!AApresTri)
    while (position > 0 && ComparerTextesLocale(FLignes[position - 1].Ligne.Nom, ALigne.Nom, true) > 0) --position;
  FLignes.insert(FLignes.begin() + static_cast<std::ptrdiff_t>(position), TLigneAffichee{ALigne, AApresTri});
  // The selected line stays on its file.
  if (const int32_t choisie = LigneSelectionnee(); choisie >= static_cast<int32_t>(position)) {
    FListe->ViderSelection();
    FListe->AjouterLigneSelectionnee(static_cast<uint32_t>(choisie) + 2);
  }
  FListe->SetRowCount(FListe->FixedRows() + NombreLignes());
  FListe->Grille()->viewport()->update();
}

void TFicheRechercherBase::RechercherClick() {
  EcrireStatut({});
  FEditNom->setEnabled(false);
  FBtnModifier->setEnabled(false);
  FMotifs = DecouperMotifs(FEditNom->text().toStdString());
  FArreter->setEnabled(true);
  FAnnuler->setEnabled(false);
  FOuvrirFichier->setEnabled(false);
  FArret = false;
  FRecherche = std::make_unique<TRechercheFichiersBase>(FRacine, FMotifs);
  ViderLignes();
  FRechercher->setEnabled(false);
  while (!FArret && FRecherche->Etape()) {
    for (size_t i = FRecherche->PremiereLigneNouvelle(); i < FRecherche->Resultats().Nombre(); ++i)
      AjouterLigne(FRecherche->Resultats().Ligne(i), false);
    EcrireStatut(FRecherche->TexteStatut());
    if (ApresDossier) ApresDossier();
    QCoreApplication::processEvents();
  }
  if (FArret) FRecherche->Arreter();
  for (size_t i = FRecherche->PremiereLigneNouvelle(); i < FRecherche->Resultats().Nombre(); ++i)
    AjouterLigne(FRecherche->Resultats().Ligne(i), false);
  EcrireStatut(FRecherche->TexteStatut());
  FAnnuler->setEnabled(true);
  FRechercher->setEnabled(true);
  FEditNom->setEnabled(true);
  FBtnModifier->setEnabled(true);
  FArreter->setEnabled(false);
}

void TFicheRechercherBase::ArreterClick() {
  FOuvrirFichier->setEnabled(false);
  FArret = true;
}

std::string TFicheRechercherBase::CheminSelectionne() const {
  const int32_t ligne = LigneSelectionnee();
  if (ligne < 0) return {};
  const TypeLigne& l = FLignes[static_cast<size_t>(ligne)].Ligne;
  return (fs::path(l.Dossier) / l.Nom).string();
}

void TFicheRechercherBase::ListeRechercheClick() {
  const std::string chemin = CheminSelectionne();
  if (chemin.empty()) return;
  FArret = true;
  FOuvrirFichier->setEnabled(CheminBaseOuvrable(chemin));
}

void TFicheRechercherBase::ListeRechercheColumnClick(int AColonne) {
  FOuvrirFichier->setEnabled(false);
  if (!FRecherche) return;
  static constexpr TypeOrdreLigne kOrdres[] = {TypeOrdreLigne::Nom, TypeOrdreLigne::Dossier, TypeOrdreLigne::Taille,
                                               TypeOrdreLigne::DateModif};
  if (AColonne < 0 || AColonne > 3) return;
  ViderLignes();
  const TXiLigne& lignes = FRecherche->Resultats();
  for (const size_t i : lignes.Ordre(kOrdres[AColonne])) {
    const TypeLigne& ligne = lignes.Ligne(i);
    std::error_code ec;
    // A file deleted since is not shown again.
    if (!fs::exists(fs::path(ligne.Dossier) / ligne.Nom, ec)) continue;
    AjouterLigne(ligne, true);
  }
}

void TFicheRechercherBase::SupprimerSelection() {
  const int32_t ligne = LigneSelectionnee();
  if (ligne < 0) return;
  const std::string chemin = CheminSelectionne();
  // Without a display nothing is deleted.
  if (!GetPileGestionMessageSimple()) return;
  if (AfficherConfirmation(LireChaine(FicheRechercherBase_RS_Ecraser) + "\n" + chemin, {}) != mrYes) return;
  if (!SupprimerFichierTrouve(chemin, FMotifs)) return;
  FLignes.erase(FLignes.begin() + ligne);
  FListe->ViderSelection();
  FListe->SetRowCount(FListe->FixedRows() + NombreLignes());
  FListe->Grille()->viewport()->update();
}

void TFicheRechercherBase::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Delete) {
    SupprimerSelection();
    return;
  }
  TFicheModaleArchivage::keyPressEvent(AEvent);
}

void TFicheRechercherBase::OuvrirFichierClick() {
  if (!FOuvrirFichier->isEnabled()) return;
  std::string chemin = CheminSelectionne();
  if (chemin.empty()) return;
  if (ExtensionZipExacte(chemin)) {
    const fs::path zip(chemin);
    std::string nom, message;
    bool extrait = false;
    FairePatienterStandard(LireChaine(ExtracteurArchive_RS_Patientez), [&] {
      extrait = DecompacterArchive(chemin, zip.parent_path().string() + "/", false, nom, ".zek", true, &message);
    });
    if (!extrait) {
      AfficherMessageSimple(true, message, LireChaine(ExtracteurArchive_RS_TitreEchecDecompactage),
                            GenreMessageInformation, BoutonFermer);
      return;
    }
    chemin = (zip.parent_path() / nom).string();
  }
  std::ignore = OuvrirBaseAffichee(chemin, 0);
  TRef<IListeNetBases> liste = GetListeNetBases();
  if (liste && liste->BaseDuRangUtilisable(0)) Fermer(mrOk);
}

bool AfficherRechercherBase() {
  if (!AffichagePossible(LireChaine(FicheRechercherBase_RS_Titre))) return false;
  TFicheRechercherBase fiche;
  return fiche.ShowModal() == mrOk;
}

}  // namespace korvo
