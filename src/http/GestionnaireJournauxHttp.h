// TGestionnaireJournauxHttp: hands each event of the HTTP server to every active journal concerned, then frees it.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "http/EvenementHttp.h"
#include "http/I_JournalHttp.h"

namespace korvo {

class TGestionnaireJournauxHttp : public TObjet {
  KORVO_CLASSE(TGestionnaireJournauxHttp, TObjet)
 public:
  TGestionnaireJournauxHttp() = default;
  ~TGestionnaireJournauxHttp() override { Vider(); }
  TGestionnaireJournauxHttp(const TGestionnaireJournauxHttp&) = delete;
  TGestionnaireJournauxHttp& operator=(const TGestionnaireJournauxHttp&) = delete;

  void AjouterJournal(IJournalHttp* aJournal);
  // Releases every journal.
  void Vider() { FJournaux.clear(); }
  // To each journal, in the order added, when active and concerned; a journal that fails is skipped. The event is
  // freed in every case.
  void EnregistrerPuisLibererEvenement(std::unique_ptr<TEvenementHttp> aEvenement);
  // Whether one journal at least is active: when none is, the server makes no event.
  bool UnJournalActif() const;
  size_t NombreJournaux() const { return FJournaux.size(); }

 private:
  std::vector<TRef<IJournalHttp>> FJournaux;
};

}  // namespace korvo
