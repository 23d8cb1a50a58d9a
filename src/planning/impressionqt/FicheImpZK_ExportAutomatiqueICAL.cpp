#include "planning/impressionqt/FicheImpZK_ExportAutomatiqueICAL.h"

#include <QtGui/QMouseEvent>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/ReglesSaisie.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

constexpr int kLargeur = 780;
constexpr int kHauteur = 609;
constexpr char kSeparateurHeure = ':';

void Message(const std::string& ATexte) {
  AfficherMessageSimple(true, ATexte, std::string(), GenreMessageInformation, BoutonFermer);
}

}  // namespace

TFicheExportICALAuto::TFicheExportICALAuto(QWidget* AOwner)
    : TKvSkinFormImpression(AOwner), FOptions(std::make_unique<TOptionsCibleICALZK>()) {
  setObjectName("FicheExportICALAuto");
  ChoisirRepertoire = [](std::string& ARepertoire) {
    return TKvDialogueFichiers::ChoisirRepertoire(
        ARepertoire, LireChaine(FicheImpZK_ExportAutomatiqueICAL_RS_ChoixRepertoire),
        LireChaine(FicheImpZK_ExportAutomatiqueICAL_RS_Valider), nullptr, false);
  };
  auto radio = [](QWidget* AParent, const char* ANom, int32_t AGroupe) {
    auto* r = new TKvSkinRadioButton(AParent);
    r->setObjectName(ANom);
    r->SetGroupeIndex(AGroupe);
    return r;
  };
  auto caseACocher = [](QWidget* AParent, const char* ANom) {
    auto* c = new TKvSkinCheckBox(AParent);
    c->setObjectName(ANom);
    return c;
  };
  auto etiquette = [](QWidget* AParent, const char* ANom) {
    auto* l = new QLabel(AParent);
    l->setObjectName(ANom);
    return l;
  };
  auto bouton = [this](const char* ANom) {
    auto* b = new TKvbsSkinButton(this);
    b->setObjectName(ANom);
    return b;
  };

  PanelICAL = new TKvSkinPanel(this);
  PanelICAL->setObjectName("PanelICAL");
  PanelGenre = new TKvSkinPanel(PanelICAL);
  PanelGenre->setObjectName("PanelGenre");
  PanelFormatICAL = new TKvSkinPanel(PanelICAL);
  PanelFormatICAL->setObjectName("PanelFormatICAL");
  LabelTitreFormatICAL = etiquette(PanelFormatICAL, "LabelTitreFormatICAL");
  RBAvecFuseauHoraire = radio(PanelFormatICAL, "RBAvecFuseauHoraire", 2);
  RBSansFuseauHoraire = radio(PanelFormatICAL, "RBSansFuseauHoraire", 2);

  PanelAuto = new TKvSkinPanel(this);
  PanelAuto->setObjectName("PanelAuto");
  CheckBoxActiver = caseACocher(PanelAuto, "CheckBoxActiver");
  RadioHeureFixe = radio(PanelAuto, "RadioHeureFixe", 1);
  PanelHeureExport = new TKvbsSkinPanelEdit(PanelAuto);
  PanelHeureExport->setObjectName("PanelHeureExport");
  PanelHeureExport->setFrameShape(QFrame::Box);
  LabelHeureExport = etiquette(PanelHeureExport, "LabelHeureExport");
  LabelHeureExport->setAlignment(Qt::AlignCenter);
  LabelHeureExport->setAttribute(Qt::WA_TransparentForMouseEvents);
  PanelHeureExport->installEventFilter(this);
  RadioIntervalleHeures = radio(PanelAuto, "RadioIntervalleHeures", 1);
  CBFrequence = new TKvbsSkinComboBox(PanelAuto);
  CBFrequence->setObjectName("CBFrequence");
  RadioFermeture = radio(PanelAuto, "RadioFermeture", 1);
  RadioSave = radio(PanelAuto, "RadioSave", 1);
  PanelPath = new TKvSkinPanel(this);
  PanelPath->setObjectName("PanelPath");
  LabelCheminPrincipal = etiquette(PanelPath, "LabelCheminPrincipal");
  EditCheminExport = new TKvbsSkinEdit(PanelPath);
  EditCheminExport->setObjectName("EditCheminExport");
  EditCheminExport->setReadOnly(true);
  ParcourirChemin = new TKvFlatBoutonImage(PanelPath);
  ParcourirChemin->setObjectName("ParcourirChemin");
  ParcourirChemin->SetTransparent(true);
  LabelNomFichier = etiquette(PanelPath, "LabelNomFichier");
  CBAvecUID = caseACocher(PanelPath, "CBAvecUID");
  CBAvecCleUnique = caseACocher(PanelPath, "CBAvecCleUnique");

  PageControl1 = new TKvbsSkinPageControl(this);
  PageControl1->setObjectName("PageControl1");
  Contenu = new TKvbsSkinTabSheet(PageControl1);
  Contenu->setObjectName("Contenu");
  PageControl1->addTab(Contenu, Q(FicheImpZK_ExportAutomatiqueICAL_RS_Contenu));
  ButtonTester = bouton("ButtonTester");
  ButtonImprimer = bouton("ButtonImprimer");
  ButtonFermer = bouton("ButtonFermer");

  for (TKvCustomCBRB* c : std::initializer_list<TKvCustomCBRB*>{CheckBoxActiver, RadioHeureFixe, RadioIntervalleHeures,
                                                                RadioFermeture, RadioSave, CBAvecUID, CBAvecCleUnique})
    c->OnClick = [this](QWidget*) { ParamsAutomatiqueClick(); };
  RBAvecFuseauHoraire->OnClick = [this](QWidget*) { RBFuseauHoraireClick(); };
  RBSansFuseauHoraire->OnClick = [this](QWidget*) { RBFuseauHoraireClick(); };
  ParcourirChemin->OnClick = [this](QWidget*) { ParcourirCheminClick(); };
  QObject::connect(ButtonTester, &QAbstractButton::clicked, this, [this] { ButtonTesterClick(); });
  QObject::connect(ButtonImprimer, &QAbstractButton::clicked, this, [this] { ButtonImprimerClick(); });
  QObject::connect(ButtonFermer, &QAbstractButton::clicked, this, [this] { ButtonFermerClick(); });
  FrameGenre = TKvCustomFrame::Creer<TFrameGenreDonnees>(PanelGenre);
  FrameOptions = TKvCustomFrame::Creer<TFrameImpOptionsICal>(Contenu);
  resize(kLargeur, kHauteur);
}

