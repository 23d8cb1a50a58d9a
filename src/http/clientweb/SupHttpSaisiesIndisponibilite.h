// THttpSaisieIndisponibilite: a teacher's unavailabilities by day and part of the day (morning, lunch, afternoon),
// declared in the web client as the complete week sets of the part's full and partial unavailability; and the one
// availability call of the resource service the availability entries share. Main thread only, inside the entry's
// transaction; no per-entry state.
#pragma once

#include <cstdint>
#include <vector>

#include "http/clientweb/SupHttpSaisie.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_Disponibilites.h"

namespace korvo {

KORVO_RS(SaisieIndisponibilite, EspaceNonAutorise, "Espace non autorisé");
KORVO_RS(SaisieIndisponibilite, ErreurDisponibilite, "Erreur modification indisponibilités");

// AjouterUneDisponibilite (AAjouter) or EnleverUneDisponibilite of the resource service on the base, days given as
// grid columns from 0 and places within the day. False when the call raised, answered a failure or RMI_Erreur (the
// partial and protected outcomes are the service's answers and pass); the failure has its journal line.
bool ModifierDisponibiliteRessource(TBaseXiZK& ABase, bool AAjouter, uint32_t ARessource, TypeGenreDisponibilite AGenre,
                                    const TypeDomaine& ADomaine, int32_t AJourDebut, int32_t AJourFin,
                                    int32_t APlaceDebut, int32_t APlaceFin);

// The places of a part of the day (0 morning, 1 lunch, 2 afternoon), from 0 within the day.
struct TypePlacesPartieJour {
  int32_t Debut = 0;
  int32_t Fin = -1;  // below Debut: no place
  bool EstVide() const { return Fin < Debut; }
};

class THttpSaisieIndisponibilite : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieIndisponibilite, THttpSaisie)
 public:
  using THttpSaisie::THttpSaisie;

  // Lunch is managed for teachers when it is active and teachers are among its resource genres.
  bool DemiPensionGeree() const;
  // The places of the part with the base's half-board settings; without managed lunch, lunch holds no place.
  TypePlacesPartieJour PlacesPartie(int32_t APartie) const;
  // The weeks in which some range of the teacher's unavailability records (joined within each day) covers the
  // part of the day d (1 Monday ... 7 Sunday) whole (AComplet), and those in which some range meets it without
  // covering it (APartiel).
  void EtatPartie(uint32_t AProf, int32_t AJour, int32_t APartie, TypeDomaine& AComplet, TypeDomaine& APartiel) const;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;

 private:
  // The grid column (from 0) of a working day; -1 for another.
  int32_t Colonne(int32_t AJour) const;
};

}  // namespace korvo
