#include "planning/services/ImplServicesParametresZK.h"

#include <algorithm>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/services/ResultatBase.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"

namespace korvo {

namespace {

[[noreturn]] void RefuserModification() {
  TRef<IResultat>(CreerRef<TResultatBaseModificationElementImpossible>())->Declencher();
}

// Grading marks: integer part in the high byte, hundredths in the low one; -7 to -1 are codes, not marks.
constexpr uint16_t kPremierCodeNotation = 0xFFF9;
constexpr uint16_t kCodeSansMoyenne = 0xFFFE;  // -2
constexpr int32_t kBaremeMinimal = 4;
constexpr int32_t kBaremeMaximal = 100;
bool NoteAuDessus(uint16_t ANote, uint16_t ALimite) { return ANote < kPremierCodeNotation && ANote > ALimite; }

}  // namespace

TRef<INotifCacheOccupationRessources> NotifCacheOccupationRessources(TGestionnaireInvocateursMultiplesCS& AMulticast) {
  return AMulticast.ListeProxies().GetService<INotifCacheOccupationRessources>();
}

// ---- Configuration ----

void TServiceParametresConfiguration::ModifierLienSelonElevesAutresClasses(bool AValeur) {
  BaseZK()->ParametresConfiguration->SetLienSelonElevesAutresClasses(AValeur);
}
void TServiceParametresConfiguration::ModifierActivationModuleEtCursus(bool AValeur) {
  BaseZK()->ParametresConfiguration->SetModulesEtCursusActives(AValeur);
}
void TServiceParametresConfiguration::ModifierSuiviModificationPageHTML(bool AValeur) {
  BaseZK()->ParametresConfiguration->SetSuiviModificationPageHTML(AValeur);
}
void TServiceParametresConfiguration::ModifierActivationCFA(bool AValeur) {
  TBaseXiZK& base = *BaseZK();
  base.ParametresConfiguration->SetCFAActive(AValeur);
  if (base.ParametresConfiguration->GetCFAActive()) {
    base.CreerArticlesInitiaux(TXiFamille::ClasseStatique(), false);
    base.CreerArticlesInitiaux(TXiSousFamille::ClasseStatique(), false);
  }
  // A base served without notifications has no client to tell.
  TGestionnaireInvocateursMultiplesCS& multicast = base.Multicast();
  if (multicast.ListeProxies().ProxyRecense(INotifCacheOccupationRessources::IID))
    if (TRef<INotifCacheOccupationRessources> notif = NotifCacheOccupationRessources(multicast))
      notif->CacheOccupationAMettreAjour();
}
void TServiceParametresConfiguration::ModifierFichierRacineHTML(const std::string& AValeur) {
  BaseZK()->ParametresConfiguration->SetNomFichierHTML(AValeur);
}
void TServiceParametresConfiguration::ModifierGestionParEleves(bool AValeur) {
  BaseZK()->ParametresConfiguration->SetGestionParEleves(AValeur);
}
void TServiceParametresConfiguration::ModifierGestionDesStages(bool AValeur) {
  BaseZK()->ParametresConfiguration->SetGestionDesStages(AValeur);
}
void TServiceParametresConfiguration::ModifierGestionEffectif(bool AValeur) {
  BaseZK()->ParametresConfiguration->SetGestionEffectif(AValeur);
}
void TServiceParametresConfiguration::ModifierConserverTrace(bool AValeur) {
  BaseZK()->ParametresConfiguration->SetConserverTrace(AValeur);
}
void TServiceParametresConfiguration::ModifierJoursConservationJournal(uint32_t AValeur) {
  BaseZK()->ParametresConfiguration->SetJoursConservationJournaux(AValeur);
}
void TServiceParametresConfiguration::SupprimerLesJournauxInutiles() {
  if (TJournalisationOperationCours* journal = JournalOperationsCours(*BaseZK())) journal->EffacerLesJournauxInutiles();
}
void TServiceParametresConfiguration::ModifierIndicatifSMSDefaut(const std::string& AValeur) {
  BaseZK()->ParametresConfiguration->SetIndicatifSMSDefaut(NormaliserIndicatifTelephone(AValeur));
}
void TServiceParametresConfiguration::ModifierGenreLibelleGrille(uint8_t AValeur) {
  BaseZK()->ParametresConfiguration->SetGenreLibelleGrille(AValeur);
}

// ---- Default unavailability ----

void TServiceParametresIndispoParDefaut::ModifierIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx,
                                                                  const std::vector<int32_t>& ATableauPlacesIndispo,
                                                                  const std::vector<int32_t>& ATableauPlacesVoeu) {
  if (AGenreRessourceEx != ProfesseurEx && AGenreRessourceEx != ClasseEx) return;
  const int32_t places = BaseZK()->ParametresTemps->GetPlacesParSemaine();
  for (const std::vector<int32_t>* tableau : {&ATableauPlacesIndispo, &ATableauPlacesVoeu})
    if (std::any_of(tableau->begin(), tableau->end(), [places](int32_t p) { return p < 0 || p >= places; }))
      RefuserModification();
  TParametresIndispoParDefaut& p = *BaseZK()->ParametresIndispoParDefaut;
  p.Regrouper([&] {
    if (AGenreRessourceEx == ProfesseurEx) {
      p.SetIndispoParDefautProfesseur(ATableauPlacesIndispo);
      p.SetVoeuParDefautProfesseur(ATableauPlacesVoeu);
    } else {
      p.SetIndispoParDefautClasse(ATableauPlacesIndispo);
      p.SetVoeuParDefautClasse(ATableauPlacesVoeu);
    }
  });
}

