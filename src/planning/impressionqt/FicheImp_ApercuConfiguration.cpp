#include "planning/impressionqt/FicheImp_ApercuConfiguration.h"

#include "Librairies/ComposantsTransitoires/AttenteModale.h"

namespace korvo {

namespace {

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

}  // namespace

bool LireEntier(const QString& ATexte, int32_t& AValeur) {
  bool ok = false;
  const int v = ATexte.trimmed().toInt(&ok, 10);
  if (ok) AValeur = v;
  return ok;
}

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner), FDocumentImprime(std::make_unique<TDocumentImprime>()) {
  setObjectName("FicheApercuImpConfiguration");
  FClient = new TKvSkinPanel(this);
  FClient->setObjectName("Client");
  QWidget* client = FClient;
  const int haut = 0;
  const int gauche = 8;
  GroupBoxSelectionPage = new TKvSkinGroupBox(client);
  GroupBoxSelectionPage->setObjectName("GroupBoxSelectionPage");
  GroupBoxSelectionPage->setGeometry(gauche, haut + 8, 260, 104);
  RadioBoutonToutesLesPages = new TKvSkinRadioButton(GroupBoxSelectionPage);
  RadioBoutonToutesLesPages->setObjectName("RadioBoutonToutesLesPages");
  RadioBoutonToutesLesPages->setGeometry(12, 22, 236, 18);
  RadioBoutonPageEnCours = new TKvSkinRadioButton(GroupBoxSelectionPage);
  RadioBoutonPageEnCours->setObjectName("RadioBoutonPageEnCours");
  RadioBoutonPageEnCours->setGeometry(12, 46, 236, 18);
  RadioBoutonPagesChoisies = new TKvSkinRadioButton(GroupBoxSelectionPage);
  RadioBoutonPagesChoisies->setObjectName("RadioBoutonPagesChoisies");
  RadioBoutonPagesChoisies->setGeometry(12, 72, 90, 18);
  for (TKvSkinRadioButton* r : {RadioBoutonToutesLesPages, RadioBoutonPageEnCours, RadioBoutonPagesChoisies})
    r->SetGroupeIndex(1);
  EditPremierePageImp = new TKvbsSkinEdit(GroupBoxSelectionPage);
  EditPremierePageImp->setObjectName("EditPremierePageImp");
  EditPremierePageImp->setGeometry(106, 72, 44, 17);
  LabelA = new QLabel(GroupBoxSelectionPage);
  LabelA->setObjectName("LabelA");
  LabelA->setGeometry(156, 72, 20, 17);
  LabelA->setAlignment(Qt::AlignCenter);
  EditDernierePageImp = new TKvbsSkinEdit(GroupBoxSelectionPage);
  EditDernierePageImp->setObjectName("EditDernierePageImp");
  EditDernierePageImp->setGeometry(180, 72, 44, 17);
  LabelNombreCopies = new QLabel(client);
  LabelNombreCopies->setObjectName("LabelNombreCopies");
  LabelNombreCopies->setGeometry(gauche + 12, haut + 124, 100, 17);
  EditNombreCopies = new TKvbsSkinEdit(client);
  EditNombreCopies->setObjectName("EditNombreCopies");
  EditNombreCopies->setGeometry(gauche + 114, haut + 124, 44, 17);
  for (TKvbsSkinEdit* e : {EditPremierePageImp, EditDernierePageImp, EditNombreCopies}) e->setMaxLength(4);
  BoutonFermer = new TKvbsSkinButton(client);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->SetCaption(Q(FicheImp_ApercuConfiguration_RS_Fermer));
  BoutonFermer->move(gauche + 260 - BoutonFermer->width(), haut + 152);
  const QMargins m = contentsMargins();
  resize(gauche + 260 + 8 + m.left() + m.right(), haut + 152 + BoutonFermer->height() + 8 + m.top() + m.bottom());
  FClient->setGeometry(contentsRect());

  RadioBoutonToutesLesPages->OnClick = [this](QWidget*) { RadioBoutonToutesLesPagesClick(); };
  RadioBoutonPageEnCours->OnClick = [this](QWidget*) { RadioBoutonPageEnCoursClick(); };
  RadioBoutonPagesChoisies->OnClick = [this](QWidget*) { RadioBoutonPagesChoisiesClick(); };
  QObject::connect(EditPremierePageImp, &QLineEdit::editingFinished, this, [this] { EditPremierePageImpExit(); });
  QObject::connect(EditDernierePageImp, &QLineEdit::editingFinished, this, [this] { EditDernierePageImpExit(); });
  QObject::connect(EditNombreCopies, &QLineEdit::textEdited, this, [this] { EditNombreCopiesChange(); });
  QObject::connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { BoutonFermerClick(); });
}

TFicheApercuImpConfiguration::~TFicheApercuImpConfiguration() {
  // The edits lose the focus while the window's base destroys them.
  for (QWidget* w : std::initializer_list<QWidget*>{EditPremierePageImp, EditDernierePageImp, EditNombreCopies})
    w->disconnect(this);
}

