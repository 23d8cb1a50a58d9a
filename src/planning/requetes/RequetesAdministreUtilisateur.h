// TRequetesAdministreUtilisateur: the query object of the user copies and user-group copies that administered parties
// name; it holds the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

// Main thread only, as the base that owns it.
class TRequetesAdministreUtilisateur : public TRequetesXi {
  KORVO_CLASSE(TRequetesAdministreUtilisateur, TRequetesXi)
 public:
  TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
                                 TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
      : XiCopieUtilisateur(AXiCopieUtilisateur), XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiCopieGroupeUtilisateur* const XiCopieGroupeUtilisateur;
};

}  // namespace korvo
