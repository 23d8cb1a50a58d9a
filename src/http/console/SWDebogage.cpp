#include "http/console/SWDebogage.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "http/soap/AppelantSoap.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/I_AdminJournalEvenement.h"

namespace korvo {

void TSWDebogage::ArreterServeur() {
  plateforme::VerifierThreadPrincipal();
  if (TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement())
    journal->AjouterEvenement(kJournalHistorique, NAJ_Normal,
                              Format(SWDebogage_RS_ArretServeur, {AppelantSoapCourant()}));
  // The answer is composed before the termination message is handled.
  plateforme::TBoucleEvenements::Principale().DemanderTerminaison();
}

}  // namespace korvo