TFicheExportICALAuto::~TFicheExportICALAuto() {
  // The kind frame must not save while the window's base destroys it.
  FrameGenre->CBTypeDonnees->OnChange = nullptr;
  PanelHeureExport->removeEventFilter(this);
}

int32_t TFicheExportICALAuto::ShowModal() {
  FModalResult = 0;
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose, false);
  show();
  AttendreFermeture(this, FModalResult);
  if (isVisible()) close();
  return FModalResult == mrOk ? mrOk : mrCancel;
}

void TFicheExportICALAuto::showEvent(QShowEvent* AEvent) {
  TKvSkinFormImpression::showEvent(AEvent);
  if (!FAffiche) {
    FAffiche = true;
    FormShow();
  }
}

void TFicheExportICALAuto::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormImpression::resizeEvent(AEvent);
  if (ButtonFermer != nullptr) Disposer();
}

void TFicheExportICALAuto::Disposer() {
  const QRect c = contentsRect();
  const int w = c.width();
  PanelICAL->setGeometry(c.left(), c.top(), w, 64);
  PanelGenre->setGeometry(0, 0, w, 32);
  FrameGenre->setGeometry(0, 0, w, 32);
  PanelFormatICAL->setGeometry(0, 32, w, 32);
  LabelTitreFormatICAL->setGeometry(8, 8, 0, 17);
  RBAvecFuseauHoraire->setGeometry(8, 8, 360, 18);
  RBSansFuseauHoraire->setGeometry(380, 8, 300, 18);

  PanelAuto->setGeometry(c.left(), c.top() + 64, w, 128);
  CheckBoxActiver->setGeometry(8, 6, 280, 18);
  int y = 32;
  for (TKvSkinRadioButton* r : {RadioHeureFixe, RadioIntervalleHeures, RadioFermeture, RadioSave}) {
    r->move(24, y);
    r->SetAutoSize(true);
    y += 24;
  }
  const int droite = std::max(RadioHeureFixe->x() + RadioHeureFixe->width(),
                              RadioIntervalleHeures->x() + RadioIntervalleHeures->width()) +
                     5;
  PanelHeureExport->setGeometry(droite, RadioHeureFixe->y(), 60, 18);
  LabelHeureExport->setGeometry(PanelHeureExport->contentsRect());
  CBFrequence->setGeometry(droite, RadioIntervalleHeures->y(), 100, 17);
  // The path panel inside the schedule panel, on its right.
  if (PanelPath->parentWidget() != PanelAuto) PanelPath->setParent(PanelAuto);
  PanelPath->setGeometry(w - 420, 0, 420, 128);
  PanelPath->show();
  LabelCheminPrincipal->setGeometry(8, 6, 300, 17);
  EditCheminExport->setGeometry(8, 26, 370, 17);
  ParcourirChemin->setGeometry(382, 24, 22, 20);
  LabelNomFichier->setGeometry(8, 54, 200, 17);
  CBAvecUID->setGeometry(24, 76, 360, 18);
  CBAvecCleUnique->setGeometry(24, 100, 380, 18);

  const int bas = c.top() + c.height() - 40;
  PageControl1->setGeometry(c.left() + 4, c.top() + 196, w - 8, bas - (c.top() + 196) - 4);
  ButtonTester->move(c.left() + 8, bas + (40 - ButtonTester->height()) / 2);
  ButtonFermer->move(c.left() + w - 8 - ButtonFermer->width(), bas + (40 - ButtonFermer->height()) / 2);
  ButtonImprimer->move(ButtonFermer->x() - 8 - ButtonImprimer->width(), ButtonFermer->y());
}

