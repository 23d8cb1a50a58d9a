// The services of the parameter blocks of a planning base (configuration, default unavailability, grading scale,
// properties, teacher statuses): each change written in the call's transaction (the grading scale in a nested
// one of its own). Each is handed to the planning client; a call from the network needs a user whose group may
// modify the base (GA_Admin or GA_Modif). Main thread only.
#pragma once

#include <tuple>

#include "planning/services/ServiceZK.h"
#include "planning/services/ServicesParametresZK.h"

namespace korvo {

class TGestionnaireInvocateursMultiplesCS;

// The occupation-cache notification of the base's multicast; raises "Service non recensé" when none is declared.
TRef<INotifCacheOccupationRessources> NotifCacheOccupationRessources(TGestionnaireInvocateursMultiplesCS& AMulticast);

// The common part: the guard of remote calls, every method guarded.
class TServiceParametresZK : public TServiceZK {
  KORVO_CLASSE(TServiceParametresZK, TServiceZK)
 public:
  TServiceParametresZK(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                       TRef<TGardeAppelsDistants> AGarde)
      : TServiceZK(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

 protected:
  template <class I>
  void RecenserProxyParametres() {
    std::ignore = RecenserProxyToutGarde<I>(this, MasqueClientsPlanning, FGarde);
  }

 private:
  TRef<TGardeAppelsDistants> FGarde;
};

class TServiceParametresConfiguration : public TServiceParametresZK, public virtual IServiceParametresConfiguration {
  KORVO_CLASSE(TServiceParametresConfiguration, TServiceParametresZK)
  KORVO_INTERFACES(TServiceParametresZK, IServiceParametresConfiguration)
 public:
  using TServiceParametresZK::TServiceParametresZK;
  void ModifierLienSelonElevesAutresClasses(bool AValeur) override;
  void ModifierActivationModuleEtCursus(bool AValeur) override;
  void ModifierSuiviModificationPageHTML(bool AValeur) override;
  void ModifierActivationCFA(bool AValeur) override;
  void ModifierFichierRacineHTML(const std::string& AValeur) override;
  void ModifierGestionParEleves(bool AValeur) override;
  void ModifierGestionDesStages(bool AValeur) override;
  void ModifierGestionEffectif(bool AValeur) override;
  void ModifierConserverTrace(bool AValeur) override;
  void ModifierJoursConservationJournal(uint32_t AValeur) override;
  void SupprimerLesJournauxInutiles() override;
  void ModifierIndicatifSMSDefaut(const std::string& AValeur) override;
  void ModifierGenreLibelleGrille(uint8_t AValeur) override;

 protected:
  void DefinirProxies() override { RecenserProxyParametres<IServiceParametresConfiguration>(); }
};

class TServiceParametresIndispoParDefaut : public TServiceParametresZK,
                                           public virtual IServiceParametresIndispoParDefaut {
  KORVO_CLASSE(TServiceParametresIndispoParDefaut, TServiceParametresZK)
  KORVO_INTERFACES(TServiceParametresZK, IServiceParametresIndispoParDefaut)
 public:
  using TServiceParametresZK::TServiceParametresZK;
  void ModifierIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx,
                                const std::vector<int32_t>& ATableauPlacesIndispo,
                                const std::vector<int32_t>& ATableauPlacesVoeu) override;

 protected:
  void DefinirProxies() override { RecenserProxyParametres<IServiceParametresIndispoParDefaut>(); }
};

class TServiceParametresNotation : public TServiceParametresZK, public virtual IServiceParametresNotation {
  KORVO_CLASSE(TServiceParametresNotation, TServiceParametresZK)
  KORVO_INTERFACES(TServiceParametresZK, IServiceParametresNotation)
 public:
  using TServiceParametresZK::TServiceParametresZK;
  void ModifierBaremeNotation(int32_t ABaremeNotation) override;

 protected:
  void DefinirProxies() override { RecenserProxyParametres<IServiceParametresNotation>(); }
};

class TServiceParametresPropriete : public TServiceParametresZK, public virtual IServiceParametresPropriete {
  KORVO_CLASSE(TServiceParametresPropriete, TServiceParametresZK)
  KORVO_INTERFACES(TServiceParametresZK, IServiceParametresPropriete)
 public:
  using TServiceParametresZK::TServiceParametresZK;
  void ModifierVersionHebergee(bool AValeur) override;
  void ModifierVersionVS(uint8_t AOptionsVS) override;
  void ModifierVerificationBaseNecessaire(bool AValeur) override;

 protected:
  void DefinirProxies() override { RecenserProxyParametres<IServiceParametresPropriete>(); }
};

class TServiceParametresStatutProfesseur : public TServiceParametresZK,
                                           public virtual IServiceParametresStatutProfesseur {
  KORVO_CLASSE(TServiceParametresStatutProfesseur, TServiceParametresZK)
  KORVO_INTERFACES(TServiceParametresZK, IServiceParametresStatutProfesseur)
 public:
  using TServiceParametresZK::TServiceParametresZK;
  void ModifierNbMoisParDefaut(int32_t AValeur) override;
  void ModifierT3MinParDefaut(int32_t AValeur) override;
  void ModifierCycleT1(int32_t AValeur) override;
  void ModifierSeuilHSS(int32_t AValeur) override;
  void ModifierMaxHSS(int32_t AValeur) override;
  void ModifierSeuilHSA(int32_t AValeur) override;
  void ModifierMaxHSA(int32_t AValeur) override;

 protected:
  void DefinirProxies() override { RecenserProxyParametres<IServiceParametresStatutProfesseur>(); }
};

}  // namespace korvo
