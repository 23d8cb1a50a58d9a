// TRequetesPersonnel: the query object of staff members and their credentials; it holds the references below (set
// once, not owned).
#pragma once

#include <cstdint>

#include "tables/BaseXi.h"

namespace korvo {

class TXiAuthentifiant;
class TXiCopieUtilisateur;
class TXiPersonnel;

// Main thread only, as the base that owns it.
class TRequetesPersonnel : public TRequetesXi {
  KORVO_CLASSE(TRequetesPersonnel, TRequetesXi)
 public:
  TRequetesPersonnel(TXiPersonnel* AXiPersonnel, TXiCopieUtilisateur* AXiCopieUtilisateur,
                     TXiAuthentifiant* AXiAuthentifiant)
      : XiPersonnel(AXiPersonnel), XiCopieUtilisateur(AXiCopieUtilisateur), XiAuthentifiant(AXiAuthentifiant) {}

  // The staff member's GAut_Net / GAut_CAS credential; 0 when none.
  uint32_t ChercherAuthentifiants(uint32_t APersonnel) const;
  uint32_t AuthentifiantCASDePersonnel(uint32_t APersonnel) const;

  TXiPersonnel* const XiPersonnel;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiAuthentifiant* const XiAuthentifiant;
};

}  // namespace korvo
