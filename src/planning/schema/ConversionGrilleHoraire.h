// TConversionGrilleHoraire: what the writers of places in a planning base need of a time-grid conversion in progress
// (the base being read into another grid): the week of the grid being converted and the conversion of a range of its
// places into the new grid. The conversion manager of the storage library implements it; whoever creates the manager
// registers it in the planning base with InscrireConversionGrilleHoraire for the time of the reading and takes it back
// after. Main thread only, like the base.
#pragma once

#include <cstdint>
#include <memory>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "tables/BaseXi.h"

namespace korvo {

class TConversionGrilleHoraire : public TObjet {
  KORVO_CLASSE(TConversionGrilleHoraire, TObjet)
 public:
  // The places of a week of the grid being converted (its places per day × its working days); 0 while that grid is
  // not known yet.
  virtual int32_t PlacesSemaineAConvertir() const = 0;
  // A range of places of the grid being converted, both ends included, into the new grid; false when no part of it
  // fits there (the ends are then left as they were).
  virtual bool ConvertirPlaceDebutEtPlaceFin(int32_t& APlaceDebut, int32_t& APlaceFin) const = 0;
};

// The base keeps the conversion (owned) from then on, replacing a previous one; nil takes it away.
inline void InscrireConversionGrilleHoraire(TBaseXi& ABase, std::unique_ptr<TConversionGrilleHoraire> AConversion) {
  std::unique_ptr<TObjet> ancienne = ABase.RetirerObjet(TConversionGrilleHoraire::ClasseStatique());
  if (AConversion) ABase.AjouterObjet(AConversion.release(), TConversionGrilleHoraire::ClasseStatique());
}

// Takes the base's conversion back (the caller owns it); nil when none is registered.
inline std::unique_ptr<TConversionGrilleHoraire> RetirerConversionGrilleHoraire(TBaseXi& ABase) {
  std::unique_ptr<TObjet> objet = ABase.RetirerObjet(TConversionGrilleHoraire::ClasseStatique());
  return std::unique_ptr<TConversionGrilleHoraire>(static_cast<TConversionGrilleHoraire*>(objet.release()));
}

// The conversion in progress in the base, nil when none.
inline TConversionGrilleHoraire* ConversionGrilleEnCours(const TBaseXi& ABase) {
  return static_cast<TConversionGrilleHoraire*>(ABase.GetObjet(TConversionGrilleHoraire::ClasseStatique()));
}

}  // namespace korvo
