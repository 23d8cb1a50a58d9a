#include "http/GestionnaireJournauxHttp.h"

#include <exception>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

void TGestionnaireJournauxHttp::AjouterJournal(IJournalHttp* aJournal) {
  if (aJournal) FJournaux.emplace_back(aJournal);
}

bool TGestionnaireJournauxHttp::UnJournalActif() const {
  for (const TRef<IJournalHttp>& journal : FJournaux)
    if (journal->GetActif()) return true;
  return false;
}

void TGestionnaireJournauxHttp::EnregistrerPuisLibererEvenement(std::unique_ptr<TEvenementHttp> aEvenement) {
  if (!aEvenement) return;
  // A copy: a journal may empty the manager while it records.
  const std::vector<TRef<IJournalHttp>> journaux = FJournaux;
  for (const TRef<IJournalHttp>& journal : journaux) {
    try {
      if (journal->GetActif() && journal->EstConcernePar(aEvenement.get()))
        journal->EnregistrerEvenement(aEvenement.get());
    } catch (const std::exception& e) {
      IgnorerException(e, "un journal HTTP n'a pas pu enregistrer l'événement; les autres le reçoivent");
    }
  }
}

}  // namespace korvo
