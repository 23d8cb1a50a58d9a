#include "ServeurGraphique/ImportUtilisateurs/Ecrans/EcrImportAsciiUtilisateur.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <filesystem>
#include <optional>

#include "CommunProduits/ImportExport/ImportAvecRapport.h"
#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/NomsFichiersAuto.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/Actualisable.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/ControlesFichesImport.h"
#include "ServeurGraphique/ImportUtilisateurs/SupImportBaseUtilisateurs.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr int kMarge = 8;
constexpr int kLigne = 22;
// The data-type and format panels side by side.
constexpr int kLargeurHaut = 715;
constexpr int kApercuMin = 160;

std::string SansDossier(const std::string& AFichier) { return fs::path(AFichier).filename().string(); }

}  // namespace

TFicheImportAsciiUtilisateurZK::TFicheImportAsciiUtilisateurZK(QWidget* AOwner, TBaseXiUTI* ABase)
    : TFicheImportFormat(AOwner),
      FBase(ABase),
      FTitreFichier(LibelleFiche(this, EcrImportAsciiUtilisateur_RS_ChoixFichier, true)),
      FLabelNomFichier(new QLabel(this)),
      FBtnChangerSource(ControleFiche<TKvbsSkinButton>(this, EcrImportAsciiUtilisateur_RS_Parcourir)),
      FTitreDonnees(LibelleFiche(this, EcrImportAsciiUtilisateur_RS_TypeDonnees, true)),
      FCBChoixDonnees(new TKvbsSkinComboBox(this)),
      FTitreFormat(LibelleFiche(this, EcrImportAsciiUtilisateur_RS_FormatImport, true)),
      FLabelNomFormat(new QLabel(this)),
      FBtnLoadFormat(ControleFiche<TKvbsSkinButton>(this, EcrImportAsciiUtilisateur_RS_Ouvrir)),
      FBtnSaveFormat(ControleFiche<TKvbsSkinButton>(this, EcrImportAsciiUtilisateur_RS_Enregistrer)),
      FTitreSeparateur(LibelleFiche(this, EcrImportAsciiUtilisateur_RS_SeparateurChamps, true)),
      FSelTab(ControleFiche<TKvSkinRadioButton>(this, EcrImportAsciiUtilisateur_RS_Tabulation)),
      FSelPointVirgule(ControleFiche<TKvSkinRadioButton>(this, EcrImportAsciiUtilisateur_RS_PointVirgule)),
      FSelEspace(ControleFiche<TKvSkinRadioButton>(this, EcrImportAsciiUtilisateur_RS_Espace)),
      FSelVirgule(ControleFiche<TKvSkinRadioButton>(this, EcrImportAsciiUtilisateur_RS_Virgule)),
      FSelAutre(ControleFiche<TKvSkinRadioButton>(this, EcrImportAsciiUtilisateur_RS_Autre)),
      FEditAutre(new TKvbsSkinEdit(this)),
      FTitreOptions(new QLabel(this)),
      FCBChampsPremiereLigne(ControleFiche<TKvSkinCheckBox>(this, EcrImportAsciiUtilisateur_RS_NePasImporter)),
      FComboLignesIgnorees(new TKvbsSkinComboBox(this)),
      FLabelPremieresLignes(LibelleFiche(this, EcrImportAsciiUtilisateur_RS_PremieresLignes, false)),
      FTitreDefinitions(LibelleFiche(this, EcrImportAsciiUtilisateur_RS_Definitions, true)),
      FCBToutVisualiser(ControleFiche<TKvSkinCheckBox>(this, EcrImportAsciiUtilisateur_RS_ToutVisualiser)),
      FGrille(new TFrameImportSelectionChamps(this)),
      FCheckBoxFermerImport(ControleFiche<TKvSkinCheckBox>(this, EcrImportAsciiUtilisateur_RS_FermerApresImport)),
      FBtnImporter(ControleFiche<TKvbsSkinButton>(this, EcrImportAsciiUtilisateur_RS_Importer)),
      FBtnFermer(ControleFiche<TKvbsSkinButton>(this, EcrImportAsciiUtilisateur_RS_Fermer)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetResizeable(true);
  SetCaption(TexteQt(EcrImportAsciiUtilisateur_RS_Titre));
  QFont gras = FTitreOptions->font();
  gras.setBold(true);
  FTitreOptions->setFont(gras);
  FTitreOptions->setText(QStringLiteral(" ") + TexteQt(EcrImportAsciiUtilisateur_RS_Options) + QStringLiteral(" "));

  // The views, the saved format and its mapping; table 0's mapping as the format has it.
  FVueBase = std::make_unique<TViewImportBaseUtilisateurs>(FBase);
  FVueBase->Construire();
  for (int32_t i = 0; i < FVueBase->GetNombreTables(); ++i)
    FCBChoixDonnees->AjouterSansEvenement(QString::fromStdString(FVueBase->GetLibelleTableParPosition(i)));
  FCBChoixDonnees->SelectionnerSansEvenement(0);
  FVueSimulation = std::make_unique<TViewImportSimulationUtilisateurs>();
  FFormat = std::make_unique<TImportExportSauvegardeFormat>();
  FSauvee = std::make_unique<TCorrespondanceImport>();
  FVueBase->SetTableActive(0);
  FFormat->LireLaCorrespondance(FVueBase.get(), FVueSimulation.get(), FSauvee.get());

  const std::pair<TKvSkinRadioButton*, int32_t> separateurs[] = {
      {FSelTab, 9}, {FSelPointVirgule, 59}, {FSelEspace, 32}, {FSelVirgule, 44}, {FSelAutre, 0}};
  for (const auto& [bouton, tag] : separateurs) {
    bouton->SetGroupeIndex(1);
    bouton->setProperty("Tag", tag);
    bouton->OnClick = [this, b = bouton](QWidget*) { SurSeparateur(b); };
  }
  FEditAutre->setMaxLength(1);
  QObject::connect(FEditAutre, &QLineEdit::textChanged, FEditAutre, [this](const QString& ATexte) {
    if (FAffichage || !FSelAutre->Checked()) return;
    FVueSimulation->ViewSourceTxt()->SetSeparateur(ATexte.isEmpty() ? 0
                                                                    : static_cast<char16_t>(ATexte.at(0).unicode()));
    FModifie = true;
    ActualiserApercu();
  });
  for (int i = 1; i <= 5; ++i) FComboLignesIgnorees->AjouterSansEvenement(QString::number(i));
  FComboLignesIgnorees->OnClick = [this](TKvbsSkinComboBox*) {
    FVueSimulation->ViewSourceTxt()->SetNePasImporterXPremieresLignes(FComboLignesIgnorees->currentIndex() + 1);
    FModifie = true;
    ActualiserApercu();
  };
  FCBChampsPremiereLigne->OnClick = [this](QWidget*) {
    FVueSimulation->ViewSourceTxt()->SetAvecEntete(FCBChampsPremiereLigne->Checked());
    FComboLignesIgnorees->setEnabled(FCBChampsPremiereLigne->Checked());
    FModifie = true;
    ActualiserApercu();
  };
  FCBToutVisualiser->OnClick = [this](QWidget*) {
    FVueSimulation->ViewSource()->SetNombreLignesASimuler(FCBToutVisualiser->Checked() ? -1 : 10);
    FModifie = true;
    ActualiserApercu();
  };
  FCheckBoxFermerImport->OnClick = [this](QWidget*) {
    if (TOptionsFormatImportExport* o = FVueSimulation->OptionsFormat())
      o->FermerApresAction = FCheckBoxFermerImport->Checked();
    FModifie = true;
  };
  FCBChoixDonnees->OnClick = [this](TKvbsSkinComboBox*) { SelectionnerTable(FCBChoixDonnees->currentIndex()); };
  FBtnChangerSource->OnClick = [this](QWidget*) {
    if (ChoisirSource()) ActualiserApercu();
  };
  FBtnLoadFormat->OnClick = [this](QWidget*) { OuvrirFormat(); };
  FBtnSaveFormat->OnClick = [this](QWidget*) { EnregistrerFormat(); };
  FBtnImporter->OnClick = [this](QWidget*) { Importer(); };
  FBtnFermer->OnClick = [this](QWidget*) { CliquerFermer(); };
  FGrille->SetSurChangement([this] { FModifie = true; });
  FLabelNomFichier->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Both panels of the top row side by side plus 25 pixels; the top and bottom rows, the title and 160 pixels of
  // preview.
  setMinimumSize(2 * kMarge + kLargeurHaut + 25, 9 * (kLigne + 6) + kApercuMin + 40);
  resize(900, 640);
}

