#include "planning/impressionqt/ImpressionUtilQt.h"

#include <QtCore/QSignalBlocker>
#include <utility>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"

namespace korvo {

namespace {

// Takes a control's OnClick away and puts it back when it goes.
class TClicRetire {
 public:
  explicit TClicRetire(TNotifyEventCase& AOnClick) : FOnClick(AOnClick), FGarde(std::exchange(AOnClick, {})) {}
  ~TClicRetire() { FOnClick = std::move(FGarde); }
  TClicRetire(const TClicRetire&) = delete;
  TClicRetire& operator=(const TClicRetire&) = delete;

 private:
  TNotifyEventCase& FOnClick;
  TNotifyEventCase FGarde;
};

}  // namespace

void SetCheckedSansEvenement(TKvSkinRadioButton& ABouton, bool AValeur) {
  const TClicRetire retire(ABouton.OnClick);
  ABouton.SetChecked(AValeur);
}

void SetStateSansEvenement(TKvSkinCheckBox& ACase, bool AValeur) {
  const TClicRetire retire(ACase.OnClick);
  ACase.SetState(AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

bool EstCoche(const TKvSkinCheckBox& ACase) { return ACase.State() == TCheckBoxState::cbChecked; }

void SetLignesSansEvenement(TKvSkinMemo& AMemo, const std::vector<std::string>& ALignes) {
  const QSignalBlocker bloque(AMemo);
  AMemo.clear();
  for (const std::string& l : ALignes) AMemo.appendPlainText(QString::fromStdString(l));
}

void SetTexteSansEvenement(TKvSkinMemo& AMemo, const std::string& ATexte) { SetLignesSansEvenement(AMemo, {ATexte}); }

}  // namespace korvo
