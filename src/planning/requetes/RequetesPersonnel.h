// TRequetesPersonnel: the query object of staff members and their credentials; it holds the references below (set
// once, not owned).
#pragma once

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

  TXiPersonnel* const XiPersonnel;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiAuthentifiant* const XiAuthentifiant;
};

}  // namespace korvo