void TFicheApercuImpConfiguration::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose, false);
  show();
  const int32_t sansResultat = 0;
  AttendreFermeture(this, sansResultat);
  hide();
}

void TFicheApercuImpConfiguration::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  if (FClient != nullptr) FClient->setGeometry(contentsRect());
}

void TFicheApercuImpConfiguration::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  FormShow();
}

void TFicheApercuImpConfiguration::FormShow() {
  TDocumentImprime& d = *FDocumentImprime;
  SetCaption(Q(FicheImp_ApercuConfiguration_RS_Titre));
  // Checked through its setter: the whole range.
  RadioBoutonToutesLesPages->SetCheckedSansEvenement(false);
  RadioBoutonToutesLesPages->SetChecked(true);
  const bool plusieurs = d.FNombrePage > 1;
  for (QWidget* w : std::initializer_list<QWidget*>{RadioBoutonPageEnCours, RadioBoutonPagesChoisies,
                                                    EditPremierePageImp, EditDernierePageImp, LabelA})
    w->setEnabled(plusieurs);
  GroupBoxSelectionPage->SetCaption(" " + Q(FicheImp_ApercuConfiguration_RS_SelectionPages) + " ");
  RadioBoutonToutesLesPages->SetCaption(Q(FicheImp_ApercuConfiguration_RS_Toutes));
  RadioBoutonPageEnCours->SetCaption(Q(FicheImp_ApercuConfiguration_RS_PageCourante) + " (" +
                                     Q(FicheImp_ApercuConfiguration_RS_Numero) + QString::number(d.FPageCourante) +
                                     ")");
  RadioBoutonPagesChoisies->SetCaption(Q(FicheImp_ApercuConfiguration_RS_Pages) + " " +
                                       Q(FicheImp_ApercuConfiguration_RS_De));
  LabelA->setText(Q(FicheImp_ApercuConfiguration_RS_A));
  LabelNombreCopies->setText(Q(FicheImp_ApercuConfiguration_RS_NombreCopies));
  AfficherIntervalle();
  EditNombreCopies->setText(QString::number(d.FNombreCopie));
}

void TFicheApercuImpConfiguration::AfficherIntervalle() {
  EditPremierePageImp->setText(QString::number(FDocumentImprime->FPremierePage));
  EditDernierePageImp->setText(QString::number(FDocumentImprime->FDernierePage));
}

void TFicheApercuImpConfiguration::RadioBoutonToutesLesPagesClick() {
  TDocumentImprime& d = *FDocumentImprime;
  d.FPremierePage = d.FNombrePage > 0 ? 1 : 0;
  d.FDernierePage = d.FNombrePage;
  AfficherIntervalle();
}

void TFicheApercuImpConfiguration::RadioBoutonPageEnCoursClick() {
  TDocumentImprime& d = *FDocumentImprime;
  d.FPremierePage = d.FDernierePage = d.FPageCourante;
  AfficherIntervalle();
}

void TFicheApercuImpConfiguration::RadioBoutonPagesChoisiesClick() {
  TDocumentImprime& d = *FDocumentImprime;
  int32_t premiere = d.FPremierePage, derniere = d.FDernierePage;
  LireEntier(EditPremierePageImp->text(), premiere);
  LireEntier(EditDernierePageImp->text(), derniere);
  if (premiere >= 1 && premiere <= derniere && derniere <= d.FNombrePage) {
    d.FPremierePage = premiere;
    d.FDernierePage = derniere;
  }
  AfficherIntervalle();
}

void TFicheApercuImpConfiguration::EditPremierePageImpExit() {
  TDocumentImprime& d = *FDocumentImprime;
  int32_t v = 0;
  if (LireEntier(EditPremierePageImp->text(), v) && v >= 1 && v <= d.FDernierePage) d.FPremierePage = v;
  EditPremierePageImp->setText(QString::number(d.FPremierePage));
}

void TFicheApercuImpConfiguration::EditDernierePageImpExit() {
  TDocumentImprime& d = *FDocumentImprime;
  int32_t v = 0;
  if (LireEntier(EditDernierePageImp->text(), v) && v >= d.FPremierePage && v <= d.FNombrePage) d.FDernierePage = v;
  EditDernierePageImp->setText(QString::number(d.FDernierePage));
}

void TFicheApercuImpConfiguration::EditNombreCopiesChange() {
  const QString texte = EditNombreCopies->text().trimmed();
  if (texte.isEmpty() || texte == "0") {
    EditNombreCopies->setText("1");
    FDocumentImprime->FNombreCopie = 1;
    return;
  }
  int32_t v = 0;
  if (LireEntier(texte, v) && v > 0)
    FDocumentImprime->FNombreCopie = v;
  else
    EditNombreCopies->setText(QString::number(FDocumentImprime->FNombreCopie));
}

void TFicheApercuImpConfiguration::BoutonFermerClick() { close(); }

}  // namespace korvo
