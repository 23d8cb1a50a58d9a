// TServiceAdministreUtilisateur: brings the planning base's copies of the user base in line with it (the user-group
// copies, the user copies, and the staff entries of the user copies), also for the storage adapters and the served
// base's observers. It opens no transaction: a call is all or nothing within its caller's. Calls entered from the
// network need an administrator of the data server (the remote guard it is given); calls in the process are not
// checked. Without a user base nothing changes; without a served data server the staff entries are left as they are.
// Main thread only.
#pragma once

#include <cstdint>

#include "planning/entites/ServiceZK_AdministreUtilisateur.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TBaseXiUTI;
class TRequetesAdministreUtilisateur;

class TServiceAdministreUtilisateur : public TServiceEntite, public virtual IServiceAdministreUtilisateur {
  KORVO_CLASSE(TServiceAdministreUtilisateur, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceAdministreUtilisateur)
 public:
  using TServiceEntite::TServiceEntite;

  void SynchroniserGeneral(const TypeVersion& AVersionLue) override;
  // Each group renamed on its copy (found by NoOriginal), else a copy of its name re-linked, else a copy created;
  // the copies of groups that are gone are un-linked (NoOriginal 0), none deleted.
  void SynchroniserCopieGroupeUtilisateur() override;
  // The same for the users (a copy found by name takes the user's Nom, Prenom, number and group copy); before
  // version 8 a copy is found by the user's clear login in its Nom, with no Prenom. Copies of users that are gone
  // are un-linked, and lose a group copy that no longer exists.
  void SynchroniserCopieUtilisateur(const TypeVersion& AVersionLue) override;
  // A staff entry for each named copy of a user assigned to the served data server (not the guest), in the
  // secretariat's space unless its group only consults; an entry whose group only consults loses its space. With
  // AAvecSuppression the entries of copies of users gone, of the guest or of users not assigned are deleted.
  void SynchroniserPersonnel(bool AAvecSuppression) override;

 protected:
  void DefinirProxies() override;

 private:
  TRequetesAdministreUtilisateur& Requetes() const;
  TBaseXiUTI* BaseUtilisateurs() const;
  // The user's group on the served data server; 0 for the super user or a user not assigned there.
  uint32_t GroupeAffecte(uint32_t AUtilisateur) const;
  // The group copy of the user's group (0 when none).
  uint32_t CopieGroupeDe(uint32_t AUtilisateur) const;
};

}  // namespace korvo
