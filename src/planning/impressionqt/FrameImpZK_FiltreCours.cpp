#include "planning/impressionqt/FrameImpZK_FiltreCours.h"

namespace korvo {

namespace {

using F = TypeOptionFiltreCours;
constexpr int kLargeur = 300;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

TKvSkinPanel* Panneau(QWidget* AParent, const char* ANom, int AHauteur) {
  auto* p = new TKvSkinPanel(AParent);
  p->setObjectName(ANom);
  p->resize(kLargeur, AHauteur);
  return p;
}

QLabel* Etiquette(QWidget* AParent, const char* ANom, const TChaineRessource& ATexte, int AX, int AY) {
  auto* l = new QLabel(Q(ATexte), AParent);
  l->setObjectName(ANom);
  l->setGeometry(AX, AY, kLargeur - AX, 16);
  return l;
}

constexpr TypeOptionsFiltreCours Bit(F AElement) { return TypeOptionsFiltreCours{1} << static_cast<uint8_t>(AElement); }

}  // namespace

TFrameFiltreCoursAImprimer::TFrameFiltreCoursAImprimer(QWidget* AOwner) : TKvSkinFrame(AOwner) {}

bool TFrameFiltreCoursAImprimer::ConstruireFiche() {
  setObjectName("FrameFiltreCoursAImprimer");
  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setFrameShape(QFrame::NoFrame);
  PanelFiltreCours = Panneau(nullptr, "PanelFiltreCours", 0);
  ScrollBox->setWidget(PanelFiltreCours);
  ScrollBox->setWidgetResizable(false);
  auto boite = [this](QWidget* AParent, const char* ANom, const TChaineRessource& ATexte, int AX, int AY) {
    auto* c = new TKvSkinCheckBox(AParent);
    c->setObjectName(ANom);
    c->SetCaption(Q(ATexte));
    c->setGeometry(AX, AY, kLargeur - AX, 16);
    c->OnClick = [this](QWidget* ASender) { CheckBoxFiltreCoursClick(ASender); };
    return c;
  };
  PanelCoursAnnule = Panneau(PanelFiltreCours, "PanelCoursAnnule", 22);
  CheckBoxCoursAnnules = boite(PanelCoursAnnule, "CheckBoxCoursAnnules", FrameImpZK_FiltreCours_RS_CoursAnnules, 8, 2);
  PanelRegroupement = Panneau(PanelFiltreCours, "PanelRegroupement", 34);
  LabelPourUnRegroupement =
      Etiquette(PanelRegroupement, "LabelPourUnRegroupement", FrameImpZK_FiltreCours_RS_PourUnRegroupement, 8, 0);
  CheckBoxPourRegroupementCoursComposantes = boite(PanelRegroupement, "CheckBoxPourRegroupementCoursComposantes",
                                                   FrameImpZK_FiltreCours_RS_CoursDesComposantes, 20, 15);
  PanelDiplomeSeul = Panneau(PanelFiltreCours, "PanelDiplomeSeul", 215);
  LabelPourUnDiplome = Etiquette(PanelDiplomeSeul, "LabelPourUnDiplome", FrameImpZK_FiltreCours_RS_PourUneClasse, 8, 0);
  CheckBoxPourDiplomeCoursDiplome =
      boite(PanelDiplomeSeul, "CheckBoxPourDiplomeCoursDiplome", FrameImpZK_FiltreCours_RS_CoursDeLaClasse, 20, 15);
  CheckBoxPourDiplomeCoursTD =
      boite(PanelDiplomeSeul, "CheckBoxPourDiplomeCoursTD", FrameImpZK_FiltreCours_RS_CoursDesTD, 20, 31);
  CheckBoxPourDiplomeCoursOptions =
      boite(PanelDiplomeSeul, "CheckBoxPourDiplomeCoursOptions", FrameImpZK_FiltreCours_RS_CoursDesOptions, 20, 47);
  CheckBoxPourDiplomeCoursDiplomesLies = boite(PanelDiplomeSeul, "CheckBoxPourDiplomeCoursDiplomesLies",
                                               FrameImpZK_FiltreCours_RS_CoursDesClassesLiees, 20, 63);
  LabelPourUnTD = Etiquette(PanelDiplomeSeul, "LabelPourUnTD", FrameImpZK_FiltreCours_RS_PourUnTD, 8, 80);
  CheckBoxPourTDCoursPartiesLies =
      boite(PanelDiplomeSeul, "CheckBoxPourTDCoursPartiesLies", FrameImpZK_FiltreCours_RS_CoursDesPartiesLiees, 20, 95);
  CheckBoxPourTDCoursDiplome =
      boite(PanelDiplomeSeul, "CheckBoxPourTDCoursDiplome", FrameImpZK_FiltreCours_RS_CoursDeLaClasse, 20, 111);
  CheckBoxPourTDCoursDiplomesLies = boite(PanelDiplomeSeul, "CheckBoxPourTDCoursDiplomesLies",
                                          FrameImpZK_FiltreCours_RS_CoursDesClassesLiees, 20, 127);
  LabelPourUneOption =
      Etiquette(PanelDiplomeSeul, "LabelPourUneOption", FrameImpZK_FiltreCours_RS_PourUneOption, 8, 144);
  CheckBoxPourOptionCoursPartiesLies = boite(PanelDiplomeSeul, "CheckBoxPourOptionCoursPartiesLies",
                                             FrameImpZK_FiltreCours_RS_CoursDesPartiesLiees, 20, 159);
  CheckBoxPourOptionCoursDiplome =
      boite(PanelDiplomeSeul, "CheckBoxPourOptionCoursDiplome", FrameImpZK_FiltreCours_RS_CoursDeLaClasse, 20, 175);
  CheckBoxPourOptionCoursDiplomesLies = boite(PanelDiplomeSeul, "CheckBoxPourOptionCoursDiplomesLies",
                                              FrameImpZK_FiltreCours_RS_CoursDesClassesLiees, 20, 191);
  PanelPartitions = Panneau(PanelFiltreCours, "PanelPartitions", 50);
  LabelPourUnePartition =
      Etiquette(PanelPartitions, "LabelPourUnePartition", FrameImpZK_FiltreCours_RS_PourUnePartition, 8, 0);
  CheckBoxPourPartionCoursDiplome =
      boite(PanelPartitions, "CheckBoxPourPartionCoursDiplome", FrameImpZK_FiltreCours_RS_CoursDeLaClasse, 20, 15);
  CheckBoxPourPartitionCoursTD =
      boite(PanelPartitions, "CheckBoxPourPartitionCoursTD", FrameImpZK_FiltreCours_RS_CoursDesTDEtOptions, 20, 32);
  PanelRegrouperTDOptions = Panneau(PanelFiltreCours, "PanelRegrouperTDOptions", 33);
  CheckBoxFusionCoursPartie = new TKvSkinCheckBox(PanelRegrouperTDOptions);
  CheckBoxFusionCoursPartie->setObjectName("CheckBoxFusionCoursPartie");
  CheckBoxFusionCoursPartie->setGeometry(8, 8, kLargeur - 8, 18);
  PanelDemandeReservations = Panneau(PanelFiltreCours, "PanelDemandeReservations", 22);
  CheckBoxDemandeReservations = boite(PanelDemandeReservations, "CheckBoxDemandeReservations",
                                      FrameImpZK_FiltreCours_RS_DemandesReservation, 8, 2);
  resize(kLargeur + 20, 240);
  Disposer();
  return true;
}

std::array<std::pair<TKvSkinCheckBox*, TypeOptionFiltreCours>, 15> TFrameFiltreCoursAImprimer::Paires() const {
  return {{{CheckBoxCoursAnnules, F::impAvecCoursAnnules},
           {CheckBoxPourRegroupementCoursComposantes, F::impAvecComposantePourGroupe},
           {CheckBoxPourDiplomeCoursDiplome, F::impAvecClassePourClasse},
           {CheckBoxPourDiplomeCoursTD, F::impAvecPartiePourClasse},
           {CheckBoxPourDiplomeCoursOptions, F::impAvecOptionPourClasse},
           {CheckBoxPourDiplomeCoursDiplomesLies, F::impAvecClasseLieePourClasse},
           {CheckBoxPourTDCoursDiplome, F::impAvecClassePourPartie},
           {CheckBoxPourTDCoursPartiesLies, F::impAvecPartiePourPartie},
           {CheckBoxPourTDCoursDiplomesLies, F::impAvecClasseLieePourPartie},
           {CheckBoxPourOptionCoursDiplome, F::impAvecClassePourOption},
           {CheckBoxPourOptionCoursPartiesLies, F::impAvecPartiePourOption},
           {CheckBoxPourOptionCoursDiplomesLies, F::impAvecClasseLieePourOption},
           {CheckBoxPourPartionCoursDiplome, F::impAvecClassePourPartition},
           {CheckBoxPourPartitionCoursTD, F::impAvecTDPourPartition},
           {CheckBoxDemandeReservations, F::impAvecDemandeReservation}}};
}

void TFrameFiltreCoursAImprimer::Initialiser(TypeGenreRessourceImp AGenre, TypeOptionsFiltreCours AFiltre,
                                             bool AAvecCoursAnnules, bool ASecond, TRappelChangement AChangement,
                                             bool AAvecPartitions) {
  FGenre = AGenre;
  FAvecCoursAnnules = AAvecCoursAnnules;
  FSecond = ASecond;
  FChangement = std::move(AChangement);
  FAvecPartitions = AAvecPartitions && (AGenre == ClasseImp || AGenre == PartieImp);
  Disposer();
  AfficherFiltre(AFiltre);
}

void TFrameFiltreCoursAImprimer::Disposer() {
  PanelCoursAnnule->setVisible(FAvecCoursAnnules);
  PanelDiplomeSeul->setVisible(FGenre == GroupeImp || FGenre == ClasseImp || FGenre == PartieImp);
  PanelRegroupement->setVisible(FGenre == GroupeImp);
  PanelRegrouperTDOptions->setVisible(false);
  PanelPartitions->setVisible(FAvecPartitions);
  PanelDemandeReservations->setVisible(FGenre == SalleImp);
  int y = 0;
  for (TKvSkinPanel* p : {PanelCoursAnnule, PanelRegroupement, PanelDiplomeSeul, PanelPartitions,
                          PanelRegrouperTDOptions, PanelDemandeReservations}) {
    if (p->isHidden()) continue;
    p->move(0, y);
    y += p->height();
  }
  PanelFiltreCours->resize(kLargeur, y + 5);
  ScrollBox->setGeometry(0, 0, width(), height());
}

void TFrameFiltreCoursAImprimer::AfficherFiltre(TypeOptionsFiltreCours AFiltre) {
  for (const auto& [boite, element] : Paires()) boite->SetCheckedSansEvenement((AFiltre & Bit(element)) != 0);
}

TypeOptionsFiltreCours TFrameFiltreCoursAImprimer::LireFiltre() const {
  TypeOptionsFiltreCours filtre = 0;
  for (const auto& [boite, element] : Paires())
    if (boite->Checked() && boite->isEnabled() && !boite->isHidden()) filtre |= Bit(element);
  return filtre;
}

void TFrameFiltreCoursAImprimer::CheckBoxFiltreCoursClick(QWidget* ASender) {
  if (FChangement) FChangement(ASender);
}

}  // namespace korvo
