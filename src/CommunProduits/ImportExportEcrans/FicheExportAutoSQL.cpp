#include "CommunProduits/ImportExportEcrans/FicheExportAutoSQL.h"

#include <QtWidgets/QLabel>
#include <filesystem>

#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExportEcrans/FicheExportationAutoTaviron.h"
#include "CommunProduits/ImportExportEcrans/PanneauHoraireAuto.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kMarge = 10;
constexpr int kLigne = 22;

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

bool EstDossier(const std::string& ADossier) {
  std::error_code ec;
  return !ADossier.empty() && std::filesystem::is_directory(ADossier, ec);
}

}  // namespace

TFicheExportAutoSQL::TFicheExportAutoSQL(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FHoraire(new TPanneauHoraireAuto(this)),
      FLabelFichier(new QLabel(this)),
      FChampFichier(new TKvbsSkinEdit(this)),
      FBtnParcourir(new TKvbsSkinButton(this)),
      FLabelFormat(new QLabel(this)),
      FListeFormats(new TKvbsSkinComboBox(this)),
      FLabelEncodage(new QLabel(this)),
      FChoixUtf8(new TKvSkinRadioButton(this)),
      FChoixUtf16(new TKvSkinRadioButton(this)),
      FChoixAnsi(new TKvSkinRadioButton(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)),
      FBtnValider(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheExportAutoSQL_RS_Titre));
  FHoraire->SetLibelleActiver(Q(FicheExportAutoSQL_RS_Activer));
  FLabelFichier->setText(Q(FicheExportAutoSQL_RS_Fichier));
  FBtnParcourir->SetCaption(QStringLiteral("..."));
  FBtnParcourir->OnClick = [this](QWidget*) { Parcourir(); };
  FLabelFormat->setText(Q(FicheExportAutoSQL_RS_FormatSpecifique));
  FListeFormats->AjouterSansEvenement(Q(FicheExportAutoSQL_RS_MySQL));
  FListeFormats->AjouterSansEvenement(Q(FicheExportAutoSQL_RS_Oracle));
  FLabelEncodage->setText(Q(FicheExportAutoSQL_RS_Encodage));
  FChoixUtf8->SetCaption(Q(FicheExportAutoSQL_RS_UTF8));
  FChoixUtf16->SetCaption(Q(FicheExportAutoSQL_RS_UTF16));
  FChoixAnsi->SetCaption(Q(FicheExportAutoSQL_RS_ANSI));
  for (TKvSkinRadioButton* r : {FChoixUtf8, FChoixUtf16, FChoixAnsi}) r->SetGroupeIndex(2);
  FHoraire->SurRegle = [this] {
    FLabelFormat->setEnabled(FHoraire->Actif());
    FListeFormats->setEnabled(FHoraire->Actif());
  };
  FBtnAnnuler->SetCaption(Q(FicheExportAutoSQL_RS_Annuler));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->OnClick = [this](QWidget*) { Annuler(); };
  FBtnValider->SetCaption(Q(FicheExportAutoSQL_RS_Valider));
  FBtnValider->SetModalResult(mrOk);
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  resize(560, 300);
}

TFicheExportAutoSQL::~TFicheExportAutoSQL() = default;

void TFicheExportAutoSQL::AfficherParametres(const TParametresExportAutoSQL& AParametres) {
  FParametres = AParametres;
  if (!EstDossier(FParametres.Repertoire)) FParametres.Repertoire = FDossierBase;
  FChampFichier->setText(QString::fromStdString(FParametres.Repertoire + FParametres.NomFichier));
  FHoraire->Charger(AParametres.Actif, AParametres.Frequence, AParametres.Heure, AParametres.Intervalle);
  FListeFormats->SelectionnerSansEvenement(AParametres.Format == FSSQL_Oracle ? 1 : 0);
  FChoixAnsi->SetCheckedSansEvenement(AParametres.Encodage == TEF_ANSI);
  FChoixUtf16->SetCheckedSansEvenement(AParametres.Encodage == TEF_Unicode);
  FChoixUtf8->SetCheckedSansEvenement(AParametres.Encodage != TEF_ANSI && AParametres.Encodage != TEF_Unicode);
}

