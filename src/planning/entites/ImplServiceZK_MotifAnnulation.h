// TServiceMotifAnnulation: the cancellation-reason service of a planning base. A reason made the default, at its
// creation or afterwards, is the only one: the others lose the mark in the same transaction. Remote calls need a
// user whose group may modify the base. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_MotifAnnulation.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceMotifAnnulation : public TServiceEntite, public virtual IServiceMotifAnnulation {
  KORVO_CLASSE(TServiceMotifAnnulation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceMotifAnnulation)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& AMotif, bool AEstDefaut, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroMotifAnnulation, const std::string& AMotif) override;
  void ModifierEstDefaut(uint32_t ANumeroMotifAnnulation) override;
  void Supprimer(uint32_t ANumeroMotifAnnulation) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMotifsAnnulation,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // Every default reason but AGardee loses the mark, in the caller's transaction.
  void RetirerDefaut(uint32_t AGardee);
};

}  // namespace korvo
