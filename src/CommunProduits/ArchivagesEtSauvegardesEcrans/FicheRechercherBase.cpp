#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheRechercherBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/InformationsBase.h"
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
      FListe(new QTreeWidget(this)),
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
  FListe->setRootIsDecorated(false);
  FListe->setColumnCount(4);
  FListe->setHeaderLabels({Q(FicheRechercherBase_RS_ColonneNom), Q(FicheRechercherBase_RS_ColonneDossier),
                           Q(FicheRechercherBase_RS_ColonneTaille), Q(FicheRechercherBase_RS_ColonneModifie)});
  const int reste = FListe->width() - 195;
  FListe->setColumnWidth(0, reste / 3);
  FListe->setColumnWidth(1, reste * 2 / 3);
  FListe->setColumnWidth(2, 70);
  FListe->setColumnWidth(3, 105);
  FListe->header()->setSectionsClickable(true);
  FListe->installEventFilter(this);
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
  QObject::connect(FListe, &QTreeWidget::itemSelectionChanged, FListe, [this] { ListeRechercheClick(); });
  QObject::connect(FListe, &QTreeWidget::itemDoubleClicked, FListe, [this] { OuvrirFichierClick(); });
  QObject::connect(FListe->header(), &QHeaderView::sectionClicked, FListe,
                   [this](int AColonne) { ListeRechercheColumnClick(AColonne); });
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

void TFicheRechercherBase::AjouterLigne(const TypeLigne& ALigne, bool AApresTri) {
  auto* item = new QTreeWidgetItem;
  int position = FListe->topLevelItemCount();
  // While searching the lines are kept in name order (French collation, case ignored); after a sort, appended.
  if (!AApresTri)
    while (position > 0 &&
           ComparerTextesLocale(FListe->topLevelItem(position - 1)->text(0).toStdString(), ALigne.Nom, true) > 0)
      --position;
  FListe->insertTopLevelItem(position, item);
  item->setText(0, Q(ALigne.Nom));
  item->setText(1, Q(ALigne.Dossier));
  item->setText(2, Q(TexteTaille(ALigne.Taille, AApresTri)));
  item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  item->setText(3, Q(TexteDateHeure(ALigne.DateModif)));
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
  FListe->clear();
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
  const QList<QTreeWidgetItem*> selection = FListe->selectedItems();
  if (selection.isEmpty()) return {};
  return (fs::path(selection.front()->text(1).toStdString()) / selection.front()->text(0).toStdString()).string();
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
  FListe->clear();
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
  const QList<QTreeWidgetItem*> selection = FListe->selectedItems();
  if (selection.isEmpty()) return;
  const std::string chemin = CheminSelectionne();
  // Without a display nothing is deleted.
  if (!GetPileGestionMessageSimple()) return;
  if (AfficherConfirmation(LireChaine(FicheRechercherBase_RS_Ecraser) + "\n" + chemin, {}) != mrYes) return;
  if (SupprimerFichierTrouve(chemin, FMotifs)) delete selection.front();
}

void TFicheRechercherBase::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Delete) {
    SupprimerSelection();
    return;
  }
  TFicheModaleArchivage::keyPressEvent(AEvent);
}

bool TFicheRechercherBase::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FListe && AEvent->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
    SupprimerSelection();
    return true;
  }
  return TFicheModaleArchivage::eventFilter(AObjet, AEvent);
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
