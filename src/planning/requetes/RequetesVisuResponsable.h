// TRequetesVisuResponsable: the letter texts of students' parents (IRequetesVisuIndividu); it holds the references
// below (set once, not owned).
#pragma once

#include <cstdint>

#include "planning/requetes/RequetesVisuIndividu.h"

namespace korvo {

class TXiEleve;
class TXiRelationEleveResponsable;
class TXiRelationRessourceEleve;
class TXiResponsable;
class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesVisuResponsable : public TRequetesVisuIndividu {
  KORVO_CLASSE(TRequetesVisuResponsable, TRequetesVisuIndividu)
 public:
  TRequetesVisuResponsable(TXiResponsable* AXiResponsable, TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays,
                           TXiRessource* AXiRessource, TXiEleve* AXiEleve,
                           TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                           TXiRelationRessourceEleve* AXiRelationRessourceEleve)
      : TRequetesVisuIndividu(AXiCivilite, AXiLieu, AXiPays),
        XiResponsable(AXiResponsable),
        XiRessource(AXiRessource),
        XiEleve(AXiEleve),
        XiRelationEleveResponsable(AXiRelationEleveResponsable),
        XiRelationRessourceEleve(AXiRelationRessourceEleve) {}

  TXiResponsable* const XiResponsable;
  TXiRessource* const XiRessource;
  TXiEleve* const XiEleve;
  TXiRelationEleveResponsable* const XiRelationEleveResponsable;
  TXiRelationRessourceEleve* const XiRelationRessourceEleve;

 protected:
  bool LireIndividu(uint32_t AResponsable, TypeIndividuAffiche& AIndividu) const override;
};

}  // namespace korvo
