// TRequetesVisuEntreprise: the letter texts of companies (IRequetesVisuIndividu: the civility and names of the
// company's contact, the company's address); it holds the references below (set once, not owned).
#pragma once

#include <cstdint>

#include "planning/requetes/RequetesVisuIndividu.h"

namespace korvo {

class TXiActiviteEntreprise;
class TXiEntreprise;
class TXiFonctionDansEntreprise;

// Main thread only, as the base that owns it.
class TRequetesVisuEntreprise : public TRequetesVisuIndividu {
  KORVO_CLASSE(TRequetesVisuEntreprise, TRequetesVisuIndividu)
 public:
  TRequetesVisuEntreprise(TXiEntreprise* AXiEntreprise, TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays,
                          TXiFonctionDansEntreprise* AXiFonctionDansEntreprise,
                          TXiActiviteEntreprise* AXiActiviteEntreprise)
      : TRequetesVisuIndividu(AXiCivilite, AXiLieu, AXiPays),
        XiEntreprise(AXiEntreprise),
        XiFonctionDansEntreprise(AXiFonctionDansEntreprise),
        XiActiviteEntreprise(AXiActiviteEntreprise) {}

  TXiEntreprise* const XiEntreprise;
  TXiFonctionDansEntreprise* const XiFonctionDansEntreprise;
  TXiActiviteEntreprise* const XiActiviteEntreprise;

 protected:
  bool LireIndividu(uint32_t AEntreprise, TypeIndividuAffiche& AIndividu) const override;
};

}  // namespace korvo
