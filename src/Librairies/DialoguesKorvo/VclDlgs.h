// The file dialogs of the program on QFileDialog's own widgets (never the desktop's native dialog): open and save
// dialogs whose OK button can be relabelled, one with a top and a middle container inserted into the dialog's
// layout, one with up to ten labelled check boxes in the middle, and the save dialog of a compacted base with its
// options and its "Parcourir" entry. Main thread only.
#pragma once

#include <QtWidgets/QFileDialog>
#include <array>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QFrame;
class QLabel;
class QGroupBox;

namespace korvo {

KORVO_RS(VclDlgs, Parametres, "Paramètres");
KORVO_RS(VclDlgs, OptionsDeCompactage, "Options de compactage");
KORVO_RS(VclDlgs, AvecLesPhotos, "Avec les photos");
KORVO_RS(VclDlgs, AvecLesLettresTypes, "Avec les lettres types");
KORVO_RS(VclDlgs, AvecLesArchives, "Avec les courriers archivés");
KORVO_RS(VclDlgs, AvecLesDocsJoints, "Avec les documents joints");
KORVO_RS(VclDlgs, BaseACompacter, "Base à compacter");
KORVO_RS(VclDlgs, Parcourir, "Parcourir");

class TKvSkinCheckBox;
class TKvbsSkinButton;
class TKvbsSkinPanelEdit;

// The open-dialog options, passed through by the callers.
enum TOpenOption : uint32_t {
  ofReadOnly = 1u << 0,
  ofOverwritePrompt = 1u << 1,
  ofHideReadOnly = 1u << 2,
  ofNoChangeDir = 1u << 3,
  ofAllowMultiSelect = 1u << 4,
  ofPathMustExist = 1u << 5,
  ofFileMustExist = 1u << 6,
  ofEnableSizing = 1u << 7,
  ofOldStyleDialog = 1u << 8,
};
using TOpenOptions = uint32_t;

// Qt's name filters from the "description|pattern;pattern|..." form; a description ending with its patterns in
// parentheses is taken as it is.
QStringList FiltresQt(const std::string& AFilter);
// The folder part of a path (up to its last separator, kept) and the name part.
std::string PartieDossier(const std::string& AChemin);
std::string PartieNom(const std::string& AChemin);

class TCustomizeOpenDialog : public QFileDialog {
 public:
  // ALabelButton empty: the dialog's own OK caption.
  TCustomizeOpenDialog(QWidget* AOwner, const QString& ALabelButton, bool ASauvegarde = false);

  TOpenOptions Options() const { return FOptions; }
  void SetOptions(TOpenOptions AOptions);
  // The label written on the OK button when shown (at most 80 characters).
  const QString& LabelButton() const { return FLabelButton; }

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  QString FLabelButton;
  TOpenOptions FOptions = 0;
};

class TCustomizeSaveDialog : public TCustomizeOpenDialog {
 public:
  TCustomizeSaveDialog(QWidget* AOwner, const QString& ALabelButton)
      : TCustomizeOpenDialog(AOwner, ALabelButton, true) {}
};

class TCustomConteneursOpenDialog : public TCustomizeOpenDialog {
 public:
  explicit TCustomConteneursOpenDialog(QWidget* AOwner, bool ASauvegarde = false);

  QFrame* ConteneurHaut() const { return FHaut; }
  QFrame* ConteneurMilieu() const { return FMilieu; }
  bool PanelHautVisible = true;
  bool PanelMilieuVisible = true;
  int HauteurHaut = 50;
  int HauteurMilieu = 50;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  // Places the containers in the dialog's layout (once) with their heights and visibility.
  virtual void PlacerConteneurs();

 private:
  QFrame* FHaut;
  QFrame* FMilieu;
  bool FInseres = false;
};

class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
 public:
  static constexpr int kMaxParametres = 10;
  explicit TCustomCheckBoxOpenDialog(QWidget* AOwner, bool ASauvegarde = false);

  int NombreDeParametre() const { return FNombreDeParametre; }
  // At most 10.
  void SetNombreDeParametre(int AValeur);
  QGroupBox* GroupBoxParametre() const { return FGroupe; }
  // Check box 1 to 10.
  TKvSkinCheckBox* Parametre(int ANumero) const;

 protected:
  void PlacerConteneurs() override;

 private:
  int FNombreDeParametre = 4;
  QGroupBox* FGroupe;
  std::array<TKvSkinCheckBox*, kMaxParametres> FParametres{};
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
 public:
  explicit TCustomCheckBoxSaveDialog(QWidget* AOwner) : TCustomCheckBoxOpenDialog(AOwner, true) {}
};

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
 public:
  explicit TParametreZipSaveDialog(QWidget* AOwner = nullptr);

  TKvSkinCheckBox* Parametre01() const { return Parametre(1); }
  TKvSkinCheckBox* Parametre05() const { return Parametre(5); }
  TCustomizeOpenDialog* ParcourirOpenDialog() const { return FParcourir; }
  TKvbsSkinPanelEdit* PanelEdit() const { return FEdit; }
  QString TexteEdit() const;
  void SetTexteEdit(const QString& ATexte);
  TKvbsSkinButton* BoutonParcourir() const { return FBoutonParcourir; }
  // The caller's group title; empty: "Options de compactage".
  QString TitreGroupe;
  // Runs the browse dialog; a chosen base names the zip after it.
  void Parcourir();
  // The zip's name from a chosen base: "<name less 4>(<ext>).zip".
  static QString NomZipPourBase(const QString& ABase);

 protected:
  void PlacerConteneurs() override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  TCustomizeOpenDialog* FParcourir;
  TKvbsSkinPanelEdit* FEdit;
  QLabel* FTexteEdit;
  QLabel* FLabelBase;
  TKvbsSkinButton* FBoutonParcourir;
};

}  // namespace korvo