TFicheImportAsciiUtilisateurZK::~TFicheImportAsciiUtilisateurZK() {
  // The grid holds a source over the open file: it goes first.
  FGrille->Vider();
  if (FVueSimulation && FVueSimulation->ViewSource()) FVueSimulation->ViewSource()->SetSource(nullptr);
}

TImport* TFicheImportAsciiUtilisateurZK::ImportCourant() const { return dynamic_cast<TImport*>(FVueBase->Table()); }

bool TFicheImportAsciiUtilisateurZK::Ouvrir(const std::string& ADossierBase, IActualisable* AEcouteur) {
  FDossierBase = ADossierBase;
  FEcouteur = AEcouteur;
  return ChoisirSource();
}

bool TFicheImportAsciiUtilisateurZK::ChoisirSource() {
  std::string fichier = FNomFichier;
  if (!DemanderFichierImport(fichier)) return false;
  if (!OuvrirFichier(fichier)) return false;
  if (fichier != FNomFichier) FModifie = true;
  FNomFichier = fichier;
  FLabelNomFichier->setText(QString::fromStdString(fichier));
  FLabelNomFichier->setToolTip(FLabelNomFichier->text());
  if (TViewImportExportTable* table = FVueBase->ViewTable()) table->SetNomFichier(fichier);
  return true;
}

