// TClassLimitationDemandeDePresence: the limiter of presence signals of a server's UDP side. It counts the
// signals of each second; a request past the maximum starts a limitation during which every request is ignored
// (for the limitation delay, at least until the end of the second), and is recorded as an event (time, address,
// number of requests ignored during that limitation). Events older than one hour are forgotten. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TClassLimitationDemandeDePresence : public TObjet {
  KORVO_CLASSE(TClassLimitationDemandeDePresence, TObjet)
 public:
  using THorloge = std::chrono::steady_clock;

  struct TypeEvenementLimitation {
    TDateTime Heure;
    // IPv4 of the request that passed the maximum, host order.
    uint32_t Adresse = 0;
    // Requests ignored during this limitation (the first one included).
    uint32_t Nombre = 0;
    THorloge::time_point Instant;
  };

  // The settings (the connection-security settings write them; these defaults are those of its default level).
  int32_t FNombreSignalerPresenceParSecondeMaximum = 100;
  int32_t FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 20;

  // Whether the request of `adresse` (host order) arriving at `maintenant` may be answered; each true counts one
  // signal of the current second.
  bool AutoriserSignal(uint32_t adresse, THorloge::time_point maintenant = THorloge::now());
  bool EstEnLimitation(THorloge::time_point maintenant = THorloge::now()) const;

  // The events of the last hour, oldest first.
  const std::deque<TypeEvenementLimitation>& Evenements(THorloge::time_point maintenant = THorloge::now());
  void EffacerEvenements();

  // The date-times of the events, each ended by ";".
  std::string ProduireChainePourAffichageEvenementLimitationDemandeDePresence();
  // A table of the events: date-time, address, requests ignored.
  std::string ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence();

 private:
  void Oublier(THorloge::time_point maintenant);

  THorloge::time_point FDebutSeconde;
  int64_t FSignauxDansSeconde = 0;
  bool FLimite = false;
  bool FEvenementEnCours = false;
  THorloge::time_point FFinLimitation;
  std::deque<TypeEvenementLimitation> FEvenements;
};

}  // namespace korvo
