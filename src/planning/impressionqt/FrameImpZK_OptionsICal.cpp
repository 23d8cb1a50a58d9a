#include "planning/impressionqt/FrameImpZK_OptionsICal.h"

#include <QtGui/QMouseEvent>

namespace korvo {

namespace {

using R = TRenduCoursZK;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }
QString Entoure(const TChaineRessource& AChaine) { return " " + Q(AChaine) + " "; }

std::string Autres(const TChaineRessource& AQui) {
  return LireChaine(SupImpressionChoixRenduClient_RS_Autres) + " " + LireChaine(AQui);
}

// A release over a node of the tree: its point inside the tree's viewport gives the node.
bool SurUnNoeud(TKvSkinTreeControl* ATree, QMouseEvent* AEvent) {
  if (AEvent == nullptr) return false;
  const QPoint p = AEvent->position().toPoint();
  return ATree->NoeudAuPoint(p.x(), p.y()) != nullptr;
}

}  // namespace

TFrameImpOptionsICal::TFrameImpOptionsICal(QWidget* AOwner) : TKvSkinFrame(AOwner) {}

TFrameImpOptionsICal::~TFrameImpOptionsICal() {
  // KvSkinFrameDestroy: the choice lists go before the trees they fill.
  FChoixLibEvenement.reset();
  FChoixDetails.reset();
}

bool TFrameImpOptionsICal::ConstruireFiche() {
  setObjectName("FrameImpOptionsICal");
  PanelTreeViews = new TKvSkinPanel(this);
  PanelTreeViews->setObjectName("PanelTreeViews");
  GBLibEvenement = new TKvSkinGroupBox(PanelTreeViews);
  GBLibEvenement->setObjectName("GBLibEvenement");
  TCLibEvenement = new TKvSkinTreeControl(GBLibEvenement);
  TCLibEvenement->setObjectName("TCLibEvenement");
  GBDetails = new TKvSkinGroupBox(PanelTreeViews);
  GBDetails->setObjectName("GBDetails");
  TCDetails = new TKvSkinTreeControl(GBDetails);
  TCDetails->setObjectName("TCDetails");
  for (TKvSkinTreeControl* t : {TCLibEvenement, TCDetails}) {
    t->SetAvecChoixReduction(true);
    t->SetAvecGlisserDeplacer(true);
  }
  TCLibEvenement->OnMouseUp = [this](QWidget*, QMouseEvent* AEvent) { TCLibEvenementMouseUp(AEvent); };
  TCDetails->OnMouseUp = [this](QWidget*, QMouseEvent* AEvent) { TCDetailsMouseUp(AEvent); };
  PanelOptions = new TKvSkinPanel(this);
  PanelOptions->setObjectName("PanelOptions");
  GroupBoxCalendrierVide = new TKvSkinGroupBox(PanelOptions);
  GroupBoxCalendrierVide->setObjectName("GroupBoxCalendrierVide");
  CBIgnorerCalendrierVide = new TKvSkinCheckBox(GroupBoxCalendrierVide);
  CBIgnorerCalendrierVide->setObjectName("CBIgnorerCalendrierVide");
  CBIgnorerCalendrierVide->SetWordWrap(true);
  CBIgnorerCalendrierVide->OnClick = [this](QWidget*) { CBIgnorerCalendrierVideClick(); };
  PanelOptionsDiplome = new TKvSkinPanel(PanelOptions);
  PanelOptionsDiplome->setObjectName("PanelOptionsDiplome");
  GroupBoxCoursAImprimer = new TKvSkinGroupBox(PanelOptionsDiplome);
  GroupBoxCoursAImprimer->setObjectName("GroupBoxCoursAImprimer");
  FChoixLibEvenement = std::make_unique<TImpChoixRenduClient>(TCLibEvenement);
  FChoixDetails = std::make_unique<TImpChoixRenduClient>(TCDetails);
  FrameFiltre = TKvCustomFrame::Creer<TFrameFiltreCoursAImprimer>(GroupBoxCoursAImprimer);
  resize(640, 420);
  Disposer();
  return true;
}

void TFrameImpOptionsICal::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  if (PanelTreeViews != nullptr) Disposer();
}