// ---- Grading scale ----

void TServiceParametresNotation::ModifierBaremeNotation(int32_t ABaremeNotation) {
  // Outside the scales the block takes, the marks would still be cut to it (0 would wipe every threshold).
  if (ABaremeNotation < kBaremeMinimal || ABaremeNotation > kBaremeMaximal) RefuserModification();
  TBaseXiZK& base = *BaseZK();
  const auto a = static_cast<uint16_t>(ABaremeNotation);
  const auto limite = static_cast<uint16_t>(a << 8);
  const auto moitie = static_cast<uint16_t>(((a / 2) << 8) | (((a % 2) * 100 + 1) / 2));
  EnTransaction([&] {
    base.ParametresNotation->SetBaremeNotation(ABaremeNotation);
    for (uint32_t n : base.XiServiceNotation->Numeros()) {
      TypeServiceNotation service = *base.XiServiceNotation->Contenu(n);
      if (!NoteAuDessus(service.MoyenneEliminatoireECTS, limite)) continue;
      service.MoyenneEliminatoireECTS = kCodeSansMoyenne;
      base.XiServiceNotation->ModifierArticle(n, service);
    }
    for (uint32_t n : base.XiModuleNotation->Numeros()) {
      TypeModuleNotation module = *base.XiModuleNotation->Contenu(n);
      if (!NoteAuDessus(module.MoyenneSeuilECTS, limite)) continue;
      module.MoyenneSeuilECTS = moitie;
      base.XiModuleNotation->ModifierArticle(n, module);
    }
  });
}

// ---- Properties ----

void TServiceParametresPropriete::ModifierVersionHebergee(bool AValeur) {
  BaseZK()->ParametresProprietes->SetVersionHebergee(AValeur);
}
void TServiceParametresPropriete::ModifierVersionVS(uint8_t AOptionsVS) {
  BaseZK()->ParametresProprietes->SetOptionsVS(AOptionsVS);
}
void TServiceParametresPropriete::ModifierVerificationBaseNecessaire(bool AValeur) {
  BaseZK()->ParametresProprietes->SetVerificationBaseNecessaire(AValeur);
}

// ---- Teacher statuses ----

void TServiceParametresStatutProfesseur::ModifierNbMoisParDefaut(int32_t AValeur) {
  BaseZK()->ParametresStatutProfesseur->SetNbMoisParDefaut(AValeur);
}
void TServiceParametresStatutProfesseur::ModifierT3MinParDefaut(int32_t AValeur) {
  BaseZK()->ParametresStatutProfesseur->SetT3MinParDefaut(AValeur);
}
void TServiceParametresStatutProfesseur::ModifierCycleT1(int32_t AValeur) {
  BaseZK()->ParametresStatutProfesseur->SetCycleT1(AValeur);
}
void TServiceParametresStatutProfesseur::ModifierSeuilHSS(int32_t AValeur) {
  BaseZK()->ParametresStatutProfesseur->SetSeuilHSS(AValeur);
}
void TServiceParametresStatutProfesseur::ModifierMaxHSS(int32_t AValeur) {
  BaseZK()->ParametresStatutProfesseur->SetMaxHSS(AValeur);
}
void TServiceParametresStatutProfesseur::ModifierSeuilHSA(int32_t AValeur) {
  BaseZK()->ParametresStatutProfesseur->SetSeuilHSA(AValeur);
}
void TServiceParametresStatutProfesseur::ModifierMaxHSA(int32_t AValeur) {
  BaseZK()->ParametresStatutProfesseur->SetMaxHSA(AValeur);
}

}  // namespace korvo
