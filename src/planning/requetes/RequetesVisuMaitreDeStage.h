// TRequetesVisuMaitreDeStage: the display texts of internship supervisors (their place, country, civility and name in
// a chosen form; the address is their company's); it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "planning/requetes/FormesNom.h"
#include "planning/requetes/RequetesVisuIndividu.h"

namespace korvo {

struct TypeMaitreDeStage;
class TXiEntreprise;
class TXiFonctionDansEntreprise;
class TXiMaitreDeStage;

// Main thread only, as the base that owns it.
class TRequetesVisuMaitreDeStage : public TRequetesVisuIndividu {
  KORVO_CLASSE(TRequetesVisuMaitreDeStage, TRequetesVisuIndividu)
 public:
  TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AXiMaitreDeStage, TXiCivilite* AXiCivilite, TXiLieu* AXiLieu,
                             TXiPays* AXiPays, TXiEntreprise* AXiEntreprise,
                             TXiFonctionDansEntreprise* AXiFonctionDansEntreprise)
      : TRequetesVisuIndividu(AXiCivilite, AXiLieu, AXiPays),
        XiMaitreDeStage(AXiMaitreDeStage),
        XiEntreprise(AXiEntreprise),
        XiFonctionDansEntreprise(AXiFonctionDansEntreprise) {}

  // The supervisor's civility (empty when missing), name and first names in the form.
  std::string FormaterNom(const TypeMaitreDeStage& AMaitre, TypeFormeNom AForme) const;

  TXiMaitreDeStage* const XiMaitreDeStage;
  TXiEntreprise* const XiEntreprise;
  TXiFonctionDansEntreprise* const XiFonctionDansEntreprise;

 protected:
  // The address of the supervisor's company; none when it has no company that can be read.
  bool LireIndividu(uint32_t AMaitre, TypeIndividuAffiche& AIndividu) const override;
};

}  // namespace korvo
