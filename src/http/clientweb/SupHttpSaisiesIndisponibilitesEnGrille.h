// THttpSaisieIndisponibilitesEnGrille: unavailabilities and wishes added and removed cell by cell on the week grid of
// the web client, by a teacher for himself (within the web publication's consultation period) or by the secretariat
// for the resource it looks at. Main thread only, inside the entry's transaction; no per-entry state.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "http/clientweb/SupHttpSaisie.h"

namespace korvo {

KORVO_RS(SaisieIndisponibilitesEnGrille, GenreRechercheIncorrect,
         "Genre recherche incorrecte pour saisie des indispos");
KORVO_RS(SaisieIndisponibilitesEnGrille, DomaineVide, "Domaine vide");
KORVO_RS(SaisieIndisponibilitesEnGrille, SuppressionIndispos, "suppression indispos incorrect");
KORVO_RS(SaisieIndisponibilitesEnGrille, SuppressionVoeux, "suppression voeux incorrect");
KORVO_RS(SaisieIndisponibilitesEnGrille, AjoutVoeux, "ajout voeux incorrect");
KORVO_RS(SaisieIndisponibilitesEnGrille, AjoutIndispo, "ajout indispo incorrect");

// One run of cells of a grid column: the column from 0 and the first and last place within the day.
struct TypePlageGrille {
  int32_t Jour = 0;
  int32_t PlaceDebut = 0;
  int32_t PlaceFin = 0;
  friend bool operator==(const TypePlageGrille&, const TypePlageGrille&) = default;
};

class THttpSaisieIndisponibilitesEnGrille : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieIndisponibilitesEnGrille, THttpSaisie)
 public:
  using THttpSaisie::THttpSaisie;

  // Cell (column − 1) × places per day + place + 1, columns 1 to 7: consecutive cells of a column are one range, in
  // increasing column and place order.
  static std::vector<TypePlageGrille> Plages(const TypeEnsembleCardinal& ACellules, int32_t APlacesParJour);

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;
};

}  // namespace korvo
