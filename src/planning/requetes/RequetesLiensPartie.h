// TRequetesLiensPartie: the query object of the links between parts; it holds the references below (set once, not
// owned).
#pragma once

#include <cstdint>

#include "tables/BaseXi.h"

namespace korvo {

class TParametresConfiguration;
class TRequetesEleves;
class TRequetesRessources;
class TXiLiensPartie;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesLiensPartie : public TRequetesXi {
  KORVO_CLASSE(TRequetesLiensPartie, TRequetesXi)
 public:
  TRequetesLiensPartie(TXiLiensPartie* AXiLiensPartie, TRequetesEleves* ARequetesEleves,
                       TRequetesRessources* ARequetesRessources, TParametresConfiguration* AParametresConfiguration,
                       TXiRessource* AXiRessource)
      : XiLiensPartie(AXiLiensPartie),
        RequetesEleves(ARequetesEleves),
        RequetesRessources(ARequetesRessources),
        ParametresConfiguration(AParametresConfiguration),
        XiRessource(AXiRessource) {}

  // Whether the part link joins parts (or classes) of two different classes; EExceptionArticleInexistant for a
  // missing link.
  bool LienEntreClassesDifferentes(uint32_t ALien) const;

  TXiLiensPartie* const XiLiensPartie;
  TRequetesEleves* const RequetesEleves;
  TRequetesRessources* const RequetesRessources;
  TParametresConfiguration* const ParametresConfiguration;
  TXiRessource* const XiRessource;
};

}  // namespace korvo