bool TFicheExportAutoSQL::Valider() {
  const std::string fichier = FChampFichier->text().toStdString();
  const std::string dossier = CheminDuFichier(fichier);
  if (!EstDossier(dossier)) {
    if (FHoraire->Actif()) {
      AfficherMessageSimple(true, Format(FicheExportationAutoTaviron_RS_RepertoireInexistant, {dossier}),
                            LireChaine(FicheExportationAutoTaviron_RS_ConfigurationIncomplete), GenreMessageInformation,
                            BoutonFermer);
      return false;
    }
    Fermer(mrOk);
    return true;
  }
  TParametresExportAutoSQL nouveau;
  nouveau.Repertoire = dossier;
  nouveau.NomFichier = NomDuFichier(fichier);
  nouveau.Actif = FHoraire->Actif();
  nouveau.Frequence = FHoraire->Frequence();
  nouveau.Heure = FHoraire->Heure();
  nouveau.Intervalle = FHoraire->Intervalle();
  const int format = FListeFormats->currentIndex();
  nouveau.Format = format == 0 ? FSSQL_MySQL : format == 1 ? FSSQL_Oracle : FSSQL_Aucun;
  nouveau.Encodage = FChoixUtf8->Checked() ? TEF_Utf8 : FChoixAnsi->Checked() ? TEF_ANSI : TEF_Unicode;
  AfficherParametres(nouveau);
  Fermer(mrOk);
  return true;
}

void TFicheExportAutoSQL::Annuler() { Fermer(mrCancel); }

void TFicheExportAutoSQL::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  hide();
}

bool TFicheExportAutoSQL::ChoisirFichier(std::string& AFichier) {
  return TKvDialogueFichiers::ChoisirFichierPourSauvegarde(
      AFichier, LireChaine(FicheExportAutoSQL_RS_FiltreFichier), "sql", CheminDuFichier(AFichier),
      LireChaine(FicheExportAutoSQL_RS_TitreFichier), {}, ofOverwritePrompt, this);
}

void TFicheExportAutoSQL::Parcourir() {
  std::string fichier = FChampFichier->text().toStdString();
  if (ChoisirFichier(fichier)) FChampFichier->setText(QString::fromStdString(fichier));
}

void TFicheExportAutoSQL::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

void TFicheExportAutoSQL::Disposer() {
  const QRect zone = contentsRect();
  const int x = zone.left() + kMarge;
  const int largeur = zone.width() - 2 * kMarge;
  int y = zone.top() + kMarge;
  FHoraire->setGeometry(x, y, largeur, 2 * kLigne + 8);
  y += 2 * kLigne + 16;
  FLabelFichier->setGeometry(x, y, largeur, 18);
  y += 20;
  FChampFichier->setGeometry(x, y, largeur - 34, kLigne);
  FBtnParcourir->setGeometry(x + largeur - 30, y, 30, kLigne);
  y += kLigne + 12;
  FLabelFormat->setGeometry(x, y, 160, kLigne);
  FListeFormats->setGeometry(x + 165, y, 120, kLigne);
  y += kLigne + 12;
  FLabelEncodage->setGeometry(x, y, 200, kLigne);
  FChoixUtf8->setGeometry(x + 205, y, 70, kLigne);
  FChoixUtf16->setGeometry(x + 280, y, 75, kLigne);
  FChoixAnsi->setGeometry(x + 360, y, 70, kLigne);
  const int yBoutons = zone.bottom() - kMarge - 26;
  FBtnValider->setGeometry(zone.right() - kMarge - 90, yBoutons, 90, 26);
  FBtnAnnuler->setGeometry(zone.right() - kMarge - 186, yBoutons, 90, 26);
}

}  // namespace korvo