void TFicheExportICALAuto::FormShow() {
  SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Titre));
  if (FCle.empty()) FCle = ClePropriete().empty() ? CleReglagesExportICALAuto(FGenre) : ClePropriete();
  FParametres = ParametresExportICALEnCours(FGenre);
  if (FichierReglages.empty()) FichierReglages = FichierReglagesExportICALEnCours();
  FReglages.SetFichier(FichierReglages);
  resize(kLargeur, kHauteur);

  CheckBoxActiver->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Activer));
  LabelCheminPrincipal->setText(Q(FicheImpZK_ExportAutomatiqueICAL_RS_CheminPrincipal));
  LabelNomFichier->setText(Q(FicheImpZK_ExportAutomatiqueICAL_RS_NomFichier) + " : ");
  CBAvecUID->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_AvecUID));
  CBAvecCleUnique->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_AvecCleUnique));
  RadioFermeture->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Fermeture));
  RadioSave->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Enregistrement));
  RadioHeureFixe->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_HeureFixe));
  RadioIntervalleHeures->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Intervalle));
  ButtonImprimer->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Valider));
  ButtonFermer->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Fermer));
  ButtonTester->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_Tester));
  PageControl1->setTabText(0, Q(FicheImpZK_ExportAutomatiqueICAL_RS_Contenu));
  RBAvecFuseauHoraire->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_AvecFuseau));
  RBSansFuseauHoraire->SetCaption(Q(FicheImpZK_ExportAutomatiqueICAL_RS_SansFuseau));
  const QImage* image = nullptr;
  if (TRef<IGestionSkin> gestion = GetGestionSkin()) image = gestion->GetImagePng("Btn3Points", 1);
  if (image != nullptr)
    ParcourirChemin->SetImage(image);
  else
    ParcourirChemin->ChargerImageBitmap("Btn3Points");

  // The data server's layout: the file names, the fixed hour and the interval; not the closing and saving runs.
  LabelNomFichier->show();
  CBAvecUID->show();
  CBAvecCleUnique->show();
  RadioFermeture->hide();
  RadioSave->hide();
  ButtonTester->show();
  CBFrequence->ViderSansEvenement();
  for (int32_t h = kIntervallePremiereLigne; h <= kIntervalleDerniereLigne; ++h)
    CBFrequence->AjouterSansEvenement(QString::number(h) + " " + Q(FicheImpZK_ExportAutomatiqueICAL_RS_Heures));
  Disposer();

  RemplirPlanification();
  ChargerOptions();
  FrameGenre->SetGenre(FGenre);
  FrameGenre->Initialiser(
      true, [this] { ChangerGenre(); }, [this](QWidget*) { SauverGenreCourant(); });
  FrameOptions->setGeometry(Contenu->rect());
  FrameOptions->Initialiser(FGenre, FOptions.get(), false);
  AppliquerOptions();
  // The first focus on a radio button would check it.
  ButtonFermer->setFocus();
}