bool TFicheImportAsciiUtilisateurZK::OuvrirFichier(const std::string& AFichier) {
  std::unique_ptr<TFileStream> flux;
  try {
    flux = std::make_unique<TFileStream>(AFichier, TModeFichier::Lecture);
  } catch (const std::exception& e) {
    AfficherMessageSimple(true, e.what(), LireChaine(EcrImportAsciiUtilisateur_RS_Titre), GenreMessageInformation,
                          BoutonFermer);
    return false;
  }
  // The grid's source reads the previous stream: it goes before the stream.
  FGrille->Vider();
  if (FVueSimulation->ViewSource()) FVueSimulation->ViewSource()->SetSource(nullptr);
  FVueSimulation->SetFichier(nullptr, {});
  FFichier = std::move(flux);
  return true;
}

void TFicheImportAsciiUtilisateurZK::Afficher() {
  FAffiche = true;
  std::string fichier = LireValeurSession(CleSessionFormatImportAscii);
  if (fichier.empty())
    fichier = CheminFormatAuto(NomFormatImportAsciiParDefaut, FDossierBase, NomFormatImportAsciiParDefaut);
  FFichierFormat = fichier;
  FLabelNomFormat->setText(QString::fromStdString(NomFormatImport(fichier)));
  if (FichierExiste(fichier))
    FFormat->LireLesParametresDImport(fichier, FVueBase.get(), FVueSimulation.get(), FSauvee.get(), true);
  AfficherReglages();
  RestaurerPlacement(*this, "TFicheImportAsciiUtilisateurZK");
  FModifie = false;
  ActualiserApercu();
}

