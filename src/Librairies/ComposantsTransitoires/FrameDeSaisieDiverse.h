// TFrameDeSaisieDiverse and SaisirValeurDiverse: one value of any of the seven kinds of TValeurDiverse edited with
// the editor that suits it (a numeric edit, a text edit, a date edit, a combo box of names, or one check box per
// name of a set), in a skinned OK / Cancel dialog box. The value travels typed; a set is written only over its known
// size, refused beyond 32 bytes. Without a display the call answers false at once with a journal line. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ValeursDiverses.h"
#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"

class QWidget;

namespace korvo {

class TKvbsSkinComboBox;
class TKvbsSkinDateEdit;
class TKvbsSkinEdit;
class TKvbsSkinNumericEdit;
class TKvbsSkinScrollBox;
class TKvSkinCheckBox;
class TKvSkinPanel;

class TFrameDeSaisieDiverse : public TKvSkinFrame {
 public:
  explicit TFrameDeSaisieDiverse(QWidget* AOwner = nullptr);

  // False, nothing shown, when AValeur is not of kind AGenre or a set's size is beyond 32 bytes.
  bool Initialiser(uint8_t AGenre, const TValeurDiverse& AValeur, int32_t ATailleEnsemble, int32_t ADecalage,
                   const TypeListeString& ANoms);
  // True when a value was written (AValeur takes the kind's alternative).
  bool LireValeur(TValeurDiverse& AValeur) const;

  uint8_t Genre() const { return FGenre; }
  TKvbsSkinComboBox* ComboSaisie() const { return FCombo; }
  TKvbsSkinEdit* EditChaine() const { return FChaine; }
  TKvbsSkinNumericEdit* EditNumerique() const { return FNumerique; }
  TKvbsSkinDateEdit* EditDate() const { return FDate; }
  const std::vector<TKvSkinCheckBox*>& Cases() const { return FCases; }
  QWidget* EditeurAFocaliser() const { return FAFocaliser; }

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void CacherEditeurs();
  void Placer(QWidget* AEditeur, int32_t ALargeur);

  TKvSkinPanel* FPanel = nullptr;
  TKvbsSkinScrollBox* FScrollBox = nullptr;
  QWidget* FContenu = nullptr;
  TKvbsSkinComboBox* FCombo = nullptr;
  TKvbsSkinEdit* FChaine = nullptr;
  TKvbsSkinNumericEdit* FNumerique = nullptr;
  TKvbsSkinDateEdit* FDate = nullptr;
  std::vector<TKvSkinCheckBox*> FCases;
  QWidget* FAFocaliser = nullptr;
  uint8_t FGenre = 0;
  int32_t FTailleEnsemble = 0;
  int32_t FDecalage = 0;
  std::vector<std::string> FNoms;
};

// True when validated and the value read (only then is AValeur written). AControleReference: the dialog is centred
// on that control.
bool SaisirValeurDiverse(TKvbsSkinData* ASkinData, TValeurDiverse& AValeur, const std::string& ATitre,
                         int32_t ATailleEnsemble, int32_t ADecalage, const TypeListeString& ANoms, uint8_t AGenre,
                         QWidget* AControleReference);

}  // namespace korvo
