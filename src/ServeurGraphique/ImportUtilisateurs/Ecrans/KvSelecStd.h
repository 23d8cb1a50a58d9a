// TContenuSelecStrings: the content of the selection dialog over a list of texts that it references without owning:
// row i shows the list's text i. No Qt header. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/ComposantsTransitoires/ContenuSelec.h"
#include "Librairies/Conteneurs/Listes.h"

namespace korvo {

class TContenuSelecStrings : public TContenuSelecSimple {
  KORVO_CLASSE(TContenuSelecStrings, TContenuSelecSimple)
 public:
  // The list outlives the content.
  explicit TContenuSelecStrings(const TypeListeString& AListe) : FListe(AListe) {}
  int32_t NombreLignes() const { return FListe.Count(); }
  // Empty outside the list.
  void GetTexte(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, TypeFondCellule& Fond,
                std::string& Texte) override;

 private:
  const TypeListeString& FListe;
};

}  // namespace korvo
