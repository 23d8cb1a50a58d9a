// TServiceCopieUtilisateur: the user-copy service. Creation, identity and deletion each run in a transaction of their
// own; the hand-over of owned articles goes through the services of the nine owning tables, in a nested transaction.
// The copies mirror the user base, so a call from the network is an administrator's only. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_CopieUtilisateur.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceCopieUtilisateur : public TServiceEntite, public virtual IServiceCopieUtilisateur {
  KORVO_CLASSE(TServiceCopieUtilisateur, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceCopieUtilisateur)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint32_t AOriginal, const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const std::string& ANom, const std::string& APrenom) override;
  // The protections, recipient entries and staff records of the copy go through the course, resource, booking-request
  // and staff services, inside this transaction.
  void Supprimer(uint32_t ANumeroCopieUtilisateur) override;
  // Each of the nine steps in a nested transaction: a step that raises is undone and passed over; a step that raised
  // or a batch that reports a failure makes the final check refuse, as does an article still owned, and the whole
  // hand-over is undone.
  void TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
