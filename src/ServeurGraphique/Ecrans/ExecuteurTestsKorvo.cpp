#include "ServeurGraphique/Ecrans/ExecuteurTestsKorvo.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Reglages/MenuKorvo.h"

namespace korvo {

namespace {

constexpr int32_t kTailleImage = 16;

int32_t ImageDeResultat(TypeResultatTest AResultat) {
  switch (AResultat) {
    case RT_NonExecute:
      return 1;
    case RT_Reussi:
      return 2;
    case RT_Echec:
      return 3;
    case RT_NonImplemente:
      return kImageNonImplemente;
  }
  return 0;
}

QIcon Icone(int32_t AIndex) { return QIcon(QPixmap::fromImage(ImageExecutionTest(AIndex))); }

}  // namespace

QImage ImageExecutionTest(int32_t AIndex) {
  QImage image(kTailleImage, kTailleImage, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const QRect cadre(4, 4, kTailleImage - 8, kTailleImage - 8);
  switch (AIndex) {
    case 1:
      p.fillRect(cadre, QColor(160, 160, 160));
      break;
    case 2:
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(QColor(0, 160, 0));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRect(2, 2, kTailleImage - 4, kTailleImage - 4));
      break;
    case 3:
    case 4:
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(AIndex == 3 ? QColor(220, 0, 0) : QColor(128, 0, 0));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRect(2, 2, kTailleImage - 4, kTailleImage - 4));
      break;
    case 5:
      p.fillRect(cadre, QColor(255, 200, 0));
      break;
    case kImageNonImplemente:
      p.fillRect(cadre, QColor(128, 0, 128));
      break;
    default:
      break;
  }
  return image;
}

TFicheExecuteurTests::TFicheExecuteurTests(QWidget* AOwner, ISuiteTests& ASuite)
    : TKvSkinFormArrondie(AOwner), FSuite(ASuite) {
  setObjectName(QStringLiteral("FicheExecuteurTests"));
  SetCaption(QString::fromStdString(ASuite.NomSuite()));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(8, 8, 8, 8);
  fiche->setSpacing(6);

  FArbre = new QTreeWidget(this);
  FArbre->setObjectName(QStringLiteral("ArbreTests"));
  FArbre->setHeaderHidden(true);
  FRacine = new QTreeWidgetItem(FArbre, QStringList(QString::fromStdString(ASuite.NomSuite())));
  FResultats.resize(ASuite.NombreTests());
  FImages.assign(ASuite.NombreTests(), 1);
  for (size_t i = 0; i < ASuite.NombreTests(); ++i) {
    auto* item = new QTreeWidgetItem(FRacine, QStringList(QString::fromStdString(ASuite.NomTest(i))));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    item->setIcon(0, Icone(1));
  }
  FRacine->setExpanded(true);
  fiche->addWidget(FArbre, 3);

  FEchecs = new QTreeWidget(this);
  FEchecs->setObjectName(QStringLiteral("ListeEchecs"));
  FEchecs->setRootIsDecorated(false);
  FEchecs->setHeaderLabels({QString::fromStdString(LireChaine(ExecuteurTests_RS_ColonneTest)),
                            QString::fromStdString(LireChaine(ExecuteurTests_RS_ColonneMessage))});
  FEchecs->header()->resizeSection(0, 380);
  fiche->addWidget(FEchecs, 1);

  FBilan = new QLabel(this);
  FBilan->setObjectName(QStringLiteral("LabelBilan"));
  fiche->addWidget(FBilan);

  auto* boutons = new QHBoxLayout;
  auto bouton = [&](const char* nom, const TChaineRessource& texte) {
    auto* b = new TKvbsSkinButton(this);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(QString::fromStdString(LireChaine(texte)));
    b->setFixedSize(150, 25);
    boutons->addWidget(b);
    return b;
  };
  FBtnExecuter = bouton("BtnExecuter", ExecuteurTests_RS_Executer);
  FBtnSelection = bouton("BtnSelectionnerEchecs", ExecuteurTests_RS_SelectionnerEchecs);
  boutons->addStretch(1);
  FBtnFermer = bouton("BtnFermer", ExecuteurTests_RS_Fermer);
  fiche->addLayout(boutons);
  FBtnExecuter->OnClick = [this](QWidget*) { ExecuterTests(); };
  FBtnSelection->OnClick = [this](QWidget*) { SelectionnerEchecs(); };
  FBtnFermer->OnClick = [this](QWidget*) {
    FResultat = 1;
    close();
  };
  MettreAJourBilan();
  resize(640, 560);
}

