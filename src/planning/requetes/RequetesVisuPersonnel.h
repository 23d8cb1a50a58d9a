// TRequetesVisuPersonnel: the display texts of staff members (a user's name in a chosen form, the logins; no
// address); it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "planning/requetes/FormesNom.h"
#include "planning/requetes/RequetesVisuIndividu.h"

namespace korvo {

struct TypeUtilisateur;
class TBaseXiUTI;
class TRequetesPersonnel;
class TXiAuthentifiant;
class TXiCopieUtilisateur;
class TXiPersonnel;
class TXiRelationLogisticienSalle;

// Main thread only, as the base that owns it.
class TRequetesVisuPersonnel : public TRequetesVisuIndividu {
  KORVO_CLASSE(TRequetesVisuPersonnel, TRequetesVisuIndividu)
 public:
  TRequetesVisuPersonnel(TXiPersonnel* AXiPersonnel, TXiRelationLogisticienSalle* AXiRelationLogisticienSalle,
                         TXiCopieUtilisateur* AXiCopieUtilisateur, TXiAuthentifiant* AXiAuthentifiant,
                         TXiCivilite* AXiCivilite, TRequetesPersonnel* ARequetesPersonnel)
      : TRequetesVisuIndividu(AXiCivilite, nullptr, nullptr),
        XiPersonnel(AXiPersonnel),
        XiRelationLogisticienSalle(AXiRelationLogisticienSalle),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiAuthentifiant(AXiAuthentifiant),
        RequetesPersonnel(ARequetesPersonnel) {}

  // A user of the user base in the form: its own civility text, name and first name.
  static std::string FormaterNomUtilisateur(const TypeUtilisateur& AUtilisateur, TypeFormeNom AForme);
  // The login, in clear, of the staff member's CAS / Net credential; empty without one.
  std::string LoginCAS(uint32_t APersonnel) const;
  std::string LoginNet(uint32_t APersonnel) const;
  std::string IdentifiantCASPersonnel(uint32_t APersonnel) const { return LoginCAS(APersonnel); }
  std::string IdentifiantConnexionPersonnel(uint32_t APersonnel) const { return LoginNet(APersonnel); }

  TXiPersonnel* const XiPersonnel;
  TXiRelationLogisticienSalle* const XiRelationLogisticienSalle;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiAuthentifiant* const XiAuthentifiant;
  TRequetesPersonnel* const RequetesPersonnel;
  // The user base asked for the users staff members stand for; the registered one (GetBaseXiUTI) when null.
  TBaseXiUTI* BaseUtilisateurs = nullptr;

 protected:
  // A staff member standing for a user copy shows the user's civility and names from the user base (the copy's names
  // when the user base does not hold the user).
  bool LireIndividu(uint32_t APersonnel, TypeIndividuAffiche& AIndividu) const override;

 private:
  std::string Login(uint32_t AAuthentifiant) const;
};

}  // namespace korvo
