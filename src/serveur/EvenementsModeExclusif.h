// The multicast events of exclusive mode (a change of the holder's state, of the lock) and
// TAbonneChangementModeExclusif, a local subscriber to them. Raised and handled on the main thread.
#pragma once

#include <cstdint>

#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"

namespace korvo {

// Exclusive mode changed, for the server (GP_Serveur, connection 0) or for one client (GP_Client).
struct TEvenementChangementModeExclusif {
  bool aModeExclusif;
  TypeGenreProcess aGenreProcess;
  int32_t aIdentConnexion;
  bool aModificationsValidees;
  TypeActionExclusive aAction;
  int32_t aIdentClientDemandeur;
  uint32_t aIdentUtilisateurDemandeur;
};

// The lock changed, for the server or for one client (connection 0: every eligible client).
struct TEvenementChangementVerrouModeExclusif {
  bool aVerrouModeExclusif;
  TypeGenreProcess aGenreProcess;
  int32_t aIdentConnexion;
};

inline TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementModeExclusif>>>
GetEvenementChangementModeExclusif(TGestionnaireInvocateursMultiples& gestionnaire) {
  return InvocateurEvenement<TEvenementChangementModeExclusif>(gestionnaire);
}
inline TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementVerrouModeExclusif>>>
GetEvenementChangementVerrouModeExclusif(TGestionnaireInvocateursMultiples& gestionnaire) {
  return InvocateurEvenement<TEvenementChangementVerrouModeExclusif>(gestionnaire);
}

enum TypeAbonnementChangementModeExclusif : uint8_t { ACME_ModeExclusif = 1, ACME_Verrou = 2 };

// Subscribes its handlers to the events its set names (ACME_ModeExclusif | ACME_Verrou) and unsubscribes them
// when destroyed. The state manager that owns it gives it its consultation interface.
class TAbonneChangementModeExclusif : public TObjet {
  KORVO_CLASSE(TAbonneChangementModeExclusif, TObjet)
 public:
  TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples& gestionnaire, uint8_t typeAbonnements);
  ~TAbonneChangementModeExclusif() override;

  virtual void SurChangementModeExclusif(const TEvenementChangementModeExclusif& evenement) {}
  virtual void SurChangementVerrouModeExclusif(const TEvenementChangementVerrouModeExclusif& evenement) {}

  void SetConsultationEtatModeExclusif(IConsultationEtatModeExclusif* consultation) {
    FConsultationEtatModeExclusif = consultation;
  }

 protected:
  TGestionnaireInvocateursMultiples& FGestionnaireEvenements;
  uint8_t FTypeAbonnements;
  // Not counted: the state manager owns its subscribers.
  IConsultationEtatModeExclusif* FConsultationEtatModeExclusif = nullptr;
};

}  // namespace korvo
