#include "CommunProduits/ImportExportEcrans/FicheImportSQL.h"

#include <QtWidgets/QLabel>
#include <filesystem>

#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "CommunProduits/ImportExport/ImportAvecRapport.h"
#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"
#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/AssistantConnexionODBC.h"
#include "CommunProduits/ImportExportEcrans/FicheEditerSQL.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/FrameParametresAutomatique.h"
#include "CommunProduits/ImportExportEcrans/NomsFichiersAuto.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Registre.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr int kMarge = 8;
constexpr int kLigne = 22;
constexpr const char* kFormatParDefaut = "Defaut_ImportSQL.xml";

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

QLabel* Libelle(QWidget* AParent, const TChaineRessource& ATexte, bool AGras = false) {
  auto* l = new QLabel(Q(ATexte), AParent);
  if (AGras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

template <class W>
W* Cree(QWidget* AParent, const TChaineRessource& ATexte) {
  auto* w = new W(AParent);
  w->SetCaption(Q(ATexte));
  return w;
}

// A password typed as the mask stands for the one the string had.
std::string AvecMotDePasseConnu(const std::string& ANouvelle, const std::string& AAncienne) {
  TChaineConnexionSQL::TAttributs attributs = TChaineConnexionSQL::Analyser(ANouvelle);
  bool remplace = false;
  for (auto& [cle, valeur] : attributs)
    if (TChaineConnexionSQL::EstCleMotDePasse(cle) && valeur == "***") {
      valeur = TChaineConnexionSQL::MotDePasse(AAncienne);
      remplace = true;
    }
  return remplace ? TChaineConnexionSQL::Composer(attributs) : ANouvelle;
}

bool MemeFichier(const std::string& A, const std::string& B) {
  return QString::fromStdString(A).compare(QString::fromStdString(B), Qt::CaseInsensitive) == 0;
}

}  // namespace

TFicheImportSQL::TFicheImportSQL(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FFormat(std::make_unique<TImportExportSauvegardeFormat>()),
      FSauvee(std::make_unique<TCorrespondanceImport>()),
      FLabelTables(Libelle(this, FicheImportSQL_RS_TypeDonnees, true)),
      FListeTables(new TKvbsSkinComboBox(this)),
      FLabelFormat(Libelle(this, FicheImportSQL_RS_FormatImport, true)),
      FNomFormat(new QLabel(this)),
      FBtnOuvrir(Cree<TKvbsSkinButton>(this, FicheImportSQL_RS_Ouvrir)),
      FBtnEnregistrer(Cree<TKvbsSkinButton>(this, FicheImportSQL_RS_Enregistrer)),
      FTitreConnexion(Libelle(this, FicheImportSQL_RS_TitreConnexion, true)),
      FLabelConnexion(Libelle(this, FicheImportSQL_RS_ChaineConnexion)),
      FChampConnexion(new TKvbsSkinEdit(this)),
      FBtnAssistant(Cree<TKvbsSkinButton>(this, FicheImportSQL_RS_BtnAssistant)),
      FLabelRequete(Libelle(this, FicheImportSQL_RS_RequeteSQL)),
      FChampRequete(new TKvSkinMemo(this)),
      FBtnExecuter(Cree<TKvbsSkinButton>(this, FicheImportSQL_RS_BtnConnexion)),
      FBtnEditer(Cree<TKvbsSkinButton>(this, FicheImportSQL_RS_BtnEditerSQL)),
      FLabelDefinition(Libelle(this, FicheImportSQL_RS_Definition, true)),
      FCaseToutes(Cree<TKvSkinCheckBox>(this, FicheImportSQL_RS_ToutesDonnees)),
      FCaseMasquer(Cree<TKvSkinCheckBox>(this, FicheImportSQL_RS_MasquerLesChampsIgnores)),
      FLabelOptions(Libelle(this, FicheImportSQL_RS_Options, true)),
      FLabelSeparateurListe(Libelle(this, FicheImportSQL_RS_SeparateurListe)),
      FChampSeparateurListe(new TKvbsSkinEdit(this)),
      FCaseFermerApres(Cree<TKvSkinCheckBox>(this, FicheImportSQL_RS_FermerApresImport)),
      FBtnImporter(new TKvbsSkinButton(this)),
      FBtnFermer(new TKvbsSkinButton(this)),
      FGrille(new TFrameImportSelectionChamps(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetResizeable(true);
  SetCaption(Q(FicheImportSQL_RS_Titre));
  FChampConnexion->setPlaceholderText(Q(FicheImportSQL_RS_ExempleConnexion));
  FChampRequete->setPlaceholderText(QStringLiteral("SELECT * FROM"));
  QObject::connect(FChampConnexion, &QLineEdit::textEdited, FChampConnexion, [this](const QString& ATexte) {
    FChaineConnexion = AvecMotDePasseConnu(ATexte.toStdString(), FChaineConnexion);
    FModifie = true;
  });
  QObject::connect(FChampRequete, &QPlainTextEdit::textChanged, FChampRequete, [this] {
    if (!FAffichage) FModifie = true;
  });
  FBtnAssistant->OnClick = [this](QWidget*) { Assistant(); };
  FBtnEditer->OnClick = [this](QWidget*) { EditerRequete(); };
  FBtnExecuter->OnClick = [this](QWidget*) { ExecuterRequete(); };
  FBtnOuvrir->OnClick = [this](QWidget*) { OuvrirFormat(); };
  FBtnEnregistrer->OnClick = [this](QWidget*) { EnregistrerFormat(); };
  auto surVue = [this](QWidget*) {
    FModifie = true;
    FVueSimulation->ViewSource()->SetNombreLignesASimuler(FCaseToutes->Checked() ? -1 : 10);
    FVueSimulation->ViewSource()->SetMasquerChampsIgnores(FCaseMasquer->Checked());
    if (FSource) {
      FSource->SetNombreLignes(FCaseToutes->Checked() ? -1 : 10);
      FGrille->AfficherAvecSelection(FVueSimulation.get(), FVueBase->ViewTable(), FSauvee.get(), FCorrespondance.get(),
                                     dynamic_cast<TImport*>(FVueBase->Table()), FSource.get());
    }
  };
  FCaseToutes->OnClick = surVue;
  FCaseMasquer->OnClick = surVue;
  FChampSeparateurListe->setMaxLength(1);
  QObject::connect(FChampSeparateurListe, &QLineEdit::textEdited, FChampSeparateurListe, [this](const QString& AT) {
    if (TOptionsFormatImportExport* o = FVueSimulation->OptionsFormat())
      o->SeparateurListe = AT.isEmpty() ? 0 : static_cast<char16_t>(AT.at(0).unicode());
    FModifie = true;
  });
  FCaseFermerApres->OnClick = [this](QWidget*) {
    if (TOptionsFormatImportExport* o = FVueSimulation->OptionsFormat())
      o->FermerApresAction = FCaseFermerApres->Checked();
    FModifie = true;
  };
  FListeTables->OnClick = [this](TKvbsSkinComboBox*) { SelectionnerTable(FListeTables->currentIndex()); };
  FBtnImporter->OnClick = [this](QWidget*) { CliquerImporter(); };
  FBtnFermer->OnClick = [this](QWidget*) { CliquerFermer(); };
  FGrille->SetSurChangement([this] { FModifie = true; });
  resize(900, 640);
  setMinimumSize(720, 480);
}

TFicheImportSQL::~TFicheImportSQL() {
  SauverPlacement(*this, "TFicheImportSQL");
  LibererSource();
}

void TFicheImportSQL::Ouvrir(const std::string& ADossierBase) {
  FVueBase = CreerVueBase();
  FVueSimulation = std::make_unique<TViewImportSimulationSQL>();
  FVueSimulation->SetOptionsFormat(CreerOptionsFormat());
  if (EnModeAutomatique()) {
    FFrameAuto = new TFrameParametresAuto(this);
    FFrameAuto->Initialiser(
        FrequencesSurEvenement(), true, [this](QWidget*) { ValiderParametresAuto(); },
        [this] { FParametresAutoModifies = true; });
    FFrameAuto->SetLibelleActiver(LireChaine(FicheImportSQL_RS_ActiverImportAuto));
    FFrameAuto->SetLibelleTester(LireChaine(FicheImportSQL_RS_ImporterMaintenant));
    FFrameAuto->show();
    FBtnImporter->SetCaption(Q(FicheImportSQL_RS_Valider));
    // Nothing is imported here: no closing after an import.
    FCaseFermerApres->hide();
    FBtnFermer->SetCaption(Q(FicheImportSQL_RS_Annuler));
  } else {
    FBtnImporter->SetCaption(Q(FicheImportSQL_RS_Importer));
    FBtnFermer->SetCaption(Q(FicheImportSQL_RS_Fermer));
  }
  FListeTables->ViderSansEvenement();
  if (FVueBase)
    for (int32_t i = 0; i < FVueBase->GetNombreTables(); ++i)
      FListeTables->AjouterSansEvenement(QString::fromStdString(FVueBase->GetLibelleTableParPosition(i)));
  const int32_t initiale = GetTableInitiale();
  if (FVueBase && initiale >= 0) {
    FVueBase->SetTableActive(initiale);
    FListeTables->SelectionnerSansEvenement(initiale);
  }
  std::string fichier = LireValeurSession(CleSessionFormatImportSQL);
  if (fichier.empty()) fichier = CheminFormatAuto(kFormatParDefaut, ADossierBase, kFormatParDefaut);
  LireFormat(fichier, true);
  ChargerParametresAuto();
  AfficherOptions();
  DesactiverGrille();
  Disposer();
  ExecuterRequete();
  FModifie = false;
  RestaurerPlacement(*this, "TFicheImportSQL");
}

void TFicheImportSQL::LireFormat(const std::string& AFichier, bool AInitialisation) {
  FFichierFormat = AFichier;
  FNomFormat->setText(QString::fromStdString(fs::path(AFichier).stem().string()));
  if (FVueBase && FichierExiste(AFichier))
    FFormat->LireLesParametresDImport(AFichier, FVueBase.get(), FVueSimulation.get(), FSauvee.get(), AInitialisation);
}

void TFicheImportSQL::AfficherOptions() {
  FAffichage = true;
  TViewSourceImportSQL* vue = FVueSimulation->ViewSourceSQL();
  SetChaineConnexion(vue->ConnectionString());
  FChampRequete->setPlainText(QString::fromStdString(vue->RequeteSQL()));
  FCaseToutes->SetCheckedSansEvenement(vue->NombreLignesASimuler() == -1);
  FCaseMasquer->SetCheckedSansEvenement(vue->MasquerChampsIgnores());
  const TOptionsFormatImportExport* o = FVueSimulation->OptionsFormat();
  FChampSeparateurListe->setText(o && o->SeparateurListe ? QString(QChar(o->SeparateurListe)) : QString());
  FCaseFermerApres->SetCheckedSansEvenement(o && o->FermerApresAction);
  FAffichage = false;
}

void TFicheImportSQL::SetChaineConnexion(const std::string& AChaine) {
  FChaineConnexion = AChaine;
  FChampConnexion->setText(QString::fromStdString(TChaineConnexionSQL::Masquer(AChaine)));
}

void TFicheImportSQL::SetRequete(const std::string& ARequete) {
  FChampRequete->setPlainText(QString::fromStdString(ARequete));
}

std::string TFicheImportSQL::Requete() const { return FChampRequete->toPlainText().toStdString(); }

void TFicheImportSQL::DesactiverGrille() {
  for (QWidget* w : std::initializer_list<QWidget*>{FCaseToutes, FCaseMasquer, FBtnImporter}) w->setEnabled(false);
  if (EnModeAutomatique()) FBtnImporter->setEnabled(true);
}

void TFicheImportSQL::LibererSource() {
  FGrille->Vider();
  if (FVueSimulation && FVueSimulation->ViewSource()) FVueSimulation->ViewSource()->SetSource(nullptr);
  FSource.reset();
}

void TFicheImportSQL::ExecuterRequete() {
  if (!FVueBase) return;
  TPatience patience(LireChaine(FicheImportSQL_RS_BtnConnexion));
  LibererSource();
  const std::string requete = Requete();
  TViewSourceImportSQL* vue = FVueSimulation->ViewSourceSQL();
  if (!FChaineConnexion.empty() && !QString::fromStdString(requete).trimmed().isEmpty()) {
    vue->SetConnectionString(FChaineConnexion);
    vue->SetRequeteSQL(requete);
    try {
      auto source = std::make_unique<TSourceImportSQL>(TChaineConnexionSQL::Desceller(FChaineConnexion), requete,
                                                       FVueSimulation->OptionsFormat());
      source->InitialiserListeChamps();
      FSource = std::move(source);
      vue->SetSource(FSource.get());
      // The saved table's columns chosen in the source; the saved correspondence keeps the choices made since.
      FVueSimulation->LireOptionsTable(FFormat->Proprietes(), FVueBase->GetNomRefTableCourante());
      vue->SetRequeteSQL(requete);
      if (FSauvee->NbChampsAssocies() == 0) {
        vue->SetMasquerChampsIgnores(false);
        FCaseMasquer->SetCheckedSansEvenement(false);
      }
    } catch (const EErreurRechercheSQL& e) {
      LibererSource();
      DesactiverGrille();
      AfficherMessageSimple(true, e.what(), LireChaine(FicheImportSQL_RS_ConnexionDatabase), GenreMessageInformation,
                            BoutonFermer);
      return;
    }
  }
  if (!FSource) {
    DesactiverGrille();
    return;
  }
  FCaseToutes->setEnabled(true);
  FCaseMasquer->setEnabled(true);
  FBtnImporter->setEnabled(true);
  FSource->SetProgression(patience.Fenetre());
  FSource->SetNombreLignes(FCaseToutes->Checked() ? -1 : 10);
  FCorrespondance = std::make_unique<TCorrespondanceImport>();
  FGrille->AfficherAvecSelection(FVueSimulation.get(), FVueBase->ViewTable(), FSauvee.get(), FCorrespondance.get(),
                                 dynamic_cast<TImport*>(FVueBase->Table()), FSource.get());
  FSource->SetProgression(nullptr);
}

void TFicheImportSQL::SelectionnerTable(int32_t APosition) {
  if (!FVueBase || APosition < 0 || APosition >= FVueBase->GetNombreTables()) return;
  if (EnModeAutomatique()) EnregistrerParametresAuto();
  LibererSource();
  FVueBase->SetTableActive(APosition);
  FListeTables->SelectionnerSansEvenement(APosition);
  if (EnModeAutomatique()) ChargerParametresAuto();
  FFormat->LireLaCorrespondance(FVueBase.get(), FVueSimulation.get(), FSauvee.get());
  FModifie = true;
  AfficherOptions();
  ExecuterRequete();
}

void TFicheImportSQL::Assistant() {
  std::string chaine = FChaineConnexion;
  if (!DemanderChaineAssistant(chaine)) return;
  SetChaineConnexion(chaine);
  FModifie = true;
}

void TFicheImportSQL::EditerRequete() {
  std::string requete = Requete();
  if (DemanderRequeteEditee(requete)) SetRequete(requete);
}

void TFicheImportSQL::EnregistrerFormat() {
  if (FModifie) {
    std::string fichier = FFichierFormat;
    if (ChoisirFichierFormat(fichier)) {
      const bool autre = !MemeFichier(fichier, FFichierFormat) && FichierExiste(fichier);
      if (!autre || AfficherMessageSimple(true, LireChaine(FicheImportSQL_RS_QuestionRemplacer), {},
                                          GenreMessageConfirmation, BoutonOui | BoutonNon) == mrYes) {
        TViewSourceImportSQL* vue = FVueSimulation->ViewSourceSQL();
        vue->SetConnectionString(FChaineConnexion);
        vue->SetRequeteSQL(Requete());
        vue->SetSource(FSource.get());
        FFormat->EcrireLesParametresDImport(fichier, FVueBase.get(), FVueSimulation.get(), FCorrespondance.get());
        FFormat->LireLaCorrespondance(FVueBase.get(), FVueSimulation.get(), FSauvee.get());
        FFichierFormat = fichier;
        FNomFormat->setText(QString::fromStdString(fs::path(fichier).stem().string()));
        EcrireValeurSession(CleSessionFormatImportSQL, fichier);
        FModifie = false;
      }
    }
  }
  if (FParametresAutoModifies) EnregistrerParametresAuto();
}

void TFicheImportSQL::OuvrirFormat() {
  std::string fichier = FFichierFormat;
  if (!ChoisirFormatAOuvrir(fichier)) return;
  LibererSource();
  LireFormat(fichier, false);
  EcrireValeurSession(CleSessionFormatImportSQL, fichier);
  FModifie = false;
  AfficherOptions();
  ExecuterRequete();
}

void TFicheImportSQL::CliquerImporter() {
  if (EnModeAutomatique()) {
    if (FModifie)
      EnregistrerFormat();
    else if (FParametresAutoModifies)
      EnregistrerParametresAuto();
    Fermer(mrOk);
    return;
  }
  Importer();
}

void TFicheImportSQL::CliquerFermer() {
  FAnnule = EnModeAutomatique();
  Fermer(mrCancel);
}

void TFicheImportSQL::Importer() {
  const bool fermer = FCaseFermerApres->Checked();
  if (fermer) {
    if (FModifie && DemanderSauvegardeFormat()) EnregistrerFormat();
    FModifie = false;
  }
  bool resultat = false;
  if (PeutImporter() && FSource && FCorrespondance) {
    try {
      TPatience patience(LireChaine(FicheImportSQL_RS_Importer));
      FSource->SetNombreLignes(-1);
      FCorrespondance->SetAutoCorrection(true);
      resultat = LancerImportation();
    } catch (const EExceptionImportExport&) {
    } catch (const std::exception& e) {
      AfficherMessageSimple(true, e.what(), LireChaine(FicheImportSQL_RS_Titre), GenreMessageInformation, BoutonFermer);
    }
    FCorrespondance->SetAutoCorrection(false);
    FSource->SetNombreLignes(FCaseToutes->Checked() ? -1 : 10);
  }
  ActualiserApresImport();
  ApresImportation(resultat);
  if (fermer) Fermer(mrOk);
}

std::unique_ptr<TOptionsFormatImportExport> TFicheImportSQL::CreerOptionsFormat() {
  return std::make_unique<TOptionsFormatImportExport>();
}

bool TFicheImportSQL::LancerImportation() {
  auto* import = dynamic_cast<TImport*>(FVueBase->Table());
  if (!import) return false;
  import->LancerImport(*FSource, *FCorrespondance, {});
  if (auto* rapport = dynamic_cast<TImportAvecRapport*>(import))
    AfficherMessageSimple(true, rapport->RecupererRapportFinal(), LireChaine(FicheImportSQL_RS_RapportDImport),
                          GenreMessageInformation, BoutonFermer);
  return true;
}

bool TFicheImportSQL::ChargerParametresAuto() {
  FParametresAutoModifies = false;
  return EnModeAutomatique() && FFrameAuto;
}

bool TFicheImportSQL::EnregistrerParametresAuto() {
  FParametresAutoModifies = false;
  return EnModeAutomatique() && FFrameAuto;
}

void TFicheImportSQL::ValiderParametresAuto() {
  if (FParametresAutoModifies) EnregistrerParametresAuto();
}

void TFicheImportSQL::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  hide();
}

void TFicheImportSQL::hideEvent(QHideEvent* AEvent) {
  if (!FAnnule && (FModifie || FParametresAutoModifies) && FResultat != mrOk) {
    if (FModifie && DemanderSauvegardeFormat()) EnregistrerFormat();
    if (FParametresAutoModifies) EnregistrerParametresAuto();
  }
  TKvSkinFormArrondie::hideEvent(AEvent);
}

bool TFicheImportSQL::ChoisirFichierFormat(std::string& AFichier) {
  const std::string filtre = LireChaine(FicheImportSQL_RS_FiltreFormat) + " (*.xml)|*.xml";
  return TKvDialogueFichiers::ChoisirFichierPourSauvegarde(AFichier, filtre, "xml", CheminDuFichier(AFichier), {}, {},
                                                           ofOverwritePrompt, this);
}

bool TFicheImportSQL::ChoisirFormatAOuvrir(std::string& AFichier) {
  const std::string filtre = LireChaine(FicheImportSQL_RS_FiltreFormat) + " (*.xml)|*.xml";
  return TKvDialogueFichiers::ChoisirFichier(AFichier, filtre, "xml", CheminDuFichier(AFichier), {}, {},
                                             ofFileMustExist, this);
}

bool TFicheImportSQL::DemanderChaineAssistant(std::string& AChaine) {
  TFicheAssistantConnexionODBC assistant;
  assistant.Initialiser(PilotesODBC(), AChaine);
  AfficherModalementEcranImportExport(assistant);
  if (assistant.ResultatModal() != mrOk) return false;
  AChaine = assistant.ChaineConnexion();
  return true;
}

bool TFicheImportSQL::DemanderRequeteEditee(std::string& ARequete) {
  TFicheEditerSQL editeur;
  editeur.SetRequete(ARequete);
  AfficherModalementEcranImportExport(editeur);
  if (editeur.ResultatModal() != mrOk) return false;
  ARequete = editeur.Requete();
  return true;
}

void TFicheImportSQL::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

void TFicheImportSQL::Disposer() {
  const QRect zone = contentsRect();
  const int x0 = zone.left() + kMarge;
  const int largeur = zone.width() - 2 * kMarge;
  int y = zone.top() + kMarge;
  FLabelTables->setGeometry(x0, y, 220, kLigne);
  FLabelFormat->setGeometry(x0 + 240, y, 120, kLigne);
  FNomFormat->setGeometry(x0 + 360, y, 200, kLigne);
  FBtnOuvrir->setGeometry(x0 + 570, y, 90, kLigne);
  FBtnEnregistrer->setGeometry(x0 + 665, y, 90, kLigne);
  y += kLigne + 2;
  FListeTables->setGeometry(x0, y, 220, kLigne);
  y += kLigne + 8;
  if (FFrameAuto) {
    FFrameAuto->setGeometry(x0, y, largeur, 2 * kLigne + 16);
    y += 2 * kLigne + 16 + 3;
  }
  FTitreConnexion->setGeometry(x0, y, 300, kLigne);
  y += kLigne;
  FLabelConnexion->setGeometry(x0 + 8, y, 140, kLigne);
  FChampConnexion->setGeometry(x0 + 150, y, largeur - 150 - 100, kLigne);
  FBtnAssistant->setGeometry(x0 + largeur - 95, y, 95, kLigne);
  y += kLigne + 4;
  FLabelRequete->setGeometry(x0 + 8, y, 140, kLigne);
  FChampRequete->setGeometry(x0 + 150, y, largeur - 150 - 150, 3 * kLigne);
  FBtnExecuter->setGeometry(x0 + largeur - 145, y, 145, kLigne);
  FBtnEditer->setGeometry(x0 + largeur - 145, y + kLigne + 4, 145, kLigne);
  y += 3 * kLigne + 6;
  FLabelOptions->setGeometry(x0, y, 100, kLigne);
  FLabelSeparateurListe->setGeometry(x0 + 100, y, 220, kLigne);
  FChampSeparateurListe->setGeometry(x0 + 320, y, 24, kLigne);
  y += kLigne + 6;
  FLabelDefinition->setGeometry(x0, y, 280, kLigne);
  FCaseToutes->setGeometry(x0 + 290, y, 220, kLigne);
  FCaseMasquer->setGeometry(x0 + 520, y, 220, kLigne);
  y += kLigne + 2;
  const int yBoutons = zone.bottom() - kMarge - 26;
  FGrille->setGeometry(x0, y, largeur, std::max(60, yBoutons - y - 8));
  FCaseFermerApres->setGeometry(x0, yBoutons, 460, 26);
  FBtnFermer->setGeometry(zone.right() - kMarge - 90, yBoutons, 90, 26);
  FBtnImporter->setGeometry(zone.right() - kMarge - 186, yBoutons, 90, 26);
}

}  // namespace korvo
