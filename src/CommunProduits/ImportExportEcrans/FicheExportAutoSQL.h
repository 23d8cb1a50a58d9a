// TFicheExportAutoSQL: the settings of the automatic export of the whole planning base as an SQL script: the
// schedule, the script's file, the specific SQL flavour and the file's encoding. The dialog edits a copy of the
// record. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

class QLabel;

namespace korvo {

class TKvSkinRadioButton;
class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;
class TPanneauHoraireAuto;

KORVO_RS(FicheExportAutoSQL, Titre, "Export automatisé de la base au format SQL");
KORVO_RS(FicheExportAutoSQL, Annuler, "Annuler");
KORVO_RS(FicheExportAutoSQL, Valider, "Valider");
KORVO_RS(FicheExportAutoSQL, FormatSpecifique, "Format spécifique du SQL");
KORVO_RS(FicheExportAutoSQL, MySQL, "MySQL");
KORVO_RS(FicheExportAutoSQL, Oracle, "Oracle");
KORVO_RS(FicheExportAutoSQL, Activer, "Activer l'automatisation de l'export de votre base au format SQL");
KORVO_RS(FicheExportAutoSQL, Fichier,
         "Enregistrer le script permettant la génération de votre base au format SQL dans :");
KORVO_RS(FicheExportAutoSQL, Encodage, "Encodage du fichier de sortie :");
KORVO_RS(FicheExportAutoSQL, UTF8, "UTF-8");
KORVO_RS(FicheExportAutoSQL, UTF16, "UTF-16");
KORVO_RS(FicheExportAutoSQL, ANSI, "ANSI");
KORVO_RS(FicheExportAutoSQL, TitreFichier, "Enregistrer le script SQL dans le fichier");
KORVO_RS(FicheExportAutoSQL, FiltreFichier, "fichiers sql (*.sql) | *.sql");

class TFicheExportAutoSQL : public TKvSkinFormArrondie {
 public:
  explicit TFicheExportAutoSQL(QWidget* AOwner = nullptr);
  ~TFicheExportAutoSQL() override;

  // The folder of the base's file, shown for a stored folder that no longer exists.
  void SetDossierBase(std::string ADossierBase) { FDossierBase = std::move(ADossierBase); }
  void AfficherParametres(const TParametresExportAutoSQL& AParametres);
  const TParametresExportAutoSQL& Parametres() const { return FParametres; }
  // The button "Valider": false when the dialog stays open.
  bool Valider();
  void Annuler();
  int32_t ResultatModal() const { return FResultat; }

  TPanneauHoraireAuto* Horaire() const { return FHoraire; }
  TKvbsSkinEdit* ChampFichier() const { return FChampFichier; }
  TKvbsSkinComboBox* ListeFormats() const { return FListeFormats; }
  QLabel* LibelleFormat() const { return FLabelFormat; }
  TKvSkinRadioButton* ChoixUtf8() const { return FChoixUtf8; }
  TKvSkinRadioButton* ChoixUtf16() const { return FChoixUtf16; }
  TKvSkinRadioButton* ChoixAnsi() const { return FChoixAnsi; }

 protected:
  // The save dialog of the script's file; true with a file chosen.
  virtual bool ChoisirFichier(std::string& AFichier);
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Disposer();
  void Parcourir();
  void Fermer(int32_t AResultat);

  std::string FDossierBase;
  TParametresExportAutoSQL FParametres;
  int32_t FResultat = 0;
  TPanneauHoraireAuto* FHoraire;
  QLabel* FLabelFichier;
  TKvbsSkinEdit* FChampFichier;
  TKvbsSkinButton* FBtnParcourir;
  QLabel* FLabelFormat;
  TKvbsSkinComboBox* FListeFormats;
  QLabel* FLabelEncodage;
  TKvSkinRadioButton* FChoixUtf8;
  TKvSkinRadioButton* FChoixUtf16;
  TKvSkinRadioButton* FChoixAnsi;
  TKvbsSkinButton* FBtnAnnuler;
  TKvbsSkinButton* FBtnValider;
};

}  // namespace korvo
