#include "ServeurGraphique/Ecrans/EcrPropo.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "ServeurGraphique/Ecrans/SupLogo.h"

namespace korvo {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

QLabel* NouveauLabel(QWidget* AParent, const char* ANom, const QString& ATexte = {}) {
  auto* label = new QLabel(ATexte, AParent);
  label->setObjectName(QString::fromLatin1(ANom));
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* AOwner, const TFonctionnaliteZK* AFonctionnalites,
                     IPersistanceParametresApplicatif* AParametres)
    : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("AboutBox"));
  OuvrirUrl = [](const QUrl& AUrl) { return QDesktopServices::openUrl(AUrl); };
  SetCaption(Q(LireChaine(EcrPropo_RS_Titre)));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);

  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(12, 10, 12, 10);
  fiche->setSpacing(6);

  FImageLogo = NouveauLabel(this, "ImageLogo");
  FImageLogo->setAlignment(Qt::AlignCenter);
  FImageLogo->setMinimumHeight(160);
  {
    // The picture keeps its own copy once the temporary manager is gone.
    TGestionLogo logo;
    const QImage& image = logo.GetGraphicAPropos();
    if (!image.isNull())
      FImageLogo->setPixmap(QPixmap::fromImage(image).scaled(321, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  fiche->addWidget(FImageLogo);

  TRef<IInformationApplication> infos = GetInformationApplication();
  FProductName = NouveauLabel(this, "ProductName", infos ? Q(infos->GetNomProduit()) : QString());
  QFont gras = FProductName->font();
  gras.setBold(true);
  gras.setPointSize(gras.pointSize() + 3);
  FProductName->setFont(gras);
  FProductName->setAlignment(Qt::AlignCenter);
  fiche->addWidget(FProductName);

  const TFonctionnaliteZK parDefaut;
  const TypePaysDistribution pays = (AFonctionnalites ? *AFonctionnalites : parDefaut).GetVersionPays();
  FVersion = NouveauLabel(this, "Version", Q(LigneVersionAPropos(pays)));
  FVersion->setAlignment(Qt::AlignCenter);
  fiche->addWidget(FVersion);
  fiche->addSpacing(12);

  TRef<IPersistanceParametresApplicatif> parametres(AParametres);
  if (!parametres) parametres = GetPersistanceParametresApplicatif();
  const TCoordonneesEditeur c = LireCoordonneesEditeur(parametres.get());
  FCommentaires = NouveauLabel(this, "Commentaires", Q(LireChaine(EcrPropo_RS_Commentaires)));
  fiche->addWidget(FCommentaires);
  FSociete = NouveauLabel(this, "Societe", Q(c.Societe));
  FVille = NouveauLabel(this, "Ville", Q(c.Ville));
  FTelephone = NouveauLabel(this, "Telephone", Q(c.Telephone));
  FFax = NouveauLabel(this, "Fax", Q(c.Fax));
  for (QLabel* l : {FSociete, FVille, FTelephone, FFax}) fiche->addWidget(l);

  // Each value right after its caption.
  auto* liens = new QGridLayout;
  liens->setHorizontalSpacing(4);
  FLabel1 = NouveauLabel(this, "Label1", Q(LireChaine(EcrPropo_RS_SiteWeb)));
  FLabelWeb = NouveauLabel(this, "LabelWeb", Q(c.SiteWeb));
  FLabel2 = NouveauLabel(this, "Label2", Q(LireChaine(EcrPropo_RS_EMail)));
  FLabelEMail = NouveauLabel(this, "LabelEMail", Q(c.EMail));
  for (QLabel* l : {FLabelWeb, FLabelEMail}) {
    l->setCursor(Qt::PointingHandCursor);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 160));
    l->setPalette(palette);
    QFont souligne = l->font();
    souligne.setUnderline(true);
    l->setFont(souligne);
    l->installEventFilter(this);
  }
  liens->addWidget(FLabel1, 0, 0);
  liens->addWidget(FLabelWeb, 0, 1);
  liens->addWidget(FLabel2, 1, 0);
  liens->addWidget(FLabelEMail, 1, 1);
  liens->setColumnStretch(1, 1);
  fiche->addLayout(liens);
  fiche->addStretch(1);

  auto* boutons = new QHBoxLayout;
  FOkButton = new TKvbsSkinButton(this);
  FOkButton->setObjectName(QStringLiteral("OkButton"));
  FOkButton->SetCaption(Q(LireChaine(EcrPropo_RS_Fermer)));
  FOkButton->setFixedSize(75, 25);
  FOkButton->OnClick = [this](QWidget*) { close(); };
  boutons->addStretch(1);
  boutons->addWidget(FOkButton);
  boutons->addStretch(1);
  fiche->addLayout(boutons);

  // The client area of 345 × 620 inside the window's non-client margins.
  const QMargins marges = contentsMargins();
  resize(345 + marges.left() + marges.right(), 620 + marges.top() + marges.bottom());
}

bool TAboutBox::Ouvrir(const std::string& ACible) {
  if (ACible.empty() || !OuvrirUrl) return false;
  return OuvrirUrl(QUrl(Q(ACible), QUrl::StrictMode));
}

bool TAboutBox::CliquerLabelWeb() { return Ouvrir(CibleLienWeb(FLabelWeb->text().toStdString())); }

bool TAboutBox::CliquerLabelEMail() { return Ouvrir(CibleLienEMail(FLabelEMail->text().toStdString())); }

bool TAboutBox::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    if (AObjet == FLabelWeb) CliquerLabelWeb();
    if (AObjet == FLabelEMail) CliquerLabelEMail();
  }
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void AfficherAPropos(QWidget* AOwner, const TFonctionnaliteZK* AFonctionnalites) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    JournaliserEchec("Application", "A propos", "aucun affichage", TGraviteEchec::Avertissement);
    return;
  }
  std::unique_ptr<TAboutBox> boite = CreerFicheSkinneeDe<TAboutBox>(
      AOwner, 0, [AFonctionnalites](QWidget* AParent) { return new TAboutBox(AParent, AFonctionnalites); });
  if (!boite) return;
  const int32_t sansResultat = 0;
  boite->setWindowModality(Qt::ApplicationModal);
  boite->show();
  AttendreFermeture(boite.get(), sansResultat);
}

}  // namespace korvo
