// IJournauxEvenements: the event journals of the application, reached through the extension registry
// (GetJournauxEvenements); every caller writes (category key, priority text, information, detail, level).
#pragma once

#include <cstdint>
#include <string>

#include "ChainesRessources.h"
#include "DictionnaireExtensions.h"
#include "ObjetInterfacable.h"

namespace korvo {

KORVO_RS(JournauxEvenements, PrioriteErreur, "Anomalie");

// Journal events are written with level 1, detailed ones with level 2. Diagnostics never raise: an
// implementation swallows its own failures, and drops the events of a category that was not declared.
class IJournauxEvenements : public virtual IInterface {
  KORVO_INTERFACE(IJournauxEvenements, "{6B1E4F27-93C0-4D8A-B5E2-17A9C4D3F860}")
 public:
  // Writes one event to every journal.
  virtual void EcrireEvenement(const std::string& categorie, const std::string& priorite,
                               const std::string& information, const std::string& detail, int32_t niveau) = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetJournauxEvenements, IJournauxEvenements)

}  // namespace korvo
