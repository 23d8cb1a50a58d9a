// The remote interfaces of the parameter blocks of a planning base: configuration, default unavailability, grading
// scale, properties and teacher statuses (one service each), and the notification that the resource-occupation
// cache of the clients must be refreshed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

class IServiceParametresConfiguration : public virtual IInterface {
  KORVO_INTERFACE(IServiceParametresConfiguration, guids::IServiceParametresConfiguration)
 public:
  virtual void ModifierLienSelonElevesAutresClasses(bool AValeur) = 0;
  virtual void ModifierActivationModuleEtCursus(bool AValeur) = 0;
  virtual void ModifierSuiviModificationPageHTML(bool AValeur) = 0;
  // Active: the initial families and sub-families are created; the occupation cache is notified in every case.
  virtual void ModifierActivationCFA(bool AValeur) = 0;
  virtual void ModifierFichierRacineHTML(const std::string& AValeur) = 0;
  virtual void ModifierGestionParEleves(bool AValeur) = 0;
  virtual void ModifierGestionDesStages(bool AValeur) = 0;
  virtual void ModifierGestionEffectif(bool AValeur) = 0;
  virtual void ModifierConserverTrace(bool AValeur) = 0;
  virtual void ModifierJoursConservationJournal(uint32_t AValeur) = 0;
  // The course-operation journal's old files erased, when the base has a journal.
  virtual void SupprimerLesJournauxInutiles() = 0;
  // Trimmed, one leading "+" removed.
  virtual void ModifierIndicatifSMSDefaut(const std::string& AValeur) = 0;
  virtual void ModifierGenreLibelleGrille(uint8_t AValeur) = 0;

 protected:
  ~IServiceParametresConfiguration() = default;
};
KORVO_INVOCABLE(IServiceParametresConfiguration, (ModifierLienSelonElevesAutresClasses, AValeur),
                (ModifierActivationModuleEtCursus, AValeur), (ModifierSuiviModificationPageHTML, AValeur),
                (ModifierActivationCFA, AValeur), (ModifierFichierRacineHTML, AValeur),
                (ModifierGestionParEleves, AValeur), (ModifierGestionDesStages, AValeur),
                (ModifierGestionEffectif, AValeur), (ModifierConserverTrace, AValeur),
                (ModifierJoursConservationJournal, AValeur), (SupprimerLesJournauxInutiles),
                (ModifierIndicatifSMSDefaut, AValeur), (ModifierGenreLibelleGrille, AValeur));

class IServiceParametresIndispoParDefaut : public virtual IInterface {
  KORVO_INTERFACE(IServiceParametresIndispoParDefaut, guids::IServiceParametresIndispoParDefaut)
 public:
  // The default unavailable and wished places of a new teacher or class (ascending, each once); every other kind
  // changes nothing. A place outside the week's places is refused, nothing changed.
  virtual void ModifierIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx,
                                        const std::vector<int32_t>& ATableauPlacesIndispo,
                                        const std::vector<int32_t>& ATableauPlacesVoeu) = 0;

 protected:
  ~IServiceParametresIndispoParDefaut() = default;
};
KORVO_INVOCABLE(IServiceParametresIndispoParDefaut,
                (ModifierIndispoParDefaut, AGenreRessourceEx, ATableauPlacesIndispo, ATableauPlacesVoeu));

class IServiceParametresNotation : public virtual IInterface {
  KORVO_INTERFACE(IServiceParametresNotation, guids::IServiceParametresNotation)
 public:
  // A scale of 4 to 100; the marks above it are brought down (service thresholds to "none", module thresholds to
  // half the scale). Another scale is refused, nothing changed.
  virtual void ModifierBaremeNotation(int32_t ABaremeNotation) = 0;

 protected:
  ~IServiceParametresNotation() = default;
};
KORVO_INVOCABLE(IServiceParametresNotation, (ModifierBaremeNotation, ABaremeNotation));

class IServiceParametresPropriete : public virtual IInterface {
  KORVO_INTERFACE(IServiceParametresPropriete, guids::IServiceParametresPropriete)
 public:
  virtual void ModifierVersionHebergee(bool AValeur) = 0;
  // A set of TypeOptionVS, bit n for option n.
  virtual void ModifierVersionVS(uint8_t AOptionsVS) = 0;
  virtual void ModifierVerificationBaseNecessaire(bool AValeur) = 0;

 protected:
  ~IServiceParametresPropriete() = default;
};
KORVO_INVOCABLE(IServiceParametresPropriete, (ModifierVersionHebergee, AValeur), (ModifierVersionVS, AOptionsVS),
                (ModifierVerificationBaseNecessaire, AValeur));

class IServiceParametresStatutProfesseur : public virtual IInterface {
  KORVO_INTERFACE(IServiceParametresStatutProfesseur, guids::IServiceParametresStatutProfesseur)
 public:
  virtual void ModifierNbMoisParDefaut(int32_t AValeur) = 0;
  virtual void ModifierT3MinParDefaut(int32_t AValeur) = 0;
  virtual void ModifierCycleT1(int32_t AValeur) = 0;
  virtual void ModifierSeuilHSS(int32_t AValeur) = 0;
  virtual void ModifierMaxHSS(int32_t AValeur) = 0;
  virtual void ModifierSeuilHSA(int32_t AValeur) = 0;
  virtual void ModifierMaxHSA(int32_t AValeur) = 0;

 protected:
  ~IServiceParametresStatutProfesseur() = default;
};
KORVO_INVOCABLE(IServiceParametresStatutProfesseur, (ModifierNbMoisParDefaut, AValeur),
                (ModifierT3MinParDefaut, AValeur), (ModifierCycleT1, AValeur), (ModifierSeuilHSS, AValeur),
                (ModifierMaxHSS, AValeur), (ModifierSeuilHSA, AValeur), (ModifierMaxHSA, AValeur));

// The clients' resource-occupation cache must be refreshed (a notification of the served base).
class INotifCacheOccupationRessources : public virtual IInterface {
  KORVO_INTERFACE(INotifCacheOccupationRessources, guids::INotifCacheOccupationRessources)
 public:
  virtual void CacheOccupationAMettreAjour() = 0;

 protected:
  ~INotifCacheOccupationRessources() = default;
};
KORVO_INVOCABLE(INotifCacheOccupationRessources, (CacheOccupationAMettreAjour));

// The translated texts changed (a notification of the served base).
class INotifieurModificationTraduction : public virtual IInterface {
  KORVO_INTERFACE(INotifieurModificationTraduction, guids::INotifieurModificationTraduction)
 public:
  virtual void ApresModificationsTraduction() = 0;

 protected:
  ~INotifieurModificationTraduction() = default;
};
KORVO_INVOCABLE(INotifieurModificationTraduction, (ApresModificationsTraduction));

}  // namespace korvo
