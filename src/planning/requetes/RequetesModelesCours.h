// TRequetesModelesCours: the query object of course models and their protections; it holds the references below (set
// once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiModeleCours;
class TXiProtectionModeleCours;

// Main thread only, as the base that owns it.
class TRequetesModelesCours : public TRequetesXi {
  KORVO_CLASSE(TRequetesModelesCours, TRequetesXi)
 public:
  TRequetesModelesCours(TXiModeleCours* AXiModeleCours, TXiProtectionModeleCours* AXiProtectionModeleCours,
                        TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
      : XiModeleCours(AXiModeleCours),
        XiProtectionModeleCours(AXiProtectionModeleCours),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

  TXiModeleCours* const XiModeleCours;
  TXiProtectionModeleCours* const XiProtectionModeleCours;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiCopieGroupeUtilisateur* const XiCopieGroupeUtilisateur;
};

}  // namespace korvo
