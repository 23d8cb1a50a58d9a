// A fixed exclusive-mode state for the admission tests: active or not, held by one connection, at most one connection
// locked.
#pragma once

#include <cstdint>

#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"

namespace korvo::tests {

class TEtatModeExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
  KORVO_CLASSE(TEtatModeExclusifEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConsultationEtatModeExclusif)
 public:
  TEtatModeExclusifEssai() : TObjetInterfacable(true) {}
  bool EstEnModeExclusif() override { return Actif; }
  bool ClientEnModeExclusif(uint32_t ident) override { return Actif && ident == Detenteur; }
  bool ModeExclusifLocal() override { return false; }
  bool EstVerrouille() override { return false; }
  bool ClientVerrouille(uint32_t ident) override { return Verrouille != 0 && ident == Verrouille; }
  bool VerrouLocal() override { return false; }
  TypeActionExclusive GetAction() override { return AE_ChangementManuelMode; }
  bool GetModificationsValidees() override { return false; }
  int32_t GetIdentClientDemandeur() override { return static_cast<int32_t>(Detenteur); }
  uint32_t GetIdentUtilisateurDemandeur() override { return 0; }
  void LibererAbonnes() override {}
  TypeTableauInfosAnciensVerrous GetAnciensVerrous(TDateTime) override { return {}; }
  bool ReprendreNotifications() override { return true; }

  bool Actif = true;
  uint32_t Detenteur = 0;
  uint32_t Verrouille = 0;
};

}  // namespace korvo::tests
