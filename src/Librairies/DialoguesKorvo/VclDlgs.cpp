#include "Librairies/DialoguesKorvo/VclDlgs.h"

#include <QtCore/QEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <tuple>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/Saisies.h"

namespace korvo {

namespace {

constexpr int kMaxLabelBouton = 80;

// Moves every item of the grid at or below ALigne one row down and puts AWidget on ALigne across all columns.
void InsererLigne(QGridLayout* AGrille, int ALigne, QWidget* AWidget) {
  std::vector<std::tuple<QLayoutItem*, int, int, int, int>> items;
  for (int i = AGrille->count() - 1; i >= 0; --i) {
    int ligne = 0, colonne = 0, hauteur = 0, largeur = 0;
    AGrille->getItemPosition(i, &ligne, &colonne, &hauteur, &largeur);
    if (ligne >= ALigne) items.emplace_back(AGrille->takeAt(i), ligne, colonne, hauteur, largeur);
  }
  for (auto& [item, ligne, colonne, hauteur, largeur] : items)
    AGrille->addItem(item, ligne + 1, colonne, hauteur, largeur);
  AGrille->addWidget(AWidget, ALigne, 0, 1, std::max(1, AGrille->columnCount()));
}

QFrame* Conteneur(QWidget* AParent, const char* ANom) {
  auto* c = new QFrame(AParent);
  c->setObjectName(QString::fromLatin1(ANom));
  c->setFrameStyle(QFrame::NoFrame);
  return c;
}

}  // namespace

QStringList FiltresQt(const std::string& AFilter) {
  const QStringList morceaux = QString::fromStdString(AFilter).split(QLatin1Char('|'));
  QStringList filtres;
  for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
    QString motifs = morceaux[i + 1];
    motifs.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString nom = morceaux[i].trimmed();
    const QString suffixe = QStringLiteral("(%1)").arg(motifs.simplified());
    // A name that already shows its patterns ("Bases (*.zek)") keeps them once.
    filtres << (nom.endsWith(suffixe) ? nom : QStringLiteral("%1 %2").arg(nom, suffixe));
  }
  return filtres;
}

std::string PartieDossier(const std::string& AChemin) {
  const size_t p = AChemin.find_last_of('/');
  return p == std::string::npos ? std::string() : AChemin.substr(0, p + 1);
}

std::string PartieNom(const std::string& AChemin) {
  const size_t p = AChemin.find_last_of('/');
  return p == std::string::npos ? AChemin : AChemin.substr(p + 1);
}

// ---- TCustomizeOpenDialog ----

TCustomizeOpenDialog::TCustomizeOpenDialog(QWidget* AOwner, const QString& ALabelButton, bool ASauvegarde)
    : QFileDialog(AOwner), FLabelButton(ALabelButton.left(kMaxLabelBouton)) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  setAcceptMode(ASauvegarde ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  SetOptions(ASauvegarde ? 0 : ofFileMustExist);
}