bool TFicheExecuteurTests::EstCoche(size_t AIndex) const {
  return FRacine->child(static_cast<int>(AIndex))->checkState(0) == Qt::Checked;
}

void TFicheExecuteurTests::SetCoche(size_t AIndex, bool ACoche) {
  FRacine->child(static_cast<int>(AIndex))->setCheckState(0, ACoche ? Qt::Checked : Qt::Unchecked);
}

int32_t TFicheExecuteurTests::ImageTest(size_t AIndex) const { return FImages[AIndex]; }

void TFicheExecuteurTests::ExecuterTests() {
  FEchecs->clear();
  for (size_t i = 0; i < FSuite.NombreTests(); ++i) {
    if (!EstCoche(i)) continue;
    FImages[i] = 5;
    FRacine->child(static_cast<int>(i))->setIcon(0, Icone(5));
    FResultats[i] = FSuite.Executer(i);
    AfficherResultat(i);
  }
  MettreAJourBilan();
}

void TFicheExecuteurTests::AfficherResultat(size_t AIndex) {
  const TResultatTest& r = FResultats[AIndex];
  QTreeWidgetItem* item = FRacine->child(static_cast<int>(AIndex));
  FImages[AIndex] = ImageDeResultat(r.Resultat);
  item->setIcon(0, Icone(FImages[AIndex]));
  if (r.Resultat != RT_Echec && r.Resultat != RT_NonImplemente) return;
  // The caption: the parents' names, outermost first, then the test's, joined with ".".
  QStringList noms;
  for (QTreeWidgetItem* i = item; i; i = i->parent()) noms.prepend(i->text(0));
  auto* echec = new QTreeWidgetItem(FEchecs, {noms.join(QLatin1Char('.')), QString::fromStdString(r.Message)});
  echec->setIcon(0, Icone(FImages[AIndex]));
  for (QTreeWidgetItem* i = item->parent(); i; i = i->parent()) i->setExpanded(true);
  FArbre->scrollToItem(item);
}

void TFicheExecuteurTests::SelectionnerEchecs() {
  for (size_t i = 0; i < FSuite.NombreTests(); ++i) SetCoche(i, FResultats[i].Resultat == RT_Echec);
}

void TFicheExecuteurTests::MettreAJourBilan() {
  int32_t executes = 0, echecs = 0, nonImplementes = 0;
  for (const TResultatTest& r : FResultats) {
    executes += r.Resultat != RT_NonExecute;
    echecs += r.Resultat == RT_Echec;
    nonImplementes += r.Resultat == RT_NonImplemente;
  }
  FBilan->setText(QString::fromStdString(
      Format(ExecuteurTests_RS_Bilan, {static_cast<int32_t>(FSuite.NombreTests()), executes, echecs, nonImplementes})));
}

void TFicheExecuteurTests::Executer() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  AttendreFermeture(this, FResultat);
  hide();
}

bool ExecuterTestsServicesBaseUtilisateurs(TBaseXiUTI* ABase, const std::string& ANomBase, uint32_t AIdentConnexion) {
  // The checks create and delete objects in the live base: internal use only, and confirmed.
  if (!ABase || !TMenuKorvo::EstVisible()) return false;
  if (AfficherConfirmation(Format(TestServicesBaseUtilisateurs_RS_Confirmation, {ANomBase}),
                           LireChaine(TestServicesBaseUtilisateurs_RS_Titre)) != mrYes)
    return false;
  TTestServicesBaseUtilisateurs suite(ABase, AIdentConnexion);
  TFicheExecuteurTests fiche(nullptr, suite);
  fiche.Executer();
  return true;
}

}  // namespace korvo