void TFicheImportAsciiUtilisateurZK::AfficherReglages() {
  FAffichage = true;
  TViewSourceImportTxt* vue = FVueSimulation->ViewSourceTxt();
  const char16_t sep = vue->Separateur();
  const bool nomme = sep == u'\t' || sep == u';' || sep == u' ' || sep == u',';
  FSelTab->SetCheckedSansEvenement(sep == u'\t');
  FSelPointVirgule->SetCheckedSansEvenement(sep == u';');
  FSelEspace->SetCheckedSansEvenement(sep == u' ');
  FSelVirgule->SetCheckedSansEvenement(sep == u',');
  FSelAutre->SetCheckedSansEvenement(!nomme && sep != 0);
  if (!nomme && sep != 0) FEditAutre->setText(QString(QChar(sep)));
  FCBChampsPremiereLigne->SetCheckedSansEvenement(vue->AvecEntete());
  const int32_t lignes = vue->NePasImporterXPremieresLignes();
  FComboLignesIgnorees->SelectionnerSansEvenement(lignes >= 1 && lignes <= 5 ? lignes - 1 : 1);
  FComboLignesIgnorees->setEnabled(vue->AvecEntete());
  FCBToutVisualiser->SetCheckedSansEvenement(vue->NombreLignesASimuler() == -1);
  const TOptionsFormatImportExport* o = FVueSimulation->OptionsFormat();
  FCheckBoxFermerImport->SetCheckedSansEvenement(o && o->FermerApresAction);
  FAffichage = false;
}

void TFicheImportAsciiUtilisateurZK::ActualiserApercu() {
  TImport* import = ImportCourant();
  if (!FFichier || !import) {
    FGrille->Vider();
    return;
  }
  FFichier->Seek(0, TOrigineFlux::Debut);
  FVueSimulation->SetFichier(FFichier.get(), SansDossier(FNomFichier));
  import->PreparerImport(*FVueSimulation->OptionsFormat());
  FGrille->Afficher(FVueSimulation.get(), FVueBase->ViewTable(), true, FSauvee.get(), import);
}

void TFicheImportAsciiUtilisateurZK::SurSeparateur(TKvSkinRadioButton* ABouton) {
  if (FAffichage) return;
  TViewSourceImportTxt* vue = FVueSimulation->ViewSourceTxt();
  if (ABouton != FSelAutre) {
    vue->SetSeparateur(static_cast<char16_t>(ABouton->property("Tag").toInt()));
  } else if (!FEditAutre->text().isEmpty()) {
    vue->SetSeparateur(static_cast<char16_t>(FEditAutre->text().at(0).unicode()));
  }
  FModifie = true;
  ActualiserApercu();
}

void TFicheImportAsciiUtilisateurZK::SelectionnerTable(int32_t APosition) {
  if (APosition < 0 || APosition >= FVueBase->GetNombreTables()) return;
  FGrille->Vider();
  FVueBase->SetTableActive(APosition);
  FCBChoixDonnees->SelectionnerSansEvenement(APosition);
  FFormat->LireLaCorrespondance(FVueBase.get(), FVueSimulation.get(), FSauvee.get());
  FModifie = true;
  ActualiserApercu();
}

void TFicheImportAsciiUtilisateurZK::OuvrirFormat() {
  std::string fichier = FFichierFormat;
  if (!ChoisirFormatAOuvrir(fichier)) return;
  FGrille->Vider();
  FLabelNomFormat->setText(QString::fromStdString(NomFormatImport(fichier)));
  FFormat->LireLesParametresDImport(fichier, FVueBase.get(), FVueSimulation.get(), FSauvee.get(), false);
  FFichierFormat = fichier;
  EcrireValeurSession(CleSessionFormatImportAscii, fichier);
  AfficherReglages();
  FModifie = false;
  ActualiserApercu();
}