void TCustomizeOpenDialog::SetOptions(TOpenOptions AOptions) {
  FOptions = AOptions;
  if (fileMode() == QFileDialog::Directory) return;
  if (acceptMode() == QFileDialog::AcceptSave)
    setFileMode(QFileDialog::AnyFile);
  else if (AOptions & ofAllowMultiSelect)
    setFileMode(QFileDialog::ExistingFiles);
  else
    setFileMode((AOptions & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  setOption(QFileDialog::DontConfirmOverwrite, !(AOptions & ofOverwritePrompt));
  setOption(QFileDialog::ReadOnly, (AOptions & ofReadOnly) != 0);
  setSizeGripEnabled((AOptions & ofEnableSizing) != 0);
}

void TCustomizeOpenDialog::showEvent(QShowEvent* AEvent) {
  if (!FLabelButton.isEmpty()) setLabelText(QFileDialog::Accept, FLabelButton);
  QFileDialog::showEvent(AEvent);
}

// ---- TCustomConteneursOpenDialog ----

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QWidget* AOwner, bool ASauvegarde)
    : TCustomizeOpenDialog(AOwner, {}, ASauvegarde),
      FHaut(Conteneur(this, "MonConteneurHaut")),
      FMilieu(Conteneur(this, "MonConteneurMilieu")) {}

void TCustomConteneursOpenDialog::PlacerConteneurs() {
  auto* grille = qobject_cast<QGridLayout*>(layout());
  if (!FInseres && grille != nullptr) {
    // Below the file list (the grid's second row), then above everything.
    InsererLigne(grille, 2, FMilieu);
    InsererLigne(grille, 0, FHaut);
    FInseres = true;
  }
  FHaut->setFixedHeight(HauteurHaut);
  FMilieu->setFixedHeight(HauteurMilieu);
  FHaut->setVisible(PanelHautVisible);
  FMilieu->setVisible(PanelMilieuVisible);
}

void TCustomConteneursOpenDialog::showEvent(QShowEvent* AEvent) {
  PlacerConteneurs();
  TCustomizeOpenDialog::showEvent(AEvent);
}

// ---- TCustomCheckBoxOpenDialog ----

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(QWidget* AOwner, bool ASauvegarde)
    : TCustomConteneursOpenDialog(AOwner, ASauvegarde), FGroupe(new QGroupBox(ConteneurMilieu())) {
  FGroupe->setObjectName(QStringLiteral("GroupBoxParametres"));
  FGroupe->setTitle(QString::fromStdString(LireChaine(VclDlgs_RS_Parametres)));
  QFont gras = FGroupe->font();
  gras.setBold(true);
  FGroupe->setFont(gras);
  auto* disposition = new QHBoxLayout(ConteneurMilieu());
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(FGroupe);
  QFont normal = gras;
  normal.setBold(false);
  for (int i = 0; i < kMaxParametres; ++i) {
    auto* c = new TKvSkinCheckBox(FGroupe);
    c->setObjectName(QStringLiteral("Parametre%1").arg(i + 1));
    c->SetCaption(QStringLiteral("Parametre %1").arg(i + 1));
    c->setFont(normal);
    c->setGeometry(10, 20 * (i + 1), 200, 17);
    FParametres[static_cast<size_t>(i)] = c;
  }
  PanelHautVisible = false;
  HauteurMilieu = 30;
}

void TCustomCheckBoxOpenDialog::SetNombreDeParametre(int AValeur) {
  FNombreDeParametre = std::clamp(AValeur, 0, kMaxParametres);
}

TKvSkinCheckBox* TCustomCheckBoxOpenDialog::Parametre(int ANumero) const {
  if (ANumero < 1 || ANumero > kMaxParametres) return nullptr;
  return FParametres[static_cast<size_t>(ANumero - 1)];
}

void TCustomCheckBoxOpenDialog::PlacerConteneurs() {
  const int largeur = std::max(100, width() - 30);
  for (int i = 0; i < kMaxParametres; ++i) {
    TKvSkinCheckBox* c = FParametres[static_cast<size_t>(i)];
    c->setGeometry(10, 20 * (i + 1), largeur - 15, 17);
    c->setVisible(i < FNombreDeParametre);
  }
  HauteurMilieu = FNombreDeParametre * 20 + 30;
  TCustomConteneursOpenDialog::PlacerConteneurs();
}

// ---- TParametreZipSaveDialog ----

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* AOwner)
    : TCustomCheckBoxSaveDialog(AOwner), FParcourir(new TCustomizeOpenDialog(this, {})) {
  SetNombreDeParametre(4);
  HauteurHaut = 25;
  PanelHautVisible = true;
  const TChaineRessource* libelles[] = {&VclDlgs_RS_AvecLesPhotos, &VclDlgs_RS_AvecLesLettresTypes,
                                        &VclDlgs_RS_AvecLesArchives, &VclDlgs_RS_AvecLesDocsJoints};
  for (int i = 0; i < 4; ++i) Parametre(i + 1)->SetCaption(QString::fromStdString(LireChaine(*libelles[i])));
  auto* ligne = new QHBoxLayout(ConteneurHaut());
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->setSpacing(0);
  auto* panelLabel = new QWidget(ConteneurHaut());
  panelLabel->setFixedWidth(93);
  FLabelBase = new QLabel(QString::fromStdString(LireChaine(VclDlgs_RS_BaseACompacter)), panelLabel);
  FLabelBase->move(0, 5);
  FLabelBase->adjustSize();
  FEdit = new TKvbsSkinPanelEdit(ConteneurHaut());
  FEdit->setFixedHeight(25);
  FEdit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  FEdit->setAutoFillBackground(true);
  QPalette blanc = FEdit->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  FEdit->setPalette(blanc);
  FTexteEdit = new QLabel(FEdit);
  QFont normal = FTexteEdit->font();
  normal.setBold(false);
  FTexteEdit->setFont(normal);
  auto* dansEdit = new QHBoxLayout(FEdit);
  dansEdit->setContentsMargins(2, 0, 2, 0);
  dansEdit->addWidget(FTexteEdit);
  FTexteEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FEdit->installEventFilter(this);
  FTexteEdit->installEventFilter(this);
  auto* panelBouton = new QWidget(ConteneurHaut());
  panelBouton->setFixedWidth(90);
  FBoutonParcourir = new TKvbsSkinButton(panelBouton);
  FBoutonParcourir->SetCaption(QString::fromStdString(LireChaine(VclDlgs_RS_Parcourir)));
  FBoutonParcourir->setGeometry(10, 0, 80, 25);
  FBoutonParcourir->OnClick = [this](QWidget*) { Parcourir(); };
  ligne->addWidget(panelLabel);
  ligne->addWidget(FEdit, 1);
  ligne->addWidget(panelBouton);
}