// ---- The schedule controls ----

TEtatPlanificationICAL TFicheExportICALAuto::LireEtat() const {
  TEtatPlanificationICAL e;
  e.Actif = CheckBoxActiver->Checked();
  e.Repertoire = EditCheminExport->text().toStdString();
  e.Fermeture = RadioFermeture->Checked();
  e.Enregistrement = RadioSave->Checked();
  e.HeureFixe = RadioHeureFixe->Checked();
  e.Intervalle = RadioIntervalleHeures->Checked();
  e.LigneIntervalle = CBFrequence->currentIndex();
  e.AvecUID = CBAvecUID->Checked();
  e.AvecCleUnique = CBAvecCleUnique->Checked();
  return e;
}

void TFicheExportICALAuto::AppliquerEtat(const TEtatPlanificationICAL& AEtat) {
  CheckBoxActiver->SetCheckedSansEvenement(AEtat.Actif);
  EditCheminExport->setText(QString::fromStdString(AEtat.Repertoire));
  // Every schedule button set, the checked one last (a radio button unchecks the others of its group).
  for (auto [r, v] : {std::pair{RadioFermeture, AEtat.Fermeture}, std::pair{RadioSave, AEtat.Enregistrement},
                      std::pair{RadioHeureFixe, AEtat.HeureFixe}, std::pair{RadioIntervalleHeures, AEtat.Intervalle}})
    if (!v) r->SetCheckedSansEvenement(false);
  for (auto [r, v] : {std::pair{RadioFermeture, AEtat.Fermeture}, std::pair{RadioSave, AEtat.Enregistrement},
                      std::pair{RadioHeureFixe, AEtat.HeureFixe}, std::pair{RadioIntervalleHeures, AEtat.Intervalle}})
    if (v) r->SetCheckedSansEvenement(true);
  CBFrequence->SelectionnerSansEvenement(AEtat.LigneIntervalle);
  CBAvecUID->SetCheckedSansEvenement(AEtat.AvecUID);
  CBAvecCleUnique->SetCheckedSansEvenement(AEtat.AvecCleUnique);
  for (QWidget* f : std::initializer_list<QWidget*>{RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures})
    f->setEnabled(AEtat.FrequencesActives);
  CBAvecUID->setEnabled(AEtat.NomsActifs);
  CBAvecCleUnique->setEnabled(AEtat.NomsActifs);
  PanelHeureExport->setEnabled(AEtat.HeureActive);
  CBFrequence->setEnabled(AEtat.IntervalleActif);
}

void TFicheExportICALAuto::RemplirPlanification() {
  TEtatPlanificationICAL e = EtatDeParametres(FParametres);
  AppliquerEtat(e);
  LabelHeureExport->setText(QString::fromStdString(TexteHeure(FParametres.Heure.Valeur(), kSeparateurHeure)));
  FHeureSaisie = FParametres.Heure;
  AppliquerRegleActivation(e);
  CompleterApresRemplissage(e, FParametres);
  AppliquerEtat(e);
}

void TFicheExportICALAuto::ParamsAutomatiqueClick() {
  TEtatPlanificationICAL e = LireEtat();
  AppliquerRegleActivation(e);
  AppliquerEtat(e);
}

// ---- The options ----

void TFicheExportICALAuto::ChargerOptions() {
  FReglages.Charger();
  FReglages.LireOptions(FCle, *FOptions);
}

void TFicheExportICALAuto::AppliquerOptions() {
  RBAvecFuseauHoraire->SetCheckedSansEvenement(FOptions->GestionFuseauHoraire);
  RBSansFuseauHoraire->SetCheckedSansEvenement(!FOptions->GestionFuseauHoraire);
  FrameGenre->SetAvecLesParties(FOptions->FAvecTDOptions);
}

