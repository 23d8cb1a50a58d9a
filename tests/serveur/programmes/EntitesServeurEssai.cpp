// The test build of the data-server program: the doubles of the entity services not built yet (public holidays,
// students, absences, homework, grading services and periods) put into the served base's list once it is loaded,
// so that the year can be moved from the network; the real services already in the list (appraisals) stay. They
// live as long as the process.
#include "EntitesTempsEssai.h"

namespace korvo {

void InscrireServicesEntitesEssai(TBaseXiZK& base) {
  static tests::TJournalEntites journal;
  static tests::TEntitesTempsEssai* entites = new tests::TEntitesTempsEssai(base, journal);
  TListeProxiesServicesInvocables* liste = base.ListeProxies();
  if (!liste) return;
  TRef<IProxyServiceInvocable> appreciations;
  if (liste->ProxyRecense(IServiceAppreciation::IID)) appreciations = liste->GetProxy(IServiceAppreciation::IID);
  entites->Inscrire(*liste);
  if (appreciations) liste->AjouterProxy(appreciations.get());
}

}  // namespace korvo