QString TParametreZipSaveDialog::TexteEdit() const { return FTexteEdit->text(); }

void TParametreZipSaveDialog::SetTexteEdit(const QString& ATexte) { FTexteEdit->setText(ATexte); }

QString TParametreZipSaveDialog::NomZipPourBase(const QString& ABase) {
  const QFileInfo info(ABase);
  QString nom = ABase;
  nom.chop(4);
  return nom + QLatin1Char('(') + info.suffix() + QStringLiteral(").zip");
}

void TParametreZipSaveDialog::Parcourir() {
  FParcourir->SetOptions(Options() & ~ofEnableSizing);
  // Placed at half the width and a quarter of the height of the active form's screen.
  QWidget* reference = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  if (const QScreen* ecran = reference->screen()) {
    const QRect g = ecran->geometry();
    FParcourir->move(g.left() + g.width() / 2, g.top() + g.height() / 4);
  }
  if (FParcourir->exec() != QDialog::Accepted || FParcourir->selectedFiles().isEmpty()) return;
  const QString choisi = FParcourir->selectedFiles().first();
  SetTexteEdit(QLatin1Char(' ') + choisi);
  const QString zip = NomZipPourBase(choisi);
  selectFile(QFileInfo(zip).fileName());
  if (auto* nom = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nom->setText(QFileInfo(zip).fileName());
}

void TParametreZipSaveDialog::PlacerConteneurs() {
  GroupBoxParametre()->setTitle(
      TitreGroupe.isEmpty() ? QString::fromStdString(LireChaine(VclDlgs_RS_OptionsDeCompactage)) : TitreGroupe);
  TCustomCheckBoxSaveDialog::PlacerConteneurs();
  FLabelBase->move(0, 5);
}

bool TParametreZipSaveDialog::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if ((AObjet == FEdit || AObjet == FTexteEdit) && AEvent->type() == QEvent::MouseButtonDblClick) {
    QString texte = TexteEdit();
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    if (SaisirTexteDansFacade(FEdit, 255, true, nullptr, texte, touche, nullptr, false)) SetTexteEdit(texte);
    return true;
  }
  return TCustomCheckBoxSaveDialog::eventFilter(AObjet, AEvent);
}

}  // namespace korvo
