// IConsultationEtatModeExclusif: the reading side of the exclusive-mode state (one client holds the base alone), as
// the server's admission of orders asks it. The state itself belongs to the data server, which registers it in the
// extension registry. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/TypesServeur.h"

namespace korvo {

class TOrdreReseau;

// One client locked since a date (GetAnciensVerrous).
struct TypeInfosAncienVerrous {
  int32_t IdentConnexion = 0;
  std::string VersionClient;
  std::string Poste;
  TDateTime DateMiseVerrou;
};
using TypeTableauInfosAnciensVerrous = std::vector<TypeInfosAncienVerrous>;

class IConsultationEtatModeExclusif : public virtual IInterface {
  KORVO_INTERFACE(IConsultationEtatModeExclusif, "{E4B9207C-61D3-4A8F-9C25-B7083F1DA6E2}")
 public:
  virtual bool EstEnModeExclusif() = 0;
  // Whether that connection holds exclusive mode (false for an unknown connection).
  virtual bool ClientEnModeExclusif(uint32_t identConnexion) = 0;
  virtual bool ModeExclusifLocal() = 0;
  virtual bool EstVerrouille() = 0;
  virtual bool ClientVerrouille(uint32_t identConnexion) = 0;
  virtual bool VerrouLocal() = 0;
  virtual TypeActionExclusive GetAction() = 0;
  virtual bool GetModificationsValidees() = 0;
  virtual int32_t GetIdentClientDemandeur() = 0;
  virtual uint32_t GetIdentUtilisateurDemandeur() = 0;
  // Frees the subscribers given at construction.
  virtual void LibererAbonnes() = 0;
  // The authorised clients locked before that date.
  virtual TypeTableauInfosAnciensVerrous GetAnciensVerrous(TDateTime date) = 0;
  virtual bool ReprendreNotifications() = 0;

 protected:
  ~IConsultationEtatModeExclusif() = default;
};

// Without raising: false when none is registered.
bool TrouverConsultationEtatModeExclusif(TRef<IConsultationEtatModeExclusif>& consultation);
// Raises when none is registered.
TRef<IConsultationEtatModeExclusif> GetConsultationEtatModeExclusif();

// The admission of an order by its exclusive-mode flags: flags without bit 0, no registered state or exclusive
// mode off admit; then the holder is admitted with bit 3 (8) and the others with bit 2 (4).
bool AdmissionSelonModeExclusif(uint32_t identConnexion, uint32_t options);

// Order classes admitted whatever the exclusive mode (the orders that take and give it back): the server clears
// their exclusive-mode flags before its admission. Registered at start-up, main thread.
void ExempterDuModeExclusif(const std::string& nomClasse);
bool EstExempteDuModeExclusif(const std::string& nomClasse);

// The exclusive-mode flags of an order class, declared with the class at start-up (main thread).
void DeclarerOptionsModeExclusif(const std::string& nomClasse, uint32_t options);
// The flags a server gives an order it received, whatever the record's header says: a service call is controlled
// (bit 0) with bits 2 and 3 of its method's own description (FAutorisationsSpeciales; bit 0 alone when the list,
// the service or the method is unknown); an exempt class has none; a declared class its declared flags; any other
// order is controlled and admitted for the holder alone (bits 0 and 3).
uint32_t OptionsModeExclusifDeclarees(const TOrdreReseau& ordre);

}  // namespace korvo
