// TRequetesVisuPersonnel: the display texts of staff members (a user's name in a chosen form, the logins); it holds
// the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "planning/requetes/FormesNom.h"
#include "tables/BaseXi.h"

namespace korvo {

struct TypeUtilisateur;
class TRequetesPersonnel;
class TXiAuthentifiant;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiPersonnel;
class TXiRelationLogisticienSalle;

// Main thread only, as the base that owns it.
class TRequetesVisuPersonnel : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuPersonnel, TRequetesVisu)
 public:
  TRequetesVisuPersonnel(TXiPersonnel* AXiPersonnel, TXiRelationLogisticienSalle* AXiRelationLogisticienSalle,
                         TXiCopieUtilisateur* AXiCopieUtilisateur, TXiAuthentifiant* AXiAuthentifiant,
                         TXiCivilite* AXiCivilite, TRequetesPersonnel* ARequetesPersonnel)
      : XiPersonnel(AXiPersonnel),
        XiRelationLogisticienSalle(AXiRelationLogisticienSalle),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiAuthentifiant(AXiAuthentifiant),
        XiCivilite(AXiCivilite),
        RequetesPersonnel(ARequetesPersonnel) {}

  // A user of the user base in the form: its own civility text, name and first name.
  static std::string FormaterNomUtilisateur(const TypeUtilisateur& AUtilisateur, TypeFormeNom AForme);
  // The login, in clear, of the staff member's CAS / Net credential; empty without one.
  std::string LoginCAS(uint32_t APersonnel) const;
  std::string LoginNet(uint32_t APersonnel) const;

  TXiPersonnel* const XiPersonnel;
  TXiRelationLogisticienSalle* const XiRelationLogisticienSalle;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiAuthentifiant* const XiAuthentifiant;
  TXiCivilite* const XiCivilite;
  TRequetesPersonnel* const RequetesPersonnel;

 private:
  std::string Login(uint32_t AAuthentifiant) const;
};

}  // namespace korvo
