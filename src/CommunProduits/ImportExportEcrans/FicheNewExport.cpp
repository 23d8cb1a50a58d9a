#include "CommunProduits/ImportExportEcrans/FicheNewExport.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>
#include <filesystem>

#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheExportApercu.h"
#include "CommunProduits/ImportExportEcrans/FicheExportationAutoTaviron.h"
#include "CommunProduits/ImportExportEcrans/FrameExportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/NomsFichiersAuto.h"
#include "CommunProduits/ImportExportEcrans/PanneauHoraireAuto.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"
#include "planning/entites/ServiceZK_ExportTexte.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/schema/ParametresZK_ExportTexte.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr int kMarge = 8;
constexpr int kLigne = 20;
constexpr char16_t kSeparateurs[] = {u'\t', u' ', u',', u';', 0};

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

template <class W>
W* Cree(QWidget* AParent, const TChaineRessource& ATexte) {
  auto* w = new W(AParent);
  w->SetCaption(Q(ATexte));
  return w;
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

bool Possede(uint32_t AOptions, TypeOptionsExport AOption) { return (AOptions & BitOption(AOption)) != 0; }

}  // namespace

TFicheNewExport::TFicheNewExport(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FFormat(std::make_unique<TImportExportSauvegardeFormat>()),
      FListeTables(new TKvbsSkinComboBox(this)),
      FLabelTables(Libelle(this, FicheNewExport_RS_TypeDonnees, true)),
      FLabelFormat(Libelle(this, FicheNewExport_RS_FormatExport, true)),
      FNomFormat(new QLabel(this)),
      FBtnOuvrir(Cree<TKvbsSkinButton>(this, FicheNewExport_RS_Ouvrir)),
      FBtnEnregistrer(Cree<TKvbsSkinButton>(this, FicheNewExport_RS_Enregistrer)),
      FLabelFormatFichier(Libelle(this, FicheNewExport_RS_ChoixFormatFichier, true)),
      FChoixDBase(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_DBase)),
      FChoixFixe(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_LongueurFixe)),
      FChoixSeparateur(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_AvecSeparateur)),
      FChoixXML(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_XML)),
      FSeparateurs{Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_Tabulation),
                   Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_Espace),
                   Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_Virgule),
                   Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_PointVirgule),
                   Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_Autre)},
      FChampAutre(new TKvbsSkinEdit(this)),
      FLabelEncodage(Libelle(this, FicheNewExport_RS_ChoixEncodage, true)),
      FChoixUtf8(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_UTF8)),
      FChoixUtf16(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_UTF16)),
      FChoixAnsi(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_ANSI)),
      FLabelVisualisation(Libelle(this, FicheNewExport_RS_Visualisation, true)),
      FCaseToutes(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_ToutesDonnees)),
      FLabelOptions(Libelle(this, FicheNewExport_RS_Options, true)),
      FCaseEntete(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_NomChamps)),
      FLabelSeparateurListe(Libelle(this, FicheNewExport_RS_SeparateurListe)),
      FChampSeparateurListe(new TKvbsSkinEdit(this)),
      FCaseDurees(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_DureesDecimales)),
      FCaseDeployer(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_DeployerRessources)),
      FCaseFamilles(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_ToutesFamilles)),
      FChoixUneColonne(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_UneColonneParFamille)),
      FChoixUneLigne(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_UneLigneParFamille)),
      FChoixListe(Cree<TKvSkinRadioButton>(this, FicheNewExport_RS_MemeColonne)),
      FCaseNomCompletTD(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_NomCompletTD)),
      FCaseGroupeSalle(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_NomGroupeSalle)),
      FCasePromotions(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_UniquementPromotions)),
      FCaseDetail(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_DetailSeance)),
      FLabelEnseignant(Libelle(this, FicheNewExport_RS_EnseignantPerso)),
      FCaseCivilite(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_Civilite)),
      FCaseNom(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_Nom)),
      FCasePrenom(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_Prenom)),
      FCaseCapValley(Cree<TKvSkinCheckBox>(this, FicheNewExport_RS_CapValley)),
      FHoraire(new TPanneauHoraireAuto(this)),
      FLabelRepertoire(Libelle(this, FicheNewExport_RS_ExporterDans)),
      FChampRepertoire(new TKvbsSkinEdit(this)),
      FBtnParcourir(new TKvbsSkinButton(this)),
      FLabelNomFichier(new QLabel(Q(FicheNewExport_RS_NomFichier) + QStringLiteral(" : "), this)),
      FChampNomFichier(new TKvbsSkinEdit(this)),
      FBtnExporter(Cree<TKvbsSkinButton>(this, FicheNewExport_RS_ExporterMaintenant)),
      FBtnApercu(Cree<TKvbsSkinButton>(this, FicheNewExport_RS_Apercu)),
      FBtnValider(Cree<TKvbsSkinButton>(this, FicheNewExport_RS_Valider)),
      FBtnFermer(Cree<TKvbsSkinButton>(this, FicheNewExport_RS_Fermer)),
      FGrille(new TFrameExportSelectionChamps(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetResizeable(true);
  SetCaption(Q(FicheNewExport_RS_Titre));
  for (TKvSkinRadioButton* r : {FChoixDBase, FChoixFixe, FChoixSeparateur, FChoixXML}) {
    r->SetGroupeIndex(1);
    r->OnClick = [this](QWidget*) { SurFormatFichier(); };
  }
  for (TKvSkinRadioButton* r : FSeparateurs) {
    r->SetGroupeIndex(2);
    r->OnClick = [this](QWidget*) { SurSeparateur(); };
  }
  FChampAutre->setMaxLength(1);
  QObject::connect(FChampAutre, &QLineEdit::textEdited, FChampAutre, [this] {
    if (FSeparateurs[4]->Checked()) SurSeparateur();
  });
  for (TKvSkinRadioButton* r : {FChoixUtf8, FChoixUtf16, FChoixAnsi}) {
    r->SetGroupeIndex(3);
    r->OnClick = [this](QWidget*) {
      FCible->SetEncodage(FChoixUtf8->Checked() ? TEF_Utf8 : FChoixAnsi->Checked() ? TEF_ANSI : TEF_Unicode);
      Changement(false);
    };
  }
  for (TKvSkinRadioButton* r : {FChoixUneColonne, FChoixUneLigne, FChoixListe}) {
    r->SetGroupeIndex(4);
    r->OnClick = [this](QWidget*) { SurFamilles(); };
  }
  FCaseFamilles->OnClick = [this](QWidget*) { SurFamilles(); };
  FCaseToutes->OnClick = [this](QWidget*) {
    FVue->SetNombreDeLignes(FCaseToutes->Checked());
    Changement(true);
  };
  FCaseEntete->OnClick = [this](QWidget*) {
    FCible->SetAvecEntete(FCaseEntete->Checked());
    Changement(true);
  };
  for (TKvSkinCheckBox* c : {FCaseDurees, FCaseDeployer, FCaseNomCompletTD, FCaseGroupeSalle, FCasePromotions,
                             FCaseDetail, FCaseCivilite, FCaseNom, FCasePrenom})
    c->OnClick = [this](QWidget*) { SurOptions(); };
  FCaseCapValley->OnClick = [this](QWidget*) { SurCapValley(); };
  FChampSeparateurListe->setMaxLength(1);
  QObject::connect(FChampSeparateurListe, &QLineEdit::textEdited, FChampSeparateurListe, [this] { SurOptions(); });
  FHoraire->SetLibelleActiver(Q(FicheNewExport_RS_Activer));
  FHoraire->SurChangement = [this] { Changement(false); };
  QObject::connect(FChampRepertoire, &QLineEdit::textEdited, FChampRepertoire, [this] { Changement(false); });
  QObject::connect(FChampNomFichier, &QLineEdit::editingFinished, FChampNomFichier, [this] { SurNomFichier(); });
  QObject::connect(FChampNomFichier, &QLineEdit::textEdited, FChampNomFichier, [this] {
    FBtnExporter->setEnabled(!FChampNomFichier->text().isEmpty());
    Changement(false);
  });
  FBtnParcourir->SetCaption(QStringLiteral("..."));
  FBtnParcourir->OnClick = [this](QWidget*) {
    std::string dossier = FChampRepertoire->text().toStdString();
    if (ChoisirRepertoire(dossier)) {
      if (!dossier.empty() && dossier.back() != '/') dossier += '/';
      FChampRepertoire->setText(QString::fromStdString(dossier));
      Changement(false);
    }
  };
  FListeTables->OnClick = [this](TKvbsSkinComboBox*) { SelectionnerTable(FListeTables->currentIndex()); };
  FBtnOuvrir->OnClick = [this](QWidget*) { Ouvrir(); };
  FBtnEnregistrer->OnClick = [this](QWidget*) { Enregistrer(); };
  FBtnExporter->OnClick = [this](QWidget*) { ExporterMaintenant(); };
  FBtnApercu->OnClick = [this](QWidget*) { Apercu(); };
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  FBtnFermer->OnClick = [this](QWidget*) { Fermer(); };
  resize(900, 700);
  setMinimumSize(760, 560);
}

TFicheNewExport::~TFicheNewExport() = default;

TOptionsFormatExportZK* TFicheNewExport::OptionsFormat() const {
  return FCible ? dynamic_cast<TOptionsFormatExportZK*>(FCible->OptionsFormat()) : nullptr;
}

void TFicheNewExport::Initialiser(const TParametresExportTexte* AParametres, TRef<IServiceExportTexte> AService) {
  FParametresBloc = AParametres;
  FService = std::move(AService);
  TRef<IFabriqueViewExportAutomatique> fabrique = GetFabriqueViewExportAutomatique();
  if (!fabrique) return;
  FVue = fabrique->CreerViewExportAutomatique();
  FCible = fabrique->CreerViewExportCible();
  if (!FVue || !FCible) return;
  FListeTables->ViderSansEvenement();
  for (int32_t i = 0; i < FVue->GetNombreTables(); ++i)
    FListeTables->AjouterSansEvenement(QString::fromStdString(FVue->GetLibelleTableParPosition(i)));
  const int32_t cours = FVue->GetPositionParNomRefTable("Cours");
  FListeTables->SelectionnerSansEvenement(cours >= 0 ? cours : 0);
  FVue->SetTableActive(cours >= 0 ? cours : 0);
  ChargerType();
  LireFormat(true);
  FGrille->Initialiser(FVue.get(), FCible.get(), [this] { Changement(false); });
  AfficherCible();
  AfficherOptions();
  ChargerParametresAuto();
  FGrille->Actualiser();
  FModifie = false;
  RestaurerPlacement(*this, "TFicheNewExport");
}

void TFicheNewExport::ChargerType() {
  FType = FVue->GetTypeExportAutoTableCourante();
  FParametres = FParametresBloc ? FParametresBloc->GetRec(FType) : TParametresExportAutoASCII{};
  if (auto* table = dynamic_cast<TExportZK*>(FVue->Table())) table->SetSurExportAutomatique(true);
  FVue->SetNombreDeLignes(FCaseToutes->Checked());
  FFichierFormat = CheminFormatAuto(FParametres.NomFormat, FParametres.Repertoire, NomFormatExportAutoParDefaut);
  FNomFormat->setText(QString::fromStdString(fs::path(FFichierFormat).stem().string()));
}

void TFicheNewExport::LireFormat(bool AInitialisation) {
  if (FichierExiste(FFichierFormat)) {
    FFormat->LireLesParametresDExport(FFichierFormat, FVue.get(), FCible.get(), AInitialisation);
  } else {
    FVue->SetFormatTableVide(true);
    if (FVue->ViewTable()) FVue->ViewTable()->SetChoixTous(true);
  }
}

void TFicheNewExport::SelectionnerTable(int32_t APosition) {
  if (!FVue || APosition < 0 || APosition >= FVue->GetNombreTables()) return;
  if (FModifie && AfficherMessageSimple(true, LireChaine(FicheNewExport_RS_QuestionChangement), {},
                                        GenreMessageConfirmation, BoutonOui | BoutonNon) == mrYes)
    Enregistrer();
  FListeTables->SelectionnerSansEvenement(APosition);
  FVue->SetTableActive(APosition);
  ChargerType();
  FVue->SetFormatTableVide(false);
  LireFormat(true);
  AfficherCible();
  AfficherOptions();
  ChargerParametresAuto();
  FGrille->Actualiser();
  FModifie = FVue->FormatTableVide();
}

void TFicheNewExport::AfficherCible() {
  FAffichage = true;
  const TypeCibleExport format = FCible->FormatExport();
  FChoixDBase->SetCheckedSansEvenement(format == TypeCibleExport::tceDBASE);
  FChoixFixe->SetCheckedSansEvenement(format == TypeCibleExport::tceTexteLongueurFixe);
  FChoixSeparateur->SetCheckedSansEvenement(format == TypeCibleExport::tceTexteAvecSeparateur);
  FChoixXML->SetCheckedSansEvenement(format == TypeCibleExport::tceXML);
  const char16_t sep = FCible->Separateur();
  int choix = 4;
  if (sep == u'\t') choix = 0;
  if (sep == u',') choix = 2;
  if (sep == u';') choix = 3;
  for (int i = 0; i < 5; ++i) FSeparateurs[static_cast<size_t>(i)]->SetCheckedSansEvenement(i == choix);
  FChampAutre->setText(choix == 4 && sep != 0 ? QString(QChar(sep)) : QString());
  const bool delimite = format == TypeCibleExport::tceTexteAvecSeparateur;
  for (QWidget* w : FSeparateurs) w->setEnabled(delimite);
  FChampAutre->setEnabled(delimite);
  const bool texte = format != TypeCibleExport::tceDBASE;
  for (QWidget* w : std::initializer_list<QWidget*>{FLabelEncodage, FChoixUtf8, FChoixUtf16, FChoixAnsi})
    w->setVisible(texte);
  FChoixUtf8->SetCheckedSansEvenement(FCible->Encodage() == TEF_Utf8);
  FChoixAnsi->SetCheckedSansEvenement(FCible->Encodage() == TEF_ANSI);
  FChoixUtf16->SetCheckedSansEvenement(FCible->Encodage() == TEF_Unicode);
  FCaseEntete->SetCheckedSansEvenement(FCible->AvecEntete());
  if (TOptionsFormatExportZK* o = OptionsFormat()) {
    FChampSeparateurListe->setText(o->SeparateurListe ? QString(QChar(o->SeparateurListe)) : QString());
    FCaseDurees->SetCheckedSansEvenement(o->DureeEnDecimal);
    FCaseDeployer->SetCheckedSansEvenement(o->DeployerLesRessources);
    FCaseNomCompletTD->SetCheckedSansEvenement(o->NomCompletTDOptions);
    FCaseGroupeSalle->SetCheckedSansEvenement(o->AvecNomGroupeSalle);
    FCasePromotions->SetCheckedSansEvenement(o->UniquementPromotion);
    FCaseDetail->SetCheckedSansEvenement(o->DetailParSeance);
    FCaseCivilite->SetCheckedSansEvenement(o->ProfPersoAvecCivilite);
    FCaseNom->SetCheckedSansEvenement(o->ProfPersoAvecNom);
    FCasePrenom->SetCheckedSansEvenement(o->ProfPersoAvecPrenom);
    FCaseCapValley->SetCheckedSansEvenement(o->ExportCapValley);
    o->AvecCumul = true;
    o->AvecDetail = false;
    const bool familles = o->OptionListe != TypeFormatExportListe::tfelValeurUnique;
    FCaseFamilles->SetCheckedSansEvenement(familles);
    FChoixUneColonne->SetCheckedSansEvenement(o->OptionListe == TypeFormatExportListe::tfelUneParColonne);
    FChoixUneLigne->SetCheckedSansEvenement(o->OptionListe == TypeFormatExportListe::tfelUneParLigne);
    FChoixListe->SetCheckedSansEvenement(o->OptionListe == TypeFormatExportListe::tfelValeurUnique ||
                                         o->OptionListe == TypeFormatExportListe::tfelEnListe);
    for (QWidget* w : std::initializer_list<QWidget*>{FChoixUneColonne, FChoixUneLigne, FChoixListe})
      w->setEnabled(familles);
    if (Possede(FVue->GetOptionsActivesTableCourante(), TypeOptionsExport::toeChampsCapValey))
      FVue->RelireCapValley(o->ExportCapValley);
  }
  ReglerVirgule();
  FHoraire->show();
  FBtnExporter->show();
  FAffichage = false;
}

void TFicheNewExport::ReglerVirgule() {
  const bool delimite = FChoixSeparateur->Checked();
  FSeparateurs[2]->setEnabled(delimite && !FCaseDurees->Checked());
  FCaseDurees->setEnabled(!(delimite && FSeparateurs[2]->Checked()));
}

void TFicheNewExport::AfficherOptions() {
  const uint32_t options = FVue ? FVue->GetOptionsActivesTableCourante() : 0;
  const bool avecOptions = OptionsFormat() != nullptr;
  auto montrer = [&](QWidget* AWidget, TypeOptionsExport AOption) {
    AWidget->setVisible(avecOptions && Possede(options, AOption));
  };
  montrer(FLabelSeparateurListe, TypeOptionsExport::toeAvecListe);
  montrer(FChampSeparateurListe, TypeOptionsExport::toeAvecListe);
  for (QWidget* w : std::initializer_list<QWidget*>{FCaseFamilles, FChoixUneColonne, FChoixUneLigne, FChoixListe})
    montrer(w, TypeOptionsExport::toeFamilles);
  for (QWidget* w : std::initializer_list<QWidget*>{FLabelEnseignant, FCaseCivilite, FCaseNom, FCasePrenom})
    montrer(w, TypeOptionsExport::toePersonnaliserEnseignant);
  montrer(FCaseDurees, TypeOptionsExport::toeDureeEnDecimal);
  montrer(FCaseDeployer, TypeOptionsExport::toeDeployerRessource);
  montrer(FCaseDetail, TypeOptionsExport::toeDetailParSeance);
  montrer(FCasePromotions, TypeOptionsExport::toeUniquementPromotion);
  montrer(FCaseNomCompletTD, TypeOptionsExport::toeNomCompletTDOptions);
  montrer(FCaseGroupeSalle, TypeOptionsExport::toeAvecNomGroupeSalle);
  montrer(FCaseCapValley, TypeOptionsExport::toeChampsCapValey);
  Disposer();
}

void TFicheNewExport::ChargerParametresAuto() {
  FHoraire->Charger(FParametres.Actif, FParametres.Frequence, FParametres.Heure, FParametres.Intervalle);
  FChampRepertoire->setText(QString::fromStdString(FParametres.Repertoire));
  const std::string nom = NomFichierSansBlanc(FParametres.NomFichier, NomFichierExportAutoParDefaut);
  FChampNomFichier->setText(QString::fromStdString(nom));
  FBtnExporter->setEnabled(!nom.empty());
}

void TFicheNewExport::SurNomFichier() {
  const std::string nom =
      ConvertirEnNomFichier(NomFichierSansBlanc(FChampNomFichier->text().toStdString(), NomFichierExportAutoParDefaut));
  if (QString::fromStdString(nom) != FChampNomFichier->text()) FChampNomFichier->setText(QString::fromStdString(nom));
  FBtnExporter->setEnabled(!nom.empty());
}

void TFicheNewExport::Changement(bool AActualiser) {
  if (FAffichage) return;
  FModifie = true;
  if (AActualiser) FGrille->Actualiser();
}

void TFicheNewExport::SurFormatFichier() {
  if (FChoixDBase->Checked()) FCible->SetFormatExport(TypeCibleExport::tceDBASE);
  if (FChoixXML->Checked()) FCible->SetFormatExport(TypeCibleExport::tceXML);
  if (FChoixFixe->Checked()) FCible->SetFormatExport(TypeCibleExport::tceTexteLongueurFixe);
  if (FChoixSeparateur->Checked()) FCible->SetFormatExport(TypeCibleExport::tceTexteAvecSeparateur);
  AfficherCible();
  Changement(true);
}

void TFicheNewExport::SurSeparateur() {
  for (size_t i = 0; i < FSeparateurs.size(); ++i)
    if (FSeparateurs[i]->Checked()) {
      char16_t sep = kSeparateurs[i];
      if (i == 4) {
        const QString texte = FChampAutre->text();
        sep = texte.isEmpty() ? 0 : static_cast<char16_t>(texte.at(0).unicode());
      }
      FCible->SetSeparateur(sep);
    }
  ReglerVirgule();
  Changement(true);
}

void TFicheNewExport::SurOptions() {
  if (TOptionsFormatExportZK* o = OptionsFormat()) {
    auto coche = [](TKvSkinCheckBox* ACase) { return ACase->Checked() && !ACase->isHidden(); };
    o->DureeEnDecimal = coche(FCaseDurees);
    o->DeployerLesRessources = coche(FCaseDeployer);
    o->NomCompletTDOptions = coche(FCaseNomCompletTD);
    o->AvecNomGroupeSalle = coche(FCaseGroupeSalle);
    o->UniquementPromotion = coche(FCasePromotions);
    o->DetailParSeance = coche(FCaseDetail);
    if (!FLabelEnseignant->isHidden()) {
      o->ProfPersoAvecCivilite = FCaseCivilite->Checked();
      o->ProfPersoAvecNom = FCaseNom->Checked();
      o->ProfPersoAvecPrenom = FCasePrenom->Checked();
    }
    const QString liste = FChampSeparateurListe->text();
    o->SeparateurListe = liste.isEmpty() ? 0 : static_cast<char16_t>(liste.at(0).unicode());
  }
  ReglerVirgule();
  Changement(true);
}

void TFicheNewExport::SurFamilles() {
  TOptionsFormatExportZK* o = OptionsFormat();
  const bool familles = FCaseFamilles->Checked();
  for (QWidget* w : std::initializer_list<QWidget*>{FChoixUneColonne, FChoixUneLigne, FChoixListe})
    w->setEnabled(familles);
  if (o) {
    if (!familles) {
      o->OptionListe = TypeFormatExportListe::tfelValeurUnique;
    } else if (FChoixUneLigne->Checked()) {
      o->OptionListe = TypeFormatExportListe::tfelUneParLigne;
    } else if (FChoixUneColonne->Checked()) {
      o->OptionListe = TypeFormatExportListe::tfelUneParColonne;
    } else {
      FChoixListe->SetCheckedSansEvenement(true);
      o->OptionListe = TypeFormatExportListe::tfelEnListe;
    }
  }
  Changement(true);
}

void TFicheNewExport::SurCapValley() {
  TOptionsFormatExportZK* o = OptionsFormat();
  if (!o) return;
  o->ExportCapValley = FCaseCapValley->Checked();
  if (Possede(FVue->GetOptionsActivesTableCourante(), TypeOptionsExport::toeChampsCapValey)) {
    FCible->InitialiserCapValley(o->ExportCapValley);
    FVue->InitialiserCapValley(o->ExportCapValley);
    AfficherCible();
    AfficherOptions();
    FGrille->Initialiser(FVue.get(), FCible.get(), [this] { Changement(false); });
  }
  Changement(true);
}

bool TFicheNewExport::Enregistrer() {
  std::string fichier = FFichierFormat;
  if (ChoisirFichierFormat(fichier)) {
    const bool autreNom =
        QString::fromStdString(fs::path(fichier).stem().string()).compare(FNomFormat->text(), Qt::CaseInsensitive) != 0;
    if (!(autreNom && FichierExiste(fichier) &&
          AfficherMessageSimple(true, LireChaine(FicheNewExport_RS_QuestionRemplacer), {}, GenreMessageConfirmation,
                                BoutonOui | BoutonNon) != mrYes)) {
      FFormat->EcrireLesParametresDExport(fichier, FVue.get(), FCible.get());
      FNomFormat->setText(QString::fromStdString(fs::path(fichier).stem().string()));
      FFichierFormat = fichier;
      FParametres.NomFormat = fs::path(fichier).filename().string();
      FModifie = false;
    }
  }
  return EnregistrerParametresAuto();
}

bool TFicheNewExport::EnregistrerParametresAuto() {
  const std::string dossier = FChampRepertoire->text().toStdString();
  std::error_code ec;
  if (dossier.empty() || !fs::is_directory(dossier, ec)) {
    if (FHoraire->Actif() || FTest)
      AfficherMessageSimple(true, Format(FicheExportationAutoTaviron_RS_RepertoireInexistant, {dossier}),
                            LireChaine(FicheExportationAutoTaviron_RS_ConfigurationIncomplete), GenreMessageInformation,
                            BoutonFermer);
    return false;
  }
  SurNomFichier();
  TParametresExportAutoASCII p = FParametres;
  p.Repertoire = dossier;
  p.NomFichier = FChampNomFichier->text().toStdString();
  const TypeCibleExport format = FCible->FormatExport();
  p.Extension = format == TypeCibleExport::tceDBASE ? ".dbf" : format == TypeCibleExport::tceXML ? ".xml" : ".txt";
  p.Actif = FHoraire->Actif();
  p.Frequence = FHoraire->Frequence();
  p.Heure = FHoraire->Heure();
  p.Intervalle = FHoraire->Intervalle();
  if (!FService) return false;
  try {
    FService->ModifierParametres(FType, p.NomFormat, p.Repertoire, p.NomFichier, p.Extension, p.Actif, p.Frequence,
                                 p.Heure, p.Intervalle);
  } catch (const std::exception&) {
    return false;
  }
  FParametres = p;
  return true;
}

void TFicheNewExport::Ouvrir() {
  std::string fichier = FFichierFormat;
  if (!ChoisirFormatAOuvrir(fichier)) return;
  FVue->SetFormatTableVide(false);
  FFormat->LireLesParametresDExport(fichier, FVue.get(), FCible.get(), false);
  FFichierFormat = fichier;
  FParametres.NomFormat = fs::path(fichier).filename().string();
  FNomFormat->setText(QString::fromStdString(fs::path(fichier).stem().string()));
  AfficherCible();
  AfficherOptions();
  FModifie = FVue->FormatTableVide();
  FGrille->Actualiser();
}

bool TFicheNewExport::Valider() {
  if (FModifie && !Enregistrer() && FHoraire->Actif()) return false;
  FResultat = mrOk;
  hide();
  return true;
}

void TFicheNewExport::ExporterMaintenant() {
  FTest = true;
  struct TFinTest {
    bool& Test;
    ~TFinTest() { Test = false; }
  } fin{FTest};
  if (FModifie && !Enregistrer()) return;
  if (!FParametresBloc) return;
  try {
    LancerExportAutomatique(*FParametresBloc, FType, FE_HeureFixe, true);
  } catch (const std::exception& e) {
    AfficherMessageSimple(true, e.what(), LireChaine(FicheNewExport_RS_Titre), GenreMessageInformation, BoutonFermer);
  }
}

void TFicheNewExport::Apercu() { AfficherApercu(); }

void TFicheNewExport::AfficherApercu() {
  TFicheApercuExport apercu;
  apercu.Initialiser(FVue.get(), FCible.get());
  AfficherModalementEcranImportExport(apercu);
}

void TFicheNewExport::Fermer() {
  if (FModifie && AfficherMessageSimple(true, LireChaine(FicheNewExport_RS_QuestionQuitter), {},
                                        GenreMessageConfirmation, BoutonOui | BoutonNon) == mrYes)
    Enregistrer();
  FResultat = mrOk;
  FModifie = false;
  hide();
}

void TFicheNewExport::hideEvent(QHideEvent* AEvent) {
  SauverPlacement(*this, "TFicheNewExport");
  TKvSkinFormArrondie::hideEvent(AEvent);
}

void TFicheNewExport::closeEvent(QCloseEvent* AEvent) {
  if (isVisible() && FResultat == 0) Fermer();
  AEvent->accept();
}

bool TFicheNewExport::ChoisirFichierFormat(std::string& AFichier) {
  const std::string filtre = LireChaine(FicheNewExport_RS_FiltreFormat) + " (*.xml)|*.xml";
  return TKvDialogueFichiers::ChoisirFichierPourSauvegarde(AFichier, filtre, "xml", CheminDuFichier(AFichier), {}, {},
                                                           ofOverwritePrompt, this);
}

bool TFicheNewExport::ChoisirFormatAOuvrir(std::string& AFichier) {
  const std::string filtre = LireChaine(FicheNewExport_RS_FiltreFormat) + " (*.xml)|*.xml";
  return TKvDialogueFichiers::ChoisirFichier(AFichier, filtre, "xml", CheminDuFichier(AFichier), {}, {},
                                             ofFileMustExist, this);
}

bool TFicheNewExport::ChoisirRepertoire(std::string& ADossier) {
  return TKvDialogueFichiers::ChoisirRepertoire(ADossier, LireChaine(FicheNewExport_RS_ChoixRepertoire),
                                                LireChaine(FicheNewExport_RS_Valider), this, false);
}

void TFicheNewExport::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

void TFicheNewExport::Disposer() {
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
  const int yHaut = y;
  FLabelFormatFichier->setGeometry(x0, y, 300, kLigne);
  y += kLigne;
  for (TKvSkinRadioButton* r : {FChoixDBase, FChoixFixe, FChoixSeparateur}) {
    r->setGeometry(x0 + 8, y, 290, kLigne);
    y += kLigne;
  }
  int xs = x0 + 24;
  const int largeurs[] = {88, 70, 70, 100, 62};
  for (size_t i = 0; i < FSeparateurs.size(); ++i) {
    FSeparateurs[i]->setGeometry(xs, y, largeurs[i], kLigne);
    xs += largeurs[i] + 2;
  }
  FChampAutre->setGeometry(xs, y, 24, kLigne);
  y += kLigne;
  FChoixXML->setGeometry(x0 + 8, y, 290, kLigne);
  y += kLigne + 6;
  FLabelEncodage->setGeometry(x0, y, 200, kLigne);
  FChoixUtf8->setGeometry(x0 + 200, y, 70, kLigne);
  FChoixUtf16->setGeometry(x0 + 275, y, 75, kLigne);
  FChoixAnsi->setGeometry(x0 + 355, y, 70, kLigne);
  y += kLigne + 6;
  // The options: the visible boxes stacked in two columns.
  const int xo = x0 + 450;
  FLabelOptions->setGeometry(xo, yHaut, 200, kLigne);
  std::vector<QWidget*> colonne1{FCaseEntete,      FCaseDurees,     FCaseDeployer, FCaseNomCompletTD,
                                 FCaseGroupeSalle, FCasePromotions, FCaseDetail,   FCaseCapValley};
  int y1 = yHaut + kLigne;
  for (QWidget* w : colonne1)
    if (!w->isHidden()) {
      w->setGeometry(xo + 8, y1, zone.right() - kMarge - xo - 8, kLigne);
      y1 += kLigne;
    }
  int y2 = y1;
  if (!FLabelSeparateurListe->isHidden()) {
    FLabelSeparateurListe->setGeometry(xo + 8, y2, 220, kLigne);
    FChampSeparateurListe->setGeometry(xo + 230, y2, 24, kLigne);
    y2 += kLigne;
  }
  if (!FCaseFamilles->isHidden()) {
    FCaseFamilles->setGeometry(xo + 8, y2, 300, kLigne);
    y2 += kLigne;
    for (QWidget* w : std::initializer_list<QWidget*>{FChoixUneColonne, FChoixUneLigne, FChoixListe}) {
      w->setGeometry(xo + 24, y2, 300, kLigne);
      y2 += kLigne;
    }
  }
  if (!FLabelEnseignant->isHidden()) {
    FLabelEnseignant->setGeometry(xo + 8, y2, 170, kLigne);
    FCaseCivilite->setGeometry(xo + 180, y2, 70, kLigne);
    FCaseNom->setGeometry(xo + 252, y2, 55, kLigne);
    FCasePrenom->setGeometry(xo + 310, y2, 75, kLigne);
    y2 += kLigne;
  }
  FHauteurOptions = std::max(y, y2) - yHaut + 30;
  y = yHaut + FHauteurOptions;
  const int droite = zone.right() - kMarge;
  FHoraire->setGeometry(x0, y, 420, 2 * kLigne + 10);
  FLabelRepertoire->setGeometry(x0 + 430, y, 175, kLigne);
  FChampRepertoire->setGeometry(x0 + 605, y, droite - 32 - (x0 + 605), kLigne);
  FBtnParcourir->setGeometry(droite - 28, y, 28, kLigne);
  FLabelNomFichier->setGeometry(x0 + 430, y + kLigne + 6, 175, kLigne);
  FChampNomFichier->setGeometry(x0 + 605, y + kLigne + 6, droite - 32 - (x0 + 605), kLigne);
  y += 2 * kLigne + 16;
  FLabelVisualisation->setGeometry(x0, y, 120, kLigne);
  FCaseToutes->setGeometry(x0 + 120, y, 250, kLigne);
  y += kLigne + 4;
  const int yBoutons = zone.bottom() - kMarge - 26;
  FGrille->setGeometry(x0, y, zone.width() - 2 * kMarge, std::max(60, yBoutons - y - 8));
  FBtnFermer->setGeometry(zone.right() - kMarge - 90, yBoutons, 90, 26);
  FBtnValider->setGeometry(zone.right() - kMarge - 186, yBoutons, 90, 26);
  FBtnApercu->setGeometry(zone.right() - kMarge - 282, yBoutons, 90, 26);
  FBtnExporter->setGeometry(x0, yBoutons, 150, 26);
}

}  // namespace korvo