void TFrameImpOptionsICal::Disposer() {
  const int w = width(), h = height(), gauche = w / 2;
  PanelTreeViews->setGeometry(0, 0, gauche, h);
  GBLibEvenement->setGeometry(4, 4, gauche - 8, h / 2 - 6);
  TCLibEvenement->setGeometry(8, 20, GBLibEvenement->width() - 16, GBLibEvenement->height() - 28);
  GBDetails->setGeometry(4, h / 2 + 2, gauche - 8, h / 2 - 6);
  TCDetails->setGeometry(8, 20, GBDetails->width() - 16, GBDetails->height() - 28);
  PanelOptions->setGeometry(gauche, 0, w - gauche, h);
  GroupBoxCalendrierVide->setGeometry(4, 4, w - gauche - 8, 56);
  CBIgnorerCalendrierVide->setGeometry(8, 20, GroupBoxCalendrierVide->width() - 16, 32);
  PanelOptionsDiplome->setGeometry(0, 64, w - gauche, h - 64);
  GroupBoxCoursAImprimer->setGeometry(4, 0, w - gauche - 8, h - 68);
  FrameFiltre->setGeometry(6, 20, GroupBoxCoursAImprimer->width() - 12, GroupBoxCoursAImprimer->height() - 26);
}

void TFrameImpOptionsICal::Initialiser(TypeGenreRessourceImp AGenre, TOptionsCibleICALZK* AOptions,
                                       bool AAvecPartitions) {
  FGenre = AGenre;
  FOptions = AOptions;
  GBLibEvenement->SetCaption(Entoure(FrameImpZK_OptionsICal_RS_LibelleEvenement));
  GBDetails->SetCaption(Entoure(FrameImpZK_OptionsICal_RS_Details));
  GroupBoxCoursAImprimer->SetCaption(Entoure(FrameImpZK_OptionsICal_RS_CoursAImprimer));
  CBIgnorerCalendrierVide->SetCaption(Q(FrameImpZK_OptionsICal_RS_IgnorerCalendrierVide));
  FrameFiltre->Initialiser(
      AGenre, AOptions->FFiltreCours, true, false,
      [this](QWidget*) {
        if (FOptions != nullptr) FOptions->FFiltreCours = FrameFiltre->LireFiltre();
      },
      AAvecPartitions);
  CBIgnorerCalendrierVide->SetCheckedSansEvenement(AOptions->IgnorerCalendrierVide);
  FrameFiltre->AfficherFiltre(AOptions->FFiltreCours);
  RemplirArbre(*FChoixLibEvenement, AOptions->FRenduEvenement);
  RemplirArbre(*FChoixDetails, AOptions->FRenduCours);
  Disposer();
}

void TFrameImpOptionsICal::RemplirArbre(TImpChoixRenduClient& AChoix, TRenduCoursZK& ARendu) {
  AChoix.Reinitialiser();
  AChoix.AjouterListe({R::impContenuMatiere, R::impContenuTD, R::impContenuOption, R::impContenuTypologie,
                       R::impContenuPonderation, R::impContenuMemoLigne, R::impContenuEffectif});
  if (FGenre == ProfesseurImp)
    AChoix.AjouterContenuEnseignant(Autres(SupImpressionChoixRenduClient_RS_EnseignantsMinuscule));
  else
    AChoix.AjouterContenuEnseignant();
  if (FGenre != GroupeImp) AChoix.AjouterContenuRegroupement();
  if (FGenre == ClasseImp)
    AChoix.AjouterContenuDiplome(Autres(FrameImpZK_OptionsICal_RS_PromotionsMinuscule));
  else
    AChoix.AjouterContenuDiplome();
  if (FGenre == SalleImp)
    AChoix.AjouterContenuSalle(Autres(SupImpressionChoixRenduClient_RS_SallesMinuscule));
  else
    AChoix.AjouterContenuSalle();
  if (GestionSitesActiveEnCours()) AChoix.AjouterContenuSite();
  AChoix.DeployerTree(ARendu);
  AChoix.InitialiserTreeSelonRendu(ARendu);
}

void TFrameImpOptionsICal::TCLibEvenementMouseUp(QMouseEvent* AEvent) {
  if (FOptions == nullptr || !SurUnNoeud(TCLibEvenement, AEvent)) return;
  FChoixLibEvenement->InitialiserRenduSelonTree(FOptions->FRenduEvenement);
}

void TFrameImpOptionsICal::TCDetailsMouseUp(QMouseEvent* AEvent) {
  if (FOptions == nullptr || !SurUnNoeud(TCDetails, AEvent)) return;
  FChoixDetails->InitialiserRenduSelonTree(FOptions->FRenduCours);
}

void TFrameImpOptionsICal::CBIgnorerCalendrierVideClick() {
  if (FOptions != nullptr) FOptions->IgnorerCalendrierVide = CBIgnorerCalendrierVide->Checked();
}

}  // namespace korvo
