// TRequetesRessourcesEleves: the colour to show for a resource among the resources of a course.
#pragma once

#include <cstdint>
#include <span>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"
#include "tables/BaseXi.h"

namespace korvo {

class TRequetesEleves;
class TRequetesRessources;
class TXiEleve;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesRessourcesEleves : public TRequetesXi {
  KORVO_CLASSE(TRequetesRessourcesEleves, TRequetesXi)
 public:
  TRequetesRessourcesEleves(TXiRessource* AXiRessource, TRequetesEleves* ARequetesEleves,
                            TRequetesRessources* ARequetesRessources, TXiEleve* AXiEleve)
      : XiRessource(AXiRessource),
        RequetesEleves(ARequetesEleves),
        RequetesRessources(ARequetesRessources),
        XiEleve(AXiEleve) {}

  // The colour of ARessourceEx among the resources (such as a course's classes, TDs and options): its own colour
  // when it is a class or part of the list; for a student, the list kept to the student's classes, TDs and
  // options; then the colour the existing resources of the list share, grey (CouleurGrise) when they differ or
  // when none is left.
  TColor CouleurDeRessourceDansListe(std::span<const uint32_t> ARessources, const TypeRessourceEx& ARessourceEx) const;
  // The same rule under its other name.
  TColor CouleurDeRessources(std::span<const uint32_t> ARessources, const TypeRessourceEx& ARessourceEx) const {
    return CouleurDeRessourceDansListe(ARessources, ARessourceEx);
  }

  TXiRessource* const XiRessource;
  TRequetesEleves* const RequetesEleves;
  TRequetesRessources* const RequetesRessources;
  TXiEleve* const XiEleve;
};

}  // namespace korvo