void TFicheExportICALAuto::SauverGenreCourant() {
  FOptions->FAvecTDOptions = (FGenre == GroupeImp || FGenre == ClasseImp) && FrameGenre->AvecLesParties();
  FReglages.SousArbre(FCle).Vider();
  CollecterParametres(LireEtat(), FHeureSaisie, FParametres);
  if (const std::optional<std::string> echec = EcrireParametresExportICAL(FournisseurService, FGenre, FParametres))
    Message(*echec);
  FReglages.EcrireOptions(FCle, *FOptions);
  try {
    FReglages.Enregistrer();
  } catch (const std::exception& e) {
    Message(e.what());
  }
}

void TFicheExportICALAuto::ChangerGenre() {
  FGenre = FrameGenre->Genre();
  FCle = CleReglagesExportICALAuto(FGenre);
  FParametres = ParametresExportICALEnCours(FGenre);
  // The new kind's options start from their defaults, not from the kind left.
  FOptions = std::make_unique<TOptionsCibleICALZK>();
  RemplirPlanification();
  ChargerOptions();
  AppliquerOptions();
  FrameOptions->Initialiser(FGenre, FOptions.get(), false);
}

// ---- Buttons and events ----

void TFicheExportICALAuto::ButtonImprimerClick() {
  SauverGenreCourant();
  FModalResult = mrOk;
  close();
}

void TFicheExportICALAuto::ButtonFermerClick() {
  FModalResult = mrCancel;
  close();
}

void TFicheExportICALAuto::ButtonTesterClick() {
  SauverGenreCourant();
  try {
    TesterExportICALAuto(FGenre, FReglages.Fichier());
  } catch (const std::exception& e) {
    // The export journals its own outcome; its exception is told here.
    Message(e.what());
  }
}

void TFicheExportICALAuto::ParcourirCheminClick() {
  std::string repertoire = EditCheminExport->text().toStdString();
  if (!ChoisirRepertoire || !ChoisirRepertoire(repertoire)) return;
  if (!repertoire.empty() && repertoire.back() != '/') repertoire += '/';
  if (!RepertoireExportICALAdmissible(repertoire)) {
    Message(Format(ReglagesExportICALAuto_RS_RepertoireRefuse, {repertoire}));
    return;
  }
  EditCheminExport->setText(QString::fromStdString(repertoire));
}

void TFicheExportICALAuto::PanelHeureExportClick() {
  if (!PanelHeureExport->isEnabled()) return;
  QString texte;
  double heure = FHeureSaisie.Valeur();
  TypeToucheDeValidation touche{};
  if (SaisirHeureDansFacade(PanelHeureExport, QChar(kSeparateurHeure), true, texte, heure, touche, nullptr, false)) {
    FHeureSaisie = TDateTime(heure);
    LabelHeureExport->setText(texte);
  }
}

void TFicheExportICALAuto::RBFuseauHoraireClick() { FOptions->GestionFuseauHoraire = RBAvecFuseauHoraire->Checked(); }

bool TFicheExportICALAuto::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == PanelHeureExport && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    PanelHeureExportClick();
    return true;
  }
  return TKvSkinFormImpression::eventFilter(AObjet, AEvent);
}

int32_t OuvrirFicheExportICALAuto() {
  constexpr const char* kCle = "ImpEnseignantAutoIcal";
  QWidget* fenetre = nullptr;
  if (TRef<IGestionSkin> gestion = GetGestionSkin())
    gestion->CreerForm([](QWidget* AOwner) -> QWidget* { return new TFicheExportICALAuto(AOwner); }, fenetre);
  else
    fenetre = new TFicheExportICALAuto();
  std::unique_ptr<QWidget> propre(fenetre);
  auto* fiche = dynamic_cast<TFicheExportICALAuto*>(fenetre);
  if (fiche == nullptr) return mrCancel;
  const TRef<IDefinitionImpression> definition = GetDefinitionImpression();
  fiche->InitialiserFormImpression({}, definition ? definition->GetProprietes(kCle) : nullptr, kCle, 0);
  return fiche->ShowModal();
}

}  // namespace korvo
