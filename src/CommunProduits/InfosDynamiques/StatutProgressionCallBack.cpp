#include "CommunProduits/InfosDynamiques/StatutProgressionCallBack.h"

#include <utility>

#include "platform/BoucleEvenements.h"

namespace korvo {

int32_t PourcentageProgression(int64_t AProgression, int64_t AMaximum) {
  if (AMaximum <= 0) return 0;
  // Transfers stay far below 2^63 / 100 bytes.
  const int64_t produit = AProgression * 100;
  const int64_t moitie = AMaximum / 2;
  return static_cast<int32_t>(produit >= 0 ? (produit + moitie) / AMaximum : (produit - moitie) / AMaximum);
}

struct TStatutProgressionCallBack::TEtat {
  // Main loop only.
  bool Vivant = true;
  TNotification Notification;
};

TStatutProgressionCallBack::TStatutProgressionCallBack(TNotification ANotification) : FEtat(std::make_shared<TEtat>()) {
  FEtat->Notification = std::move(ANotification);
}

TStatutProgressionCallBack::~TStatutProgressionCallBack() { FEtat->Vivant = false; }

bool TStatutProgressionCallBack::OnProgress(int64_t AProgression, int64_t AMaximum) {
  if (FAbandon) return false;
  const int32_t pourcentage = PourcentageProgression(AProgression, AMaximum);
  if (FDernier.exchange(pourcentage) == pourcentage) return true;
  plateforme::TBoucleEvenements::Principale().Poster([etat = FEtat, AProgression, AMaximum] {
    if (etat->Vivant && etat->Notification) etat->Notification(AProgression, AMaximum);
  });
  return true;
}

}  // namespace korvo
