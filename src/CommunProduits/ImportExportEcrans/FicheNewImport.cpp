#include "CommunProduits/ImportExportEcrans/FicheNewImport.h"

#include <QtWidgets/QLabel>
#include <filesystem>

#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExportEcrans/FicheExportationAutoTaviron.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/NomsFichiersAuto.h"
#include "CommunProduits/ImportExportEcrans/PanneauHoraireAuto.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "planning/entites/ServiceZK_ImportTexte.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/schema/ParametresZK_ImportTexte.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr int kMarge = 8;
constexpr int kLigne = 20;
constexpr char16_t kSeparateurs[] = {u'\t', u' ', u',', u';', 0};

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

template <class W>
W* Cree(QWidget* AParent, const QString& ATexte) {
  auto* w = new W(AParent);
  w->SetCaption(ATexte);
  return w;
}
template <class W>
W* Cree(QWidget* AParent, const TChaineRessource& ATexte) {
  return Cree<W>(AParent, Q(ATexte));
}

QLabel* Libelle(QWidget* AParent, const TChaineRessource& ATexte, bool AGras = false) {
  auto* l = new QLabel(Q(ATexte), AParent);
  if (AGras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

bool Possede(uint32_t AOptions, TypeOptionsImport AOption) { return (AOptions & BitOption(AOption)) != 0; }

}  // namespace

TFicheNewImport::TFicheNewImport(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FSimulation(std::make_unique<TViewImportSimulation>(TypeSourceImport::tsiTexteAvecSeparateur)),
      FFormat(std::make_unique<TImportExportSauvegardeFormat>()),
      FSauvee(std::make_unique<TCorrespondanceImport>()),
      FListeTables(new TKvbsSkinComboBox(this)),
      FLabelTables(Libelle(this, FicheNewImport_RS_TypeDonnees, true)),
      FLabelFormat(Libelle(this, FicheNewImport_RS_FormatImport, true)),
      FNomFormat(new QLabel(this)),
      FBtnOuvrir(Cree<TKvbsSkinButton>(this, FicheNewImport_RS_Ouvrir)),
      FBtnEnregistrer(Cree<TKvbsSkinButton>(this, FicheNewImport_RS_Enregistrer)),
      FLabelSeparateur(Libelle(this, FicheNewImport_RS_SeparateurChamps, true)),
      FSeparateurs{Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_Tabulation),
                   Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_Espace),
                   Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_Virgule),
                   Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_PointVirgule),
                   Cree<TKvSkinRadioButton>(this, Q(FicheNewImport_RS_Autre) + QStringLiteral(" :"))},
      FChampAutre(new TKvbsSkinEdit(this)),
      FLabelDefinitions(Libelle(this, FicheNewImport_RS_Definitions, true)),
      FCaseToutes(Cree<TKvSkinCheckBox>(this, FicheNewImport_RS_ToutesDonnees)),
      FLabelOptions(Libelle(this, FicheNewImport_RS_Options, true)),
      FCaseNePasImporter(Cree<TKvSkinCheckBox>(this, FicheNewImport_RS_NePasImporter)),
      FListeLignes(new TKvbsSkinComboBox(this)),
      FLabelPremieresLignes(Libelle(this, FicheNewImport_RS_PremieresLignes)),
      FLabelSeparateurListe(Libelle(this, FicheNewImport_RS_SeparateurListe)),
      FChampSeparateurListe(new TKvbsSkinEdit(this)),
      FLabelMode(Libelle(this, FicheNewImport_RS_ModeImport)),
      FModes{Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_Ajouter),
             Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_MettreAJour),
             Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_Remplacer)},
      FLabelAffectation(Libelle(this, FicheNewImport_RS_Affectation)),
      FChoixAjouterAffectations(Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_AjouterAffectations)),
      FChoixRemplacerAffectations(Cree<TKvSkinRadioButton>(this, FicheNewImport_RS_RemplacerAffectations)),
      FHoraire(new TPanneauHoraireAuto(this)),
      FLabelFichier(Libelle(this, FicheNewImport_RS_Recuperer)),
      FChampFichier(new TKvbsSkinEdit(this)),
      FBtnParcourir(new TKvbsSkinButton(this)),
      FBtnImporter(Cree<TKvbsSkinButton>(this, FicheNewImport_RS_ImporterMaintenant)),
      FBtnValider(Cree<TKvbsSkinButton>(this, FicheNewImport_RS_Valider)),
      FBtnAnnuler(Cree<TKvbsSkinButton>(this, FicheNewImport_RS_Annuler)),
      FGrille(new TFrameImportSelectionChamps(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetResizeable(true);
  SetCaption(Q(FicheNewImport_RS_Titre));
  FSimulation->SetOptionsFormat(std::make_unique<TOptionsFormatImportZK>());
  for (TKvSkinRadioButton* r : FSeparateurs) {
    r->SetGroupeIndex(1);
    r->OnClick = [this](QWidget*) { SurSeparateur(false); };
  }
  FChampAutre->setMaxLength(1);
  QObject::connect(FChampAutre, &QLineEdit::textEdited, FChampAutre, [this] {
    if (FSeparateurs[4]->Checked()) SurSeparateur(true);
  });
  for (int i = 1; i <= 5; ++i) FListeLignes->AjouterSansEvenement(QString::number(i));
  FCaseNePasImporter->OnClick = [this](QWidget*) {
    if (TViewSourceImportTxt* vue = FSimulation->ViewSourceTxt()) vue->SetAvecEntete(FCaseNePasImporter->Checked());
    FListeLignes->setEnabled(FCaseNePasImporter->Checked());
    FFormatModifie = true;
    AfficherMapping(true);
  };
  FListeLignes->OnClick = [this](TKvbsSkinComboBox*) {
    if (TViewSourceImportTxt* vue = FSimulation->ViewSourceTxt())
      vue->SetNePasImporterXPremieresLignes(FListeLignes->currentIndex() + 1);
    FFormatModifie = true;
    AfficherMapping(true);
  };
  FCaseToutes->OnClick = [this](QWidget*) {
    FSimulation->ViewSource()->SetNombreLignesASimuler(FCaseToutes->Checked() ? -1 : 10);
    FFormatModifie = true;
    AfficherMapping(true);
  };
  for (TKvSkinRadioButton* r : FModes) {
    r->SetGroupeIndex(2);
    r->OnClick = [this](QWidget*) { SurOptions(); };
  }
  for (TKvSkinRadioButton* r : {FChoixAjouterAffectations, FChoixRemplacerAffectations}) {
    r->SetGroupeIndex(3);
    r->OnClick = [this](QWidget*) { SurOptions(); };
  }
  FChampSeparateurListe->setMaxLength(1);
  QObject::connect(FChampSeparateurListe, &QLineEdit::textEdited, FChampSeparateurListe, [this] { SurOptions(); });
  FHoraire->SetLibelleActiver(Q(FicheNewImport_RS_Activer));
  FHoraire->SurRegle = [this] { FParametresModifies = true; };
  FHoraire->SurChangement = [this] { FParametresModifies = true; };
  FChampFichier->setReadOnly(true);
  FBtnParcourir->SetCaption(QStringLiteral("..."));
  FBtnParcourir->OnClick = [this](QWidget*) { ChoisirFichier(); };
  FGrille->SetSurChangement([this] { FFormatModifie = true; });
  FListeTables->OnClick = [this](TKvbsSkinComboBox*) { SelectionnerTable(FListeTables->currentIndex()); };
  FBtnOuvrir->OnClick = [this](QWidget*) { Ouvrir(); };
  FBtnEnregistrer->OnClick = [this](QWidget*) { Enregistrer(); };
  FBtnImporter->OnClick = [this](QWidget*) { ImporterMaintenant(); };
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  FBtnAnnuler->OnClick = [this](QWidget*) { Annuler(); };
  resize(900, 680);
  setMinimumSize(760, 540);
}

TFicheNewImport::~TFicheNewImport() {
  // The grid holds a source over the open file: it goes first.
  FGrille->Vider();
}

TOptionsFormatImportZK* TFicheNewImport::OptionsFormat() const {
  return dynamic_cast<TOptionsFormatImportZK*>(FSimulation->OptionsFormat());
}

void TFicheNewImport::Initialiser(const TParametresImportTexte* AParametres, TRef<IServiceImportTexte> AService,
                                  TSourcesImportAuto ASources, std::string ADossierBase) {
  FParametresBloc = AParametres;
  FService = std::move(AService);
  FSources = ASources;
  FDossierBase = std::move(ADossierBase);
  TRef<IFabriqueViewImportAutomatique> fabrique = GetFabriqueViewImportAutomatique();
  FVue = fabrique ? fabrique->CreerViewImportAutomatique() : nullptr;
  if (!FVue) return;
  FListeTables->ViderSansEvenement();
  for (int32_t i = 0; i < FVue->GetNombreTables(); ++i)
    FListeTables->AjouterSansEvenement(QString::fromStdString(FVue->GetLibelleTableParPosition(i)));
  int32_t position = FVue->GetPositionParNomRefTable("Enseignants");
  if (position < 0) position = 0;
  FListeTables->SelectionnerSansEvenement(position);
  FVue->SetTableActive(position);
  FFormat->LireLaCorrespondance(FVue.get(), FSimulation.get(), FSauvee.get());
  ChargerType();
  if (FichierExiste(FFichierFormat))
    FFormat->LireLesParametresDImport(FFichierFormat, FVue.get(), FSimulation.get(), FSauvee.get(), true);
  AfficherOptions();
  AfficherReglages();
  FFormatModifie = false;
  AfficherMapping(true);
  RestaurerPlacement(*this, "TFicheNewImport");
}

void TFicheNewImport::ChargerType() {
  FType = FVue->GetTypeImportAutoTableCourante();
  FParametres = FParametresBloc ? FParametresBloc->GetRec(FType) : TParametresImportAutoASCII{};
  if (auto* import = dynamic_cast<TImportZK*>(FVue->Table())) import->SetSurImportAutomatique(true);
  FParametresModifies = false;
  FFichierFormat =
      CheminFormatAuto(FParametres.NomFormat, CheminDuFichier(FParametres.Repertoire), NomFormatImportAutoParDefaut);
  FNomFormat->setText(QString::fromStdString(fs::path(FFichierFormat).stem().string()));
}

void TFicheNewImport::SelectionnerTable(int32_t APosition) {
  if (!FVue || APosition < 0 || APosition >= FVue->GetNombreTables()) return;
  if ((FFormatModifie || FParametresModifies) &&
      AfficherMessageSimple(true, LireChaine(FicheNewImport_RS_QuestionChangement), {}, GenreMessageConfirmation,
                            BoutonOui | BoutonNon) == mrYes)
    Enregistrer();
  FGrille->Vider();
  FListeTables->SelectionnerSansEvenement(APosition);
  FVue->SetTableActive(APosition);
  FFormat->LireLaCorrespondance(FVue.get(), FSimulation.get(), FSauvee.get());
  ChargerType();
  if (FichierExiste(FFichierFormat))
    FFormat->LireLesParametresDImport(FFichierFormat, FVue.get(), FSimulation.get(), FSauvee.get(), true);
  else if (FVue->ViewTable())
    FVue->ViewTable()->SetChoixTous(true);
  AfficherOptions();
  AfficherReglages();
  FFormatModifie = false;
  AfficherMapping(true);
}

void TFicheNewImport::AfficherReglages() {
  FAffichage = true;
  TViewSourceImportTxt* vue = FSimulation->ViewSourceTxt();
  const char16_t sep = vue->Separateur();
  int choix = 4;
  if (sep == u'\t') choix = 0;
  if (sep == u',') choix = 2;
  if (sep == u';') choix = 3;
  for (int i = 0; i < 5; ++i) FSeparateurs[static_cast<size_t>(i)]->SetCheckedSansEvenement(i == choix);
  FChampAutre->setText(choix == 4 && sep != 0 ? QString(QChar(sep)) : QString());
  TOptionsFormatImportZK* o = OptionsFormat();
  FChampSeparateurListe->setText(o && o->SeparateurListe ? QString(QChar(o->SeparateurListe)) : QString());
  FCaseNePasImporter->SetCheckedSansEvenement(vue->AvecEntete());
  const int32_t lignes = vue->NePasImporterXPremieresLignes();
  FListeLignes->SelectionnerSansEvenement(lignes >= 1 && lignes <= 5 ? lignes - 1 : 1);
  FListeLignes->setEnabled(vue->AvecEntete());
  FCaseToutes->SetCheckedSansEvenement(vue->NombreLignesASimuler() == -1);
  if (o) {
    for (size_t i = 0; i < FModes.size(); ++i)
      FModes[i]->SetCheckedSansEvenement(static_cast<size_t>(o->ModeCreationImport) == i);
    FChoixRemplacerAffectations->SetCheckedSansEvenement(o->DetruireAffectationEtudiant);
    FChoixAjouterAffectations->SetCheckedSansEvenement(!o->DetruireAffectationEtudiant);
  }
  FHoraire->show();
  FBtnImporter->show();
  FChampFichier->setText(QString::fromStdString(FParametres.Repertoire));
  FChampFichier->setToolTip(FChampFichier->text());
  if (!FParametres.Repertoire.empty() && !OuvrirFichierImport()) {
    AfficherMessageSimple(true, LireChaine(FicheNewImport_RS_FichierIntrouvable),
                          LireChaine(FicheNewImport_RS_TitreFichierIntrouvable), GenreMessageInformation, BoutonFermer);
    FBtnImporter->setEnabled(false);
    FParametres.Actif = false;
  } else {
    if (FParametres.Repertoire.empty()) FFichierImport.reset();
    FBtnImporter->setEnabled(!FParametres.Repertoire.empty());
  }
  FHoraire->Charger(FParametres.Actif, FParametres.Frequence, FParametres.Heure, FParametres.Intervalle);
  FAffichage = false;
}

void TFicheNewImport::AfficherOptions() {
  const uint32_t options = FVue ? FVue->GetOptionsActivesTableCourante() : 0;
  const bool mode = Possede(options, TypeOptionsImport::toiModeCreation);
  FLabelMode->setVisible(mode);
  for (QWidget* w : FModes) w->setVisible(mode);
  const bool liste = Possede(options, TypeOptionsImport::toiAvecListe);
  FLabelSeparateurListe->setVisible(liste);
  FChampSeparateurListe->setVisible(liste);
  const bool affectation = Possede(options, TypeOptionsImport::toiAffectationEtudiant);
  for (QWidget* w :
       std::initializer_list<QWidget*>{FLabelAffectation, FChoixAjouterAffectations, FChoixRemplacerAffectations})
    w->setVisible(affectation);
  Disposer();
}

bool TFicheNewImport::OuvrirFichierImport() {
  FGrille->Vider();
  FFichierImport.reset();
  if (FParametres.Repertoire.empty()) return false;
  try {
    FFichierImport = std::make_unique<TFileStream>(FParametres.Repertoire, TModeFichier::Lecture);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TFicheNewImport::AfficherMapping(bool AReload) {
  TImport* import = FVue ? FVue->ImportTableCourante() : nullptr;
  if (!FFichierImport || !import) {
    FGrille->Vider();
    return;
  }
  FFichierImport->Seek(0, TOrigineFlux::Debut);
  FSimulation->SetFichier(FFichierImport.get(), {});
  import->PreparerImport(*FSimulation->OptionsFormat());
  FGrille->Afficher(FSimulation.get(), FVue->ViewTable(), AReload, FSauvee.get(), import);
}

void TFicheNewImport::SurSeparateur(bool ADepuisChamp) {
  TViewSourceImportTxt* vue = FSimulation->ViewSourceTxt();
  for (size_t i = 0; i < FSeparateurs.size(); ++i)
    if (FSeparateurs[i]->Checked()) {
      if (i < 4) {
        vue->SetSeparateur(kSeparateurs[i]);
      } else {
        const QString texte = FChampAutre->text();
        if (!texte.isEmpty())
          vue->SetSeparateur(static_cast<char16_t>(texte.at(0).unicode()));
        else if (ADepuisChamp)
          vue->SetSeparateur(0);
      }
    }
  FFormatModifie = true;
  AfficherMapping(true);
}

void TFicheNewImport::SurOptions() {
  if (TOptionsFormatImportZK* o = OptionsFormat()) {
    for (size_t i = 0; i < FModes.size(); ++i)
      if (FModes[i]->Checked()) o->ModeCreationImport = static_cast<TypeModeCreationImport>(i);
    o->DetruireAffectationEtudiant = FChoixRemplacerAffectations->Checked();
    const QString liste = FChampSeparateurListe->text();
    o->SeparateurListe = liste.isEmpty() ? 0 : static_cast<char16_t>(liste.at(0).unicode());
  }
  FFormatModifie = true;
}

void TFicheNewImport::ChoisirFichier() {
  std::string fichier = FChampFichier->text().toStdString();
  const std::string dossier = fichier.empty() ? FDossierBase : CheminDuFichier(fichier);
  if (!DemanderFichierImport(fichier, dossier)) return;
  // A name without extension takes the source's; any chosen extension stays, the file is the one named.
  const std::string extension = FSimulation->GetExtensionSource();
  if (!extension.empty() && fs::path(fichier).extension().empty()) fichier += "." + extension;
  FChampFichier->setText(QString::fromStdString(fichier));
  FChampFichier->setToolTip(FChampFichier->text());
  if (fichier != FParametres.Repertoire) FParametresModifies = true;
  FParametres.Repertoire = fichier;
  const bool ouvert = OuvrirFichierImport();
  FBtnImporter->setEnabled(ouvert);
  AfficherMapping(true);
}

bool TFicheNewImport::Enregistrer() {
  if (FFormatModifie) {
    std::string fichier = FFichierFormat;
    if (ChoisirFichierFormat(fichier)) {
      const bool autreNom =
          QString::fromStdString(fs::path(fichier).stem().string()).compare(FNomFormat->text(), Qt::CaseInsensitive) !=
          0;
      if (!(autreNom && FichierExiste(fichier) &&
            AfficherMessageSimple(true, LireChaine(FicheNewImport_RS_QuestionRemplacer), {}, GenreMessageConfirmation,
                                  BoutonOui | BoutonNon) != mrYes)) {
        FFormat->EcrireLesParametresDImport(fichier, FVue.get(), FSimulation.get(), FGrille->GetCorrespondance());
        FFormat->LireLaCorrespondance(FVue.get(), FSimulation.get(), FSauvee.get());
        FNomFormat->setText(QString::fromStdString(fs::path(fichier).stem().string()));
        FFichierFormat = fichier;
        FParametres.NomFormat = fs::path(fichier).filename().string();
        FFormatModifie = false;
      }
    }
  }
  return FParametresModifies && EnregistrerParametresAuto();
}

bool TFicheNewImport::EnregistrerParametresAuto() {
  const std::string fichier = FChampFichier->text().toStdString();
  if (!FichierExiste(fichier)) {
    if (FHoraire->Actif() || FTest)
      AfficherMessageSimple(
          true, LireChaine(fichier.empty() ? FicheNewImport_RS_AucunFichier : FicheNewImport_RS_FichierIntrouvable),
          LireChaine(FicheExportationAutoTaviron_RS_ConfigurationIncomplete), GenreMessageInformation, BoutonFermer);
    return false;
  }
  TParametresImportAutoASCII p = FParametres;
  p.Repertoire = fichier;
  p.Actif = FHoraire->Actif();
  p.Frequence = FHoraire->Frequence();
  p.Heure = FHoraire->Heure();
  p.Intervalle = FHoraire->Intervalle();
  if (!FService) return false;
  try {
    FService->ModifierParametres(FType, p.NomFormat, p.Repertoire, p.Actif, p.Frequence, p.Heure, p.Intervalle);
  } catch (const std::exception&) {
    return false;
  }
  FParametres = p;
  return true;
}

void TFicheNewImport::Ouvrir() {
  std::string fichier = FFichierFormat;
  if (!ChoisirFormatAOuvrir(fichier)) return;
  FGrille->Vider();
  FFormat->LireLesParametresDImport(fichier, FVue.get(), FSimulation.get(), FSauvee.get(), false);
  FFichierFormat = fichier;
  FParametres.NomFormat = fs::path(fichier).filename().string();
  FNomFormat->setText(QString::fromStdString(fs::path(fichier).stem().string()));
  AfficherReglages();
  FFormatModifie = false;
  AfficherMapping(true);
}

bool TFicheNewImport::Valider() {
  if ((FFormatModifie || FParametresModifies) && !Enregistrer() && FHoraire->Actif()) return false;
  FResultat = mrOk;
  hide();
  return true;
}

void TFicheNewImport::Annuler() {
  FResultat = mrCancel;
  hide();
}

void TFicheNewImport::ImporterMaintenant() {
  FTest = true;
  struct TFinTest {
    bool& Test;
    ~TFinTest() { Test = false; }
  } fin{FTest};
  if ((FFormatModifie || FParametresModifies) && !Enregistrer()) return;
  if (!FParametresBloc) return;
  try {
    LancerImportAutomatique(*FParametresBloc, FSources, FType, FE_HeureFixe, true);
  } catch (const std::exception& e) {
    AfficherMessageSimple(true, e.what(), LireChaine(FicheNewImport_RS_Titre), GenreMessageInformation, BoutonFermer);
  }
}

bool TFicheNewImport::DemanderFichierImport(std::string& AFichier, const std::string& ADossier) {
  return TKvDialogueFichiers::ChoisirFichierPourSauvegarde(
      AFichier, FSimulation->GetFiltreSource(), FSimulation->GetExtensionSource(), ADossier,
      LireChaine(FicheNewImport_RS_Importer), LireChaine(FicheNewImport_RS_Importer), 0, this);
}

bool TFicheNewImport::ChoisirFichierFormat(std::string& AFichier) {
  const std::string filtre = LireChaine(FicheNewImport_RS_FiltreFormat) + " (*.xml)|*.xml";
  return TKvDialogueFichiers::ChoisirFichierPourSauvegarde(AFichier, filtre, "xml", CheminDuFichier(AFichier), {}, {},
                                                           ofOverwritePrompt, this);
}

bool TFicheNewImport::ChoisirFormatAOuvrir(std::string& AFichier) {
  const std::string filtre = LireChaine(FicheNewImport_RS_FiltreFormat) + " (*.xml)|*.xml";
  return TKvDialogueFichiers::ChoisirFichier(AFichier, filtre, "xml", CheminDuFichier(AFichier), {}, {},
                                             ofFileMustExist, this);
}

void TFicheNewImport::hideEvent(QHideEvent* AEvent) {
  SauverPlacement(*this, "TFicheNewImport");
  TKvSkinFormArrondie::hideEvent(AEvent);
}

void TFicheNewImport::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

void TFicheNewImport::Disposer() {
  const QRect zone = contentsRect();
  const int x0 = zone.left() + kMarge;
  int y = zone.top() + kMarge;
  FLabelTables->setGeometry(x0, y, 220, kLigne);
  FLabelFormat->setGeometry(x0 + 240, y, 120, kLigne);
  FNomFormat->setGeometry(x0 + 360, y, 200, kLigne);
  FBtnOuvrir->setGeometry(x0 + 570, y, 90, kLigne + 2);
  FBtnEnregistrer->setGeometry(x0 + 665, y, 90, kLigne + 2);
  y += kLigne + 4;
  FListeTables->setGeometry(x0, y, 220, kLigne + 2);
  y += kLigne + 10;
  FLabelSeparateur->setGeometry(x0, y, 200, kLigne);
  int xs = x0 + 170;
  const int largeurs[] = {88, 70, 70, 100, 62};
  for (size_t i = 0; i < FSeparateurs.size(); ++i) {
    FSeparateurs[i]->setGeometry(xs, y, largeurs[i], kLigne);
    xs += largeurs[i] + 2;
  }
  FChampAutre->setGeometry(xs, y, 24, kLigne);
  y += kLigne + 8;
  const int yOptions = y;
  FLabelOptions->setGeometry(x0, y, 200, kLigne);
  int y1 = y + kLigne;
  FCaseNePasImporter->setGeometry(x0 + 8, y1, 140, kLigne);
  FListeLignes->setGeometry(x0 + 150, y1, 44, kLigne);
  FLabelPremieresLignes->setGeometry(x0 + 198, y1, 120, kLigne);
  y1 += kLigne + 2;
  if (!FLabelSeparateurListe->isHidden()) {
    FLabelSeparateurListe->setGeometry(x0 + 8, y1, 230, kLigne);
    FChampSeparateurListe->setGeometry(x0 + 240, y1, 24, kLigne);
    y1 += kLigne + 2;
  }
  const int xd = x0 + 420;
  int y2 = y + kLigne;
  if (!FLabelMode->isHidden()) {
    FLabelMode->setGeometry(xd, y2, 400, kLigne);
    y2 += kLigne;
    for (QWidget* w : FModes) {
      w->setGeometry(xd + 8, y2, 400, kLigne);
      y2 += kLigne;
    }
  }
  QWidget* colonneAffectation = FLabelMode->isHidden() ? nullptr : FLabelMode;
  int& ya = colonneAffectation ? y1 : y2;
  const int xa = colonneAffectation ? x0 + 8 : xd;
  if (!FLabelAffectation->isHidden()) {
    FLabelAffectation->setGeometry(xa, ya, 400, kLigne);
    ya += kLigne;
    for (QWidget* w : std::initializer_list<QWidget*>{FChoixAjouterAffectations, FChoixRemplacerAffectations}) {
      w->setGeometry(xa + 8, ya, 400, kLigne);
      ya += kLigne;
    }
  }
  y = yOptions + std::max(y1, y2) - yOptions + 12;
  FHoraire->setGeometry(x0, y, 420, 2 * kLigne + 10);
  FLabelFichier->setGeometry(x0 + 440, y, 300, kLigne);
  const int droite = zone.right() - kMarge;
  FChampFichier->setGeometry(x0 + 440, y + kLigne + 4, droite - 32 - (x0 + 440), kLigne);
  FBtnParcourir->setGeometry(droite - 28, y + kLigne + 4, 28, kLigne);
  y += 2 * kLigne + 16;
  FLabelDefinitions->setGeometry(x0, y, 300, kLigne);
  FCaseToutes->setGeometry(x0 + 320, y, 250, kLigne);
  y += kLigne + 4;
  const int yBoutons = zone.bottom() - kMarge - 26;
  FGrille->setGeometry(x0, y, zone.width() - 2 * kMarge, std::max(60, yBoutons - y - 8));
  FBtnAnnuler->setGeometry(zone.right() - kMarge - 90, yBoutons, 90, 26);
  FBtnValider->setGeometry(zone.right() - kMarge - 186, yBoutons, 90, 26);
  FBtnImporter->setGeometry(x0, yBoutons, 150, 26);
}

}  // namespace korvo
