// TRequetesPersonnel: the query object of staff members and their credentials; it holds the references below (set
// once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "tables/BaseXi.h"

namespace korvo {

KORVO_RS(RequetesPersonnel, EspaceSecretariat, "Secrétariat");
KORVO_RS(RequetesPersonnel, EspaceAppariteur, "Appariteur");

// The text of a staff member's web space (TypeEspaceZadadAva): empty for EPN_Aucun or any other value.
std::string LibelleEspaceZadadAva(uint8_t AEspace);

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
  // The staff member of a GAut_Net / GAut_CAS login; 0 when none.
  uint32_t PersonnelDeLoginNet(std::string_view ALogin) const;
  uint32_t PersonnelDeLoginCAS(std::string_view ALogin) const;
  // The clear password of the staff member's GAut_Net credential; empty for a missing staff member or without
  // credential. A staff member tied to a user copy has no clear password anywhere (the user base keeps only a
  // verifier of its user's password): empty. For in-process callers only: never sent to a remote service nor
  // written to a journal.
  std::string MotDePassePersonnel(uint32_t APersonnel) const;

  TXiPersonnel* const XiPersonnel;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiAuthentifiant* const XiAuthentifiant;
};

}  // namespace korvo
