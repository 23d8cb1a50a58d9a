// TKvFicheParametrageKorvo: the option form "Configuration": the options of one of its option sets in a grid of four
// columns (identifier, description, type, value; a row not at its default in bold), a chooser of the set when there
// are several, the value entry by kind, the reset to the defaults (all or the selected rows), the saving and the
// removal of the set's override file, and the example set. In immediate mode (modeless, over several sets) every
// change reaches the set's variables at once and the form owns and frees the sets; otherwise the caller applies the
// set after "Ok". Main thread only.
#pragma once

#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ValeursDiverses.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvSkinListe;
class TKvSkinPopupMenu;
class TKvbsSkinData;

KORVO_RS(KvFicParametrageKorvo, Titre, "Configuration");
KORVO_RS(KvFicParametrageKorvo, Identifiant, "Identifiant");
KORVO_RS(KvFicParametrageKorvo, Description, "Description");
KORVO_RS(KvFicParametrageKorvo, Type, "Type");
KORVO_RS(KvFicParametrageKorvo, Valeur, "Valeur");
KORVO_RS(KvFicParametrageKorvo, Ok, "Ok");
KORVO_RS(KvFicParametrageKorvo, Fermer, "Fermer");
KORVO_RS(KvFicParametrageKorvo, Annuler, "Annuler");
KORVO_RS(KvFicParametrageKorvo, Exemple, "Exemple");
KORVO_RS(KvFicParametrageKorvo, ValeursParDefaut, "Réinitialiser les valeurs par defaut");
KORVO_RS(KvFicParametrageKorvo, Sauvegarder, "Sauvegarder");
KORVO_RS(KvFicParametrageKorvo, SupprimerSauvegarde, "Supprimer sauvegarde");
KORVO_RS(KvFicParametrageKorvo, ValeurParDefaut, "Valeur par défaut");
KORVO_RS(KvFicParametrageKorvo, TitreExemple, "Jeux de tests");
KORVO_RS(KvFicParametrageKorvo, OptionsDynamiques, "Options dynamiques");

inline constexpr int32_t kNbColonnesParametrage = 4;

// The widths of the columns when the grid is wider than their total: the difference shared by the weights (the
// remainder to the last column); unchanged otherwise.
std::array<int32_t, kNbColonnesParametrage> ElargirColonnesParametrage(
    const std::array<int32_t, kNbColonnesParametrage>& ALargeurs, int32_t ALargeurGrille);
// The column widths of the next opening (kept for the process).
std::array<int32_t, kNbColonnesParametrage>& LargeursColonnesParametrage();
// The number (from 0) of the first option whose identifier is not less than the text, case ignored; -1 when none.
int32_t PremiereOptionApres(const TOptionsWrapper& AOptions, const std::string& ATexte);

class TKvFicheParametrageKorvo : public TKvSkinFormArrondie {
 public:
  // The value entry: true when validated (AValeur then written). Defaults to the generic value-entry dialog.
  using TSaisieValeur = std::function<bool(TValeurDiverse& AValeur, const std::string& ATitre, int32_t ATailleEnsemble,
                                           int32_t ADecalage, const std::vector<std::string>& ANoms, uint8_t AGenre)>;

  TKvFicheParametrageKorvo(QWidget* AOwner, const std::string& ACaption, TKvbsSkinData* ASkinData, bool AAvecDemo);
  ~TKvFicheParametrageKorvo() override;

  // The form keeps the set; it owns it in immediate mode (AjouterOptionsPossedees), the caller otherwise.
  void AjouterOptions(TOptionsWrapper* AOptions);
  void AjouterOptionsPossedees(std::unique_ptr<TOptionsWrapper> AOptions);
  void SetModeImmediat(bool AImmediat) { FImmediat = AImmediat; }
  bool ModeImmediat() const { return FImmediat; }

  // Fills the chooser (kept selection when still valid, else the first) and activates the selected set.
  void Preparer();
  void SelectionnerOptions(int32_t AIndex);
  TOptionsWrapper* OptionsCourantes() const;
  int32_t NombreOptions() const { return static_cast<int32_t>(FOptions.size()); }