void TFicheImportAsciiUtilisateurZK::EnregistrerFormat() {
  std::string fichier = FFichierFormat;
  if (!ChoisirFichierFormat(fichier)) return;
  if (MemeNomFormat(NomFormatImport(fichier), FLabelNomFormat->text().toStdString()) && FichierExiste(fichier) &&
      AfficherMessageSimple(true, LireChaine(EcrImportAsciiUtilisateur_RS_QuestionRemplacer), {},
                            GenreMessageConfirmation, BoutonOui | BoutonNon) != mrYes)
    return;
  FFormat->EcrireLesParametresDImport(fichier, FVueBase.get(), FVueSimulation.get(), FGrille->GetCorrespondance());
  FFormat->LireLaCorrespondance(FVueBase.get(), FVueSimulation.get(), FSauvee.get());
  FLabelNomFormat->setText(QString::fromStdString(NomFormatImport(fichier)));
  FFichierFormat = fichier;
  EcrireValeurSession(CleSessionFormatImportAscii, fichier);
  FModifie = false;
}

void TFicheImportAsciiUtilisateurZK::Importer() {
  TImport* import = ImportCourant();
  std::string erreur;
  bool echec = false;
  {
    std::optional<TPatience> patience;
    patience.emplace(LireChaine(EcrImportAsciiUtilisateur_RS_Importer));
    std::unique_ptr<TSourceImport> source;
    try {
      if (FFichier && import) {
        FFichier->Seek(0, TOrigineFlux::Debut);
        FVueSimulation->SetFichier(FFichier.get(), SansDossier(FNomFichier));
        import->PreparerImport(*FVueSimulation->OptionsFormat());
        source = FVueSimulation->InitSourceImport(false);
      }
      if (source) {
        TCorrespondanceImport correspondance;
        source->InitialiserCorrespondance(correspondance);
        // Each column of the file takes the field the grid gives it.
        if (TCorrespondanceImport* grille = FGrille->GetCorrespondance())
          for (int32_t i = 0; i < source->GetNbChampsSources(); ++i) {
            const std::string colonne = source->GetChampSource(i);
            if (TChampImport* champ = grille->GetAssocie(colonne)) correspondance.Associer(colonne, champ);
          }
        source->SetProgression(patience->Fenetre());
        import->LancerImport(*source, correspondance, {});
        if (auto* rapport = dynamic_cast<TImportAvecRapport*>(import))
          AfficherMessageSimple(true, rapport->RecupererRapportFinal(),
                                LireChaine(EcrImportAsciiUtilisateur_RS_RapportDImport), GenreMessageInformation,
                                BoutonFermer);
      }
    } catch (const std::exception& e) {
      erreur = e.what();
      echec = true;
    }
    patience.reset();
    if (FVueSimulation->ViewSource()) FVueSimulation->ViewSource()->SetSource(nullptr);
    source.reset();
  }
  if (FEcouteur) FEcouteur->Actualiser();
  if (FCheckBoxFermerImport->Checked())
    Fermer(mrOk);
  else
    ActualiserApercu();
  // What the application's handler would show of the run's failure, once the dialog is done with it.
  if (echec)
    AfficherMessageSimple(true, erreur, LireChaine(EcrImportAsciiUtilisateur_RS_Titre), GenreMessageInformation,
                          BoutonFermer);
}

void TFicheImportAsciiUtilisateurZK::showEvent(QShowEvent* AEvent) {
  TFicheImportFormat::showEvent(AEvent);
  FResultat = 0;
  if (!FAffiche) Afficher();
}

void TFicheImportAsciiUtilisateurZK::hideEvent(QHideEvent* AEvent) {
  if (FModifie && FResultat != mrCancel &&
      AfficherMessageSimple(true, LireChaine(EcrImportAsciiUtilisateur_RS_QuestionSauvegarde), {},
                            GenreMessageConfirmation, BoutonOui | BoutonNon) == mrYes)
    EnregistrerFormat();
  SauverPlacement(*this, "TFicheImportAsciiUtilisateurZK");
  TFicheImportFormat::hideEvent(AEvent);
}

