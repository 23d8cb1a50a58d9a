// The test build of the data-server program: the entity services' doubles (public holidays, students, absences,
// homework, appraisals, grading services and periods) put into the served base's list once it is loaded, so that the
// year can be moved from the network until those services are built. They live as long as the process.
#include "EntitesTempsEssai.h"

namespace korvo {

void InscrireServicesEntitesEssai(TBaseXiZK& base) {
  static tests::TJournalEntites journal;
  static tests::TEntitesTempsEssai* entites = new tests::TEntitesTempsEssai(base, journal);
  if (base.ListeProxies()) entites->Inscrire(*base.ListeProxies());
}

}  // namespace korvo
