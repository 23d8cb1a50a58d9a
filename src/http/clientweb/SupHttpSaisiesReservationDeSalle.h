// THttpSaisiesReservationDeSalle: a teacher or an administrative user withdraws his own room-booking requests from
// the web client. Main thread only, inside the entry's transaction; no per-entry state.
#pragma once

#include "http/clientweb/SupHttpSaisie.h"

namespace korvo {

KORVO_RS(SaisieReservationDeSalle, GenreUtilisateurIncorrect, "Genre utilisateur incorrect");
KORVO_RS(SaisieReservationDeSalle, DemandeEtrangere, "Demande non saisissable, n'appartient pas à l'utilisateur");

class THttpSaisiesReservationDeSalle : public THttpSaisie {
  KORVO_CLASSE(THttpSaisiesReservationDeSalle, THttpSaisie)
 public:
  using THttpSaisie::THttpSaisie;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;
};

}  // namespace korvo