bool TFicheImportAsciiUtilisateurZK::DemanderFichierImport(std::string& AFichier) {
  return TKvDialogueFichiers::ChoisirFichier(
      AFichier, FVueSimulation->GetFiltreSource(), FVueSimulation->GetExtensionSource(), CheminDuFichier(AFichier),
      LireChaine(EcrImportAsciiUtilisateur_RS_ChoisirFichier), {},
      ofOverwritePrompt | ofHideReadOnly | ofFileMustExist | ofEnableSizing, this);
}

void TFicheImportAsciiUtilisateurZK::resizeEvent(QResizeEvent* AEvent) {
  TFicheImportFormat::resizeEvent(AEvent);
  Disposer();
}

void TFicheImportAsciiUtilisateurZK::Disposer() {
  const QRect zone = contentsRect();
  const int x0 = zone.left() + kMarge;
  const int droite = zone.right() - kMarge;
  int y = zone.top() + kMarge;
  FTitreFichier->setGeometry(x0, y, 300, kLigne);
  y += kLigne;
  FLabelNomFichier->setGeometry(x0 + 8, y, droite - 110 - (x0 + 8), kLigne);
  FBtnChangerSource->setGeometry(droite - 100, y, 100, kLigne);
  y += kLigne + 8;
  FTitreDonnees->setGeometry(x0, y, 240, kLigne);
  FTitreFormat->setGeometry(x0 + 260, y, 125, kLigne);
  FLabelNomFormat->setGeometry(x0 + 385, y, 150, kLigne);
  FBtnLoadFormat->setGeometry(x0 + 540, y, 85, kLigne);
  FBtnSaveFormat->setGeometry(x0 + 630, y, 85, kLigne);
  y += kLigne + 2;
  FCBChoixDonnees->setGeometry(x0, y, 240, kLigne);
  y += kLigne + 8;
  FTitreSeparateur->setGeometry(x0, y, 170, kLigne);
  int xs = x0 + 175;
  const std::pair<QWidget*, int> separateurs[] = {
      {FSelTab, 95}, {FSelPointVirgule, 110}, {FSelEspace, 75}, {FSelVirgule, 75}, {FSelAutre, 70}};
  for (const auto& [w, largeur] : separateurs) {
    w->setGeometry(xs, y, largeur, kLigne);
    xs += largeur + 4;
  }
  FEditAutre->setGeometry(xs, y, 24, kLigne);
  y += kLigne + 8;
  FTitreOptions->setGeometry(x0, y, 80, kLigne);
  FCBChampsPremiereLigne->setGeometry(x0 + 80, y, 150, kLigne);
  FComboLignesIgnorees->setGeometry(x0 + 232, y, 44, kLigne);
  FLabelPremieresLignes->setGeometry(x0 + 280, y, 130, kLigne);
  y += kLigne + 8;
  FTitreDefinitions->setGeometry(x0, y, 300, kLigne);
  FCBToutVisualiser->setGeometry(x0 + 320, y, 250, kLigne);
  y += kLigne + 4;
  const int yBoutons = zone.bottom() - kMarge - 26;
  FGrille->setGeometry(x0, y, droite - x0, std::max(60, yBoutons - y - 8));
  FCheckBoxFermerImport->setGeometry(x0, yBoutons, 470, 26);
  FBtnFermer->setGeometry(droite - 90, yBoutons, 90, 26);
  FBtnImporter->setGeometry(droite - 186, yBoutons, 90, 26);
}

void AfficherImportAsciiUtilisateurs(IActualisable* AEcouteur, const std::string& ADossierBase) {
  auto fiche = std::make_unique<TFicheImportAsciiUtilisateurZK>();
  if (fiche->Ouvrir(ADossierBase, AEcouteur)) AfficherModalementEcranImportExport(*fiche);
}

}  // namespace korvo