  // Commands.
  bool EditerOption(int32_t ANumero);
  void ValeursParDefaut();
  void ValeursParDefautSelection();
  void Sauvegarder();
  void SupprimerSauvegarde();
  void Exemple();
  void Fermer();
  // Modal: 1 "Ok", 2 cancelled.
  int32_t Executer();

  TSaisieValeur SaisieValeur;

  TKvSkinListe* ListeParam() const { return FListe; }
  QWidget* PanelChoix() const { return FPanelChoix; }
  TKvbsSkinComboBox* ComboOptions() const { return FCombo; }
  TKvbsSkinButton* BtnFermer() const { return FBtnFermer; }
  TKvbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
  TKvbsSkinButton* BtnDemo() const { return FBtnDemo; }
  TKvbsSkinButton* BtnValeursParDefaut() const { return FBtnValeursParDefaut; }
  TKvbsSkinButton* BtnSave() const { return FBtnSave; }
  TKvbsSkinButton* BtnSupprimerSauvegarde() const { return FBtnSupprimer; }
  // The texts a row shows, by column (0 identifier ... 3 value); the bold rule.
  std::string TexteCellule(int32_t ANumero, int32_t AColonne) const;
  bool LigneEnGras(int32_t ANumero) const;
  // The hint of a row's cell by the column's name (empty for none): the cell's text, in bold for a bold row;
  // ALargeurSup brings the hint's measured width to the text's drawn width.
  std::string TexteHint(int32_t ANumero, const std::string& ANomColonne, int32_t& ALargeurSup) const;
  // The number of the option drawn now (the grid's walk).
  int32_t NumeroCourant() const { return FCourant; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  // The grid's own resizes widen the columns.
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  // The stored window placement restored at the first showing (else centred), stored on closing.
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;

 private:
  class TEditeur;
  void Activer();
  void ElargirColonnes();
  void Redessiner();
  void AppliquerSiImmediat();
  void MemoriserLargeurs();

  std::array<int32_t, kNbColonnesParametrage> FLargeursInitiales{};
  std::vector<TOptionsWrapper*> FOptions;
  std::vector<std::unique_ptr<TOptionsWrapper>> FPossedees;
  TRef<IOptionSaisiesDiverses> FEditeur;
  TKvbsSkinData* FSkinData = nullptr;
  bool FImmediat = false;
  int32_t FCourant = 0;
  int32_t FResultat = 0;
  bool FPlacementRestaure = false;
  TKvSkinListe* FListe = nullptr;
  QWidget* FPanelChoix = nullptr;
  TKvbsSkinComboBox* FCombo = nullptr;
  TKvbsSkinButton* FBtnFermer = nullptr;
  TKvbsSkinButton* FBtnAnnuler = nullptr;
  TKvbsSkinButton* FBtnDemo = nullptr;
  TKvbsSkinButton* FBtnValeursParDefaut = nullptr;
  TKvbsSkinButton* FBtnSave = nullptr;
  TKvbsSkinButton* FBtnSupprimer = nullptr;
  TKvSkinPopupMenu* FMenu = nullptr;
};

// The "Options debug" command: a modeless form titled ACaption over the sets, which it owns, applied at once; "Ok"
// reads "Fermer", "Annuler" hidden. The form frees itself and the sets when closed.
TKvFicheParametrageKorvo* AfficherOptionsDynamiques(QWidget* AOwner, const std::string& ACaption,
                                                    TKvbsSkinData* ASkinData, bool AAvecDemo,
                                                    std::vector<std::unique_ptr<TOptionsWrapper>> AOptions);
// One set, modal; the set loaded from its override file first. Answers the modal result (1 "Ok", 2 cancelled); the
// caller applies the set on 1.
int32_t ExecuterOptions(QWidget* AOwner, const std::string& ACaption, TKvbsSkinData* ASkinData, bool AAvecDemo,
                        TOptionsWrapper& AOptions, TKvFicheParametrageKorvo::TSaisieValeur ASaisie = {});

}  // namespace korvo
