// TRequetesVisuMaitreDeStage: the display texts of internship supervisors (their place, country, civility and name in
// a chosen form); it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "planning/requetes/FormesNom.h"
#include "tables/BaseXi.h"

namespace korvo {

struct TypeMaitreDeStage;
class TXiCivilite;
class TXiEntreprise;
class TXiFonctionDansEntreprise;
class TXiLieu;
class TXiMaitreDeStage;
class TXiPays;

// Main thread only, as the base that owns it.
class TRequetesVisuMaitreDeStage : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuMaitreDeStage, TRequetesVisu)
 public:
  TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AXiMaitreDeStage, TXiCivilite* AXiCivilite, TXiLieu* AXiLieu,
                             TXiPays* AXiPays, TXiEntreprise* AXiEntreprise,
                             TXiFonctionDansEntreprise* AXiFonctionDansEntreprise)
      : XiMaitreDeStage(AXiMaitreDeStage),
        XiCivilite(AXiCivilite),
        XiLieu(AXiLieu),
        XiPays(AXiPays),
        XiEntreprise(AXiEntreprise),
        XiFonctionDansEntreprise(AXiFonctionDansEntreprise) {}

  // Empty for a missing place, country or civility.
  std::string GetLibelleLieu(uint32_t ALieu) const;
  std::string GetNomPays(uint32_t APays) const;
  std::string GetNomCivilite(uint32_t ACivilite) const;
  // The supervisor's civility (empty when missing), name and first names in the form.
  std::string FormaterNom(const TypeMaitreDeStage& AMaitre, TypeFormeNom AForme) const;

  TXiMaitreDeStage* const XiMaitreDeStage;
  TXiCivilite* const XiCivilite;
  TXiLieu* const XiLieu;
  TXiPays* const XiPays;
  TXiEntreprise* const XiEntreprise;
  TXiFonctionDansEntreprise* const XiFonctionDansEntreprise;
};

}  // namespace korvo
