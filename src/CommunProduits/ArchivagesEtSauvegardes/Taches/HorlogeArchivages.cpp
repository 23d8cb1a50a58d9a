#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"

#include <utility>

namespace korvo {

namespace {
THorlogeArchivages& Horloge() {
  static THorlogeArchivages horloge;
  return horloge;
}
}  // namespace

TDateTime MaintenantArchivages() {
  const THorlogeArchivages& horloge = Horloge();
  return horloge ? horloge() : Maintenant();
}

void SetHorlogeArchivages(THorlogeArchivages horloge) { Horloge() = std::move(horloge); }

}  // namespace korvo
