#include "ServeurGraphique/ImportUtilisateurs/Ecrans/FicheImportLDAP.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <optional>

#include "CommunProduits/ImportExport/ImportAvecRapport.h"
#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/NomsFichiersAuto.h"
#include "Librairies/ComposantsTransitoires/KvSelec.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvLabelVerrMaj.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/ControlesFichesImport.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/KvSelecStd.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportLDAP.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportSimulationLDAP.h"

namespace korvo {

namespace {

constexpr int kMarge = 8;
constexpr int kLigne = 22;
// The data-type and format panels side by side.
constexpr int kLargeurHaut = 715;
constexpr int kApercuMin = 100;
constexpr int kEcart = 5;

std::string Texte(const TKvbsSkinEdit* AEdit) { return AEdit->text().toStdString(); }

}  // namespace

TFicheImportLDAP::TFicheImportLDAP(QWidget* AOwner)
    : TFicheImportFormat(AOwner),
      FVueSimulation(std::make_unique<TViewImportSimulationLDAP>()),
      FSauvee(std::make_unique<TCorrespondanceImport>()),
      FFormat(std::make_unique<TImportExportSauvegardeFormat>()),
      FTitreDonnees(LibelleFiche(this, FicheImportLDAP_RS_TypeDonnees, true)),
      FCBChoixDonnees(new TKvbsSkinComboBox(this)),
      FTitreFormat(LibelleFiche(this, FicheImportLDAP_RS_FormatImport, true)),
      FLabelNomFormat(new QLabel(this)),
      FBtnLoadFormat(ControleFiche<TKvbsSkinButton>(this, FicheImportLDAP_RS_Ouvrir)),
      FBtnSaveFormat(ControleFiche<TKvbsSkinButton>(this, FicheImportLDAP_RS_Enregistrer)),
      FTitreConnexion(LibelleFiche(this, FicheImportLDAP_RS_TitreConnexion, true)),
      FLabelURL(LibelleFiche(this, FicheImportLDAP_RS_URL)),
      FEditURL(new TKvbsSkinEdit(this)),
      FLabelRacine(LibelleFiche(this, FicheImportLDAP_RS_Racine)),
      FEditRacine(new TKvbsSkinEdit(this)),
      FLabelLogin(LibelleFiche(this, FicheImportLDAP_RS_Login)),
      FEditLogin(new TKvbsSkinEdit(this)),
      FLabelPwd(LibelleFiche(this, FicheImportLDAP_RS_MotDePasse)),
      FEditPwd(new TKvbsSkinEdit(this)),
      FVerrMaj(new TKvLabelVerrMaj(this)),
      FCBMemoriserMdp(ControleFiche<TKvSkinCheckBox>(this, FicheImportLDAP_RS_MemoriserMdp)),
      FCBAnonyme(ControleFiche<TKvSkinCheckBox>(this, FicheImportLDAP_RS_Anonyme)),
      FBtnConnexion(ControleFiche<TKvbsSkinButton>(this, FicheImportLDAP_RS_SeConnecter)),
      FTitreDefinition(LibelleFiche(this, FicheImportLDAP_RS_Definition, true)),
      FPanelVisualisation(new QWidget(this)),
      FLabelObjet(LibelleFiche(FPanelVisualisation, FicheImportLDAP_RS_Objet)),
      FCBObjectClass(new TKvbsSkinComboBox(FPanelVisualisation)),
      FLabelFiltre(LibelleFiche(FPanelVisualisation, FicheImportLDAP_RS_Filtre)),
      FEditFiltre(new TKvbsSkinEdit(FPanelVisualisation)),
      FBtnApply(ControleFiche<TKvbsSkinButton>(FPanelVisualisation, FicheImportLDAP_RS_Appliquer)),
      FCBToutVisualiser(ControleFiche<TKvSkinCheckBox>(FPanelVisualisation, FicheImportLDAP_RS_ToutVisualiser)),
      FGrille(new TFrameImportSelectionChamps(this)),
      FCheckBoxFermerImport(ControleFiche<TKvSkinCheckBox>(this, FicheImportLDAP_RS_FermerApresImport)),
      FBtnImporter(ControleFiche<TKvbsSkinButton>(this, FicheImportLDAP_RS_Importer)),
      FBtnFermer(ControleFiche<TKvbsSkinButton>(this, FicheImportLDAP_RS_Fermer)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetResizeable(true);
  SetCaption(TexteQt(FicheImportLDAP_RS_Titre));
  FEditPwd->setEchoMode(QLineEdit::Password);
  FVerrMaj->Dimensionner();
  FEditURL->setPlaceholderText(QStringLiteral("LDAP://annuaire.ecole:389/"));
  FEditRacine->setPlaceholderText(QStringLiteral("dc=ecole,dc=fr"));
  FGrille->SetSurChangement([this] {
    ActiverImport();
    FModifie = true;
  });
  FBtnConnexion->OnClick = [this](QWidget*) { Connecter(); };
  FBtnApply->OnClick = [this](QWidget*) { AppliquerFiltre(); };
  FCBObjectClass->OnClick = [this](TKvbsSkinComboBox*) { ChoisirClasse(FCBObjectClass->currentIndex()); };
  FCBChoixDonnees->OnClick = [this](TKvbsSkinComboBox*) { SelectionnerTable(FCBChoixDonnees->currentIndex()); };
  FCBAnonyme->OnClick = [this](QWidget*) {
    SurAnonyme();
    FVueSimulation->ViewSourceLDAP()->FAnonyme = FCBAnonyme->Checked();
    FModifie = true;
  };
  FCBMemoriserMdp->OnClick = [this](QWidget*) {
    FVueSimulation->ViewSourceLDAP()->FMemoPwd = FCBMemoriserMdp->Checked();
    FModifie = true;
  };
  FCheckBoxFermerImport->OnClick = [this](QWidget*) {
    if (TOptionsFormatImportExport* o = FVueSimulation->OptionsFormat())
      o->FermerApresAction = FCheckBoxFermerImport->Checked();
    FModifie = true;
  };
  FCBToutVisualiser->OnClick = [this](QWidget*) {
    FModifie = true;
    ActualiserApercu();
  };
  FBtnLoadFormat->OnClick = [this](QWidget*) { OuvrirFormat(); };
  FBtnSaveFormat->OnClick = [this](QWidget*) { EnregistrerFormat(); };
  FBtnImporter->OnClick = [this](QWidget*) { Importer(); };
  FBtnFermer->OnClick = [this](QWidget*) { CliquerFermer(); };
  DesactiverApercu();
  // The data-type and format panels side by side plus 25 pixels; the buttons, the top panel, the preview's title
  // and 100 pixels of preview.
  setMinimumSize(2 * kMarge + kLargeurHaut + 25, 9 * (kLigne + 6) + kApercuMin + 40);
  resize(920, 680);
}

TFicheImportLDAP::~TFicheImportLDAP() {
  SauverPlacement(*this, "TFicheImportLDAP");
  LibererSource();
}

TImport* TFicheImportLDAP::ImportCourant() const {
  return FVueBase ? dynamic_cast<TImport*>(FVueBase->Table()) : nullptr;
}

std::string TFicheImportLDAP::NomFormatParDefaut() const { return FDossierBase + "Defaut_ImportLDAP."; }

std::string TFicheImportLDAP::CleSessionFormat() const { return "Format Import LDAP"; }

void TFicheImportLDAP::Ouvrir(const std::string& ADossierBase) {
  FDossierBase = ADossierBase;
  if (!FDossierBase.empty() && FDossierBase.back() != '/') FDossierBase += '/';
  FVueBase = CreerVueImport();
  RestaurerPlacement(*this, "TFicheImportLDAP");
  const int32_t initiale = PositionTableInitiale();
  if (FVueBase && initiale >= 0 && initiale < FVueBase->GetNombreTables()) {
    FVueBase->SetTableActive(initiale);
    FCBChoixDonnees->SelectionnerSansEvenement(initiale);
  }
  std::string fichier = LireValeurSession(CleSessionFormat());
  if (fichier.empty()) fichier = NomFormatParDefaut() + "xml";
  FFichierFormat = fichier;
  FLabelNomFormat->setText(QString::fromStdString(NomFormatImport(fichier)));
  if (FVueBase && FichierExiste(fichier))
    FFormat->LireLesParametresDImport(fichier, FVueBase.get(), FVueSimulation.get(), FSauvee.get(), true);
  AfficherReglagesLDAP();
  FModifie = false;
}

void TFicheImportLDAP::AfficherReglagesLDAP() {
  LibererSource();
  const TViewSourceImportLDAP* vue = FVueSimulation->ViewSourceLDAP();
  FCBToutVisualiser->SetCheckedSansEvenement(vue->NombreLignesASimuler() == -1);
  const TOptionsFormatImportExport* o = FVueSimulation->OptionsFormat();
  FCheckBoxFermerImport->SetCheckedSansEvenement(o && o->FermerApresAction);
  FEditURL->setText(QString::fromStdString(vue->FURLServeur));
  FEditRacine->setText(QString::fromStdString(vue->FRacine));
  FEditLogin->setText(QString::fromStdString(vue->FLogin.ValeurEnClair()));
  std::string mdp;
  try {
    mdp = vue->FPwd.ValeurEnClair();
  } catch (const std::exception& e) {
    IgnorerException(e, "mot de passe LDAP enregistré illisible : laissé vide");
  }
  FEditPwd->setText(QString::fromStdString(mdp));
  FCBAnonyme->SetCheckedSansEvenement(vue->FAnonyme);
  FCBMemoriserMdp->SetCheckedSansEvenement(vue->FMemoPwd);
  SurAnonyme();
  DesactiverApercu();
}

void TFicheImportLDAP::SurAnonyme() {
  const bool avecCompte = !FCBAnonyme->Checked();
  for (QWidget* w : std::initializer_list<QWidget*>{FLabelLogin, FEditLogin, FLabelPwd, FEditPwd, FCBMemoriserMdp})
    w->setEnabled(avecCompte);
}

void TFicheImportLDAP::DesactiverApercu() {
  FGrille->Vider();
  FPanelVisualisation->setEnabled(false);
  FBtnImporter->setEnabled(false);
}

void TFicheImportLDAP::LibererSource() {
  FGrille->Vider();
  if (FVueSimulation && FVueSimulation->ViewSource()) FVueSimulation->ViewSource()->SetSource(nullptr);
  FSource.reset();
}

std::string TFicheImportLDAP::URLNormalisee() {
  const std::string url = NormaliserURLLDAP(Texte(FEditURL));
  FEditURL->setText(QString::fromStdString(url));
  return url;
}

std::string TFicheImportLDAP::FiltreRecherche() const { return FiltreRechercheLDAP(FFiltre); }

void TFicheImportLDAP::AfficherErreur(const std::string& AMessage) {
  AfficherMessageSimple(true, AMessage, LireChaine(FicheImportLDAP_RS_Titre), GenreMessageInformation, BoutonFermer);
}

void TFicheImportLDAP::Connecter() {
  {
    TPatience patience(LireChaine(FicheImportLDAP_RS_AttenteConnexion));
    LibererSource();
    try {
      const std::string filtre = FiltreRecherche();
      auto source = std::make_unique<TSourceImportLDAP>(Texte(FEditLogin), filtre, Texte(FEditRacine), URLNormalisee(),
                                                        Texte(FEditPwd));
      source->SetConnexionAnonyme(FCBAnonyme->Checked());
      TypeListeString trouvees;
      source->ListerObjectClasses(trouvees);
      trouvees.SortInPlace([](const std::string& A, const std::string& B) {
        return QString::fromStdString(A).compare(QString::fromStdString(B), Qt::CaseInsensitive);
      });
      FClassesTrouvees = trouvees;
      FCBObjectClass->ViderSansEvenement();
      FCBObjectClass->AjouterSansEvenement(TexteQt(FicheImportLDAP_RS_SelectionMultiple));
      for (int32_t i = 0; i < FClassesTrouvees.Count(); ++i)
        FCBObjectClass->AjouterSansEvenement(QString::fromStdString(FClassesTrouvees.GetVal(i)));
      FSource = std::move(source);
      SelectionnerEntreeClasse();
      FSource->SetFiltre(filtre);
      FColonnesAReconstruire = true;
      FPanelVisualisation->setEnabled(true);
      FBtnImporter->setEnabled(FSource != nullptr);
      FVueSimulation->ViewSource()->SetSource(FSource.get());
    } catch (const std::exception& e) {
      LibererSource();
      DesactiverApercu();
      AfficherErreur(e.what());
      return;
    }
  }
  {
    TPatience patience(LireChaine(FicheImportLDAP_RS_AttenteLecture));
    AppliquerReglageSauve();
  }
  ActualiserApercu();
}

void TFicheImportLDAP::AppliquerReglageSauve() {
  if (!FSource) return;
  const TViewSourceImportLDAP* vue = FVueSimulation->ViewSourceLDAP();
  FClassesChoisies = vue->FObjet;
  SelectionnerEntreeClasse();
  FEditFiltre->setText(QString::fromStdString(vue->FFiltre));
  FFiltre = vue->FFiltre;
  try {
    FSource->SetFiltre(FiltreRecherche());
    FSource->InitialiserListeChamps(FClassesChoisies.Items());
    FSource->InitialiserCorrespondance(*FSauvee);
    if (FVueBase) FFormat->LireLaCorrespondance(FVueBase.get(), FVueSimulation.get(), FSauvee.get());
    FColonnesAReconstruire = false;
  } catch (const std::exception& e) {
    // A saved filter or a schema that no longer reads: the source stays connected, the columns to derive again.
    AfficherErreur(e.what());
  }
}

void TFicheImportLDAP::SelectionnerEntreeClasse() {
  const int32_t entrees = FCBObjectClass->count();
  if (entrees == 0) return;
  int32_t entree = entrees >= 2 ? 1 : 0;
  if (FClassesChoisies.Count() >= 2) {
    entree = 0;
  } else if (FClassesChoisies.Count() == 1) {
    const int32_t position = FClassesTrouvees.IndexOf(FClassesChoisies.GetVal(0));
    entree = position >= 0 ? position + 1 : 0;
  }
  FCBObjectClass->SelectionnerSansEvenement(entree);
}

void TFicheImportLDAP::ActiverImport() {
  FBtnImporter->setEnabled(FSource && FApercu && FSauvee->NbChampsAssocies() > 0);
}

void TFicheImportLDAP::ActualiserApercu() {
  if (!FSource) return;
  try {
    FSource->SetNombreLignes(FCBToutVisualiser->Checked() ? -1 : 10);
    FApercu = std::make_unique<TCorrespondanceImport>();
    if (FColonnesAReconstruire) {
      FSource->InitialiserListeChamps(FClassesChoisies.Items());
      FColonnesAReconstruire = false;
    }
    if (FSource->GetListeChamps().empty()) {
      FGrille->Vider();
      FBtnImporter->setEnabled(false);
      return;
    }
    FGrille->AfficherAvecSelection(FVueSimulation.get(), FVueBase ? FVueBase->ViewTable() : nullptr, FSauvee.get(),
                                   FApercu.get(), ImportCourant(), FSource.get());
    ActiverImport();
  } catch (const std::exception& e) {
    FGrille->Vider();
    FBtnImporter->setEnabled(false);
    AfficherErreur(e.what());
  }
}

void TFicheImportLDAP::ChoisirClasse(int32_t AEntree) {
  if (!FSource) return;
  FColonnesAReconstruire = true;
  TypeListeString choix = FClassesChoisies;
  const std::string texte = FCBObjectClass->itemText(AEntree).toStdString();
  if (AEntree > 0 && !texte.empty()) {
    choix.Clear();
    choix.Append(texte);
  } else if (AEntree == 0) {
    std::vector<int32_t> selection;
    for (int32_t i = 0; i < FClassesChoisies.Count(); ++i) {
      const int32_t p = FClassesTrouvees.IndexOf(FClassesChoisies.GetVal(i));
      if (p >= 0) selection.push_back(p);
    }
    if (ChoisirClassesMultiples(selection) && !selection.empty()) {
      std::sort(selection.begin(), selection.end());
      choix.Clear();
      for (int32_t p : selection)
        if (p >= 0 && p < FClassesTrouvees.Count()) choix.Append(FClassesTrouvees.GetVal(p));
    }
  }
  const bool change = !(choix == FClassesChoisies);
  FClassesChoisies = choix;
  SelectionnerEntreeClasse();
  if (!change) return;
  {
    TPatience patience(LireChaine(FicheImportLDAP_RS_AttenteLecture));
    AppliquerFiltreSansAttente();
  }
  FModifie = true;
}

void TFicheImportLDAP::AppliquerFiltre() {
  TPatience patience(LireChaine(FicheImportLDAP_RS_AttenteLecture));
  AppliquerFiltreSansAttente();
}

void TFicheImportLDAP::AppliquerFiltreSansAttente() {
  const std::string ancien = FFiltre;
  FFiltre = Texte(FEditFiltre);
  std::string filtre;
  try {
    filtre = FiltreRecherche();
  } catch (const std::exception& e) {
    // A fragment that is not one filter item is refused: the last good one stays.
    FFiltre = ancien;
    AfficherErreur(e.what());
    return;
  }
  if (FSource) FSource->SetFiltre(filtre);
  ActualiserApercu();
  FModifie = true;
}

void TFicheImportLDAP::SelectionnerTable(int32_t APosition) {
  if (!FVueBase || APosition < 0 || APosition >= FVueBase->GetNombreTables()) return;
  FVueBase->SetTableActive(APosition);
  FCBChoixDonnees->SelectionnerSansEvenement(APosition);
  if (FichierExiste(FFichierFormat))
    FFormat->LireLesParametresDImport(FFichierFormat, FVueBase.get(), FVueSimulation.get(), FSauvee.get(), true);
  {
    TPatience patience(LireChaine(FicheImportLDAP_RS_AttenteLecture));
    AppliquerReglageSauve();
  }
  FModifie = true;
  ActualiserApercu();
}

void TFicheImportLDAP::OuvrirFormat() {
  std::string fichier = FFichierFormat;
  if (!ChoisirFormatAOuvrir(fichier)) return;
  FLabelNomFormat->setText(QString::fromStdString(NomFormatImport(fichier)));
  LibererSource();
  if (FVueBase) FFormat->LireLesParametresDImport(fichier, FVueBase.get(), FVueSimulation.get(), FSauvee.get(), false);
  FFichierFormat = fichier;
  EcrireValeurSession(CleSessionFormat(), fichier);
  FModifie = false;
  AfficherReglagesLDAP();
}

void TFicheImportLDAP::EnregistrerFormat() {
  if (!FVueBase) return;
  std::string fichier = FFichierFormat;
  if (!ChoisirFichierFormat(fichier)) return;
  if (MemeNomFormat(NomFormatImport(fichier), FLabelNomFormat->text().toStdString()) && FichierExiste(fichier) &&
      AfficherMessageSimple(true, LireChaine(FicheImportLDAP_RS_QuestionRemplacer), {}, GenreMessageConfirmation,
                            BoutonOui | BoutonNon) != mrYes)
    return;
  TViewSourceImportLDAP* vue = FVueSimulation->ViewSourceLDAP();
  vue->FURLServeur = URLNormalisee();
  vue->FRacine = Texte(FEditRacine);
  vue->FLogin = TypeLoginChiffre::De(Texte(FEditLogin), 0);
  // Kept sealed; written only when it is to be remembered.
  if (FEditPwd->text().isEmpty())
    vue->FPwd.Vider();
  else
    vue->FPwd.AffecterScelle(Texte(FEditPwd));
  vue->FAnonyme = FCBAnonyme->Checked();
  vue->FMemoPwd = FCBMemoriserMdp->Checked();
  vue->FObjet = FClassesChoisies;
  vue->FFiltre = Texte(FEditFiltre);
  FFormat->EcrireLesParametresDImport(fichier, FVueBase.get(), FVueSimulation.get(),
                                      FApercu ? FApercu.get() : FSauvee.get());
  FFormat->LireLaCorrespondance(FVueBase.get(), FVueSimulation.get(), FSauvee.get());
  FLabelNomFormat->setText(QString::fromStdString(NomFormatImport(fichier)));
  FFichierFormat = fichier;
  EcrireValeurSession(CleSessionFormat(), fichier);
  FModifie = false;
}

bool TFicheImportLDAP::ExecuterImport() {
  TImport* import = ImportCourant();
  if (!import || !FSource || !FApercu) return false;
  import->LancerImport(*FSource, *FApercu, {});
  if (auto* rapport = dynamic_cast<TImportAvecRapport*>(import)) {
    std::string texte = rapport->RecupererRapportFinal();
    // The values the source left empty and a search cut at its bound.
    for (const std::string& avertissement : FSource->Avertissements()) texte += "\n" + avertissement;
    AfficherMessageSimple(true, texte, LireChaine(FicheImportLDAP_RS_RapportDImport), GenreMessageInformation,
                          BoutonFermer);
  }
  return true;
}

void TFicheImportLDAP::Importer() {
  const bool fermer = FCheckBoxFermerImport->Checked();
  if (fermer) {
    if (FModifie && DoitEnregistrerFormat()) EnregistrerFormat();
    FModifie = false;
  }
  bool resultat = true;
  if (PeutImporter() && FSource && FApercu) {
    std::optional<TPatience> patience;
    patience.emplace(LireChaine(FicheImportLDAP_RS_Importer));
    FSource->SetProgression(patience->Fenetre());
    FSource->SetNombreLignes(0);
    FApercu->SetAutoCorrection(false);
    std::string erreur;
    try {
      resultat = ExecuterImport();
    } catch (const EExceptionImportExport&) {
      // The engine's and the source's errors end the run without a message.
    } catch (const std::exception& e) {
      erreur = e.what();
    }
    patience.reset();
    FSource->SetProgression(nullptr);
    FSource->SetNombreLignes(FCBToutVisualiser->Checked() ? -1 : 10);
    if (!erreur.empty()) AfficherErreur(erreur);
  }
  ApresImport();
  TerminerImport(resultat);
  if (fermer) Fermer(mrOk);
}

void TFicheImportLDAP::hideEvent(QHideEvent* AEvent) {
  if (FResultat != mrCancel && FModifie && DoitEnregistrerFormat()) EnregistrerFormat();
  TFicheImportFormat::hideEvent(AEvent);
}

bool TFicheImportLDAP::ChoisirClassesMultiples(std::vector<int32_t>& ASelection) {
  const QPoint coin = FCBObjectClass->mapToGlobal(QPoint(FCBObjectClass->width(), FCBObjectClass->height()));
  TKvSelec dialogue(LireChaine(FicheImportLDAP_RS_TitreSelection), QRect(coin, QSize(1, 1)));
  TContenuSelecStrings* contenu = Creer<TContenuSelecStrings>(FClassesTrouvees).release();
  int32_t resultat = 0;
  TIntegerDynArray selection;
  const std::vector<int32_t> initiale = ASelection;
  dialogue.ExecuterSimple(contenu, FClassesTrouvees.Count(), TTableauOuvert<int32_t>(initiale), resultat, cSelecModale,
                          cSelecMultiple, selection);
  dialogue.Liste()->DetacherContenu();
  contenu->Liberer();
  if (resultat != kResultatSelecOk) return false;
  ASelection.assign(selection.begin(), selection.end());
  return true;
}

void TFicheImportLDAP::resizeEvent(QResizeEvent* AEvent) {
  TFicheImportFormat::resizeEvent(AEvent);
  Disposer();
}

void TFicheImportLDAP::Disposer() {
  const QRect zone = contentsRect();
  const int x0 = zone.left() + kMarge;
  const int droite = zone.right() - kMarge;
  int y = zone.top() + kMarge;
  FTitreDonnees->setGeometry(x0, y, 240, kLigne);
  FTitreFormat->setGeometry(x0 + 260, y, 125, kLigne);
  FLabelNomFormat->setGeometry(x0 + 385, y, 150, kLigne);
  FBtnLoadFormat->setGeometry(x0 + 540, y, 85, kLigne);
  FBtnSaveFormat->setGeometry(x0 + 630, y, 85, kLigne);
  y += kLigne + 2;
  FCBChoixDonnees->setGeometry(x0, y, 240, kLigne);
  y += kLigne + 8;
  FTitreConnexion->setGeometry(x0, y, 300, kLigne);
  y += kLigne;
  const int xEdit = x0 + 160;
  const int largeurEdit = std::max(200, (droite - xEdit) / 2 - 90);
  const int xDroite = xEdit + largeurEdit + 16;
  FLabelURL->setGeometry(x0 + 8, y, 150, kLigne);
  FEditURL->setGeometry(xEdit, y, largeurEdit, kLigne);
  FLabelRacine->setGeometry(xDroite, y, 110, kLigne);
  FEditRacine->setGeometry(xDroite + 112, y, std::max(120, droite - xDroite - 112), kLigne);
  y += kLigne + 4;
  FLabelLogin->setGeometry(x0 + 8, y, 150, kLigne);
  FEditLogin->setGeometry(xEdit, y, largeurEdit, kLigne);
  FLabelPwd->setGeometry(xDroite, y, 110, kLigne);
  FEditPwd->setGeometry(xDroite + 112, y, std::max(120, droite - xDroite - 112), kLigne);
  y += kLigne + 2;
  FVerrMaj->move(xDroite + 112, y);
  FCBMemoriserMdp->setGeometry(x0 + 8, y, 220, kLigne);
  FCBAnonyme->setGeometry(x0 + 236, y, 200, kLigne);
  y += kLigne + 2;
  FBtnConnexion->setGeometry(droite - 130, y, 130, kLigne + 2);
  y += kLigne + 8;
  FTitreDefinition->setGeometry(x0, y, 300, kLigne);
  y += kLigne;
  // Left to right, 5 pixels apart; the filter takes what the others leave.
  FPanelVisualisation->setGeometry(x0, y, droite - x0, kLigne);
  const int largeurFiltre = std::max(100, droite - x0 - (45 + 160 + 112 + 80 + 210 + 5 * kEcart));
  int xp = 0;
  const std::pair<QWidget*, int> panneau[] = {{FLabelObjet, 45},   {FCBObjectClass, 160},
                                              {FLabelFiltre, 112}, {FEditFiltre, largeurFiltre},
                                              {FBtnApply, 80},     {FCBToutVisualiser, 210}};
  for (const auto& [w, largeur] : panneau) {
    w->setGeometry(xp, 0, largeur, kLigne);
    xp += largeur + kEcart;
  }
  y += kLigne + 6;
  const int yBoutons = zone.bottom() - kMarge - 26;
  FGrille->setGeometry(x0, y, droite - x0, std::max(60, yBoutons - y - 8));
  FCheckBoxFermerImport->setGeometry(x0, yBoutons, 470, 26);
  FBtnFermer->setGeometry(droite - 90, yBoutons, 90, 26);
  FBtnImporter->setGeometry(droite - 186, yBoutons, 90, 26);
}

}  // namespace korvo
