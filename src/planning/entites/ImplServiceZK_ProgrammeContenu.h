// TServiceProgrammeContenu: the programme-content service. Within a programme the contents hold the positions 1, 2,
// 3 ...: a new content takes the next one, a deleted content's followers move down by one. Operations entered from
// the network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/schema/I_ServicesCours.h"

namespace korvo {

KORVO_RS(ImplServiceZK_ProgrammeContenu, Cours, "Cours");

class TServiceProgrammeContenu : public TServiceEntite, public virtual IServiceProgrammeContenu {
  KORVO_CLASSE(TServiceProgrammeContenu, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceProgrammeContenu)
 public:
  using TServiceEntite::TServiceEntite;

  // The highest number tried for the name of a copy ("Cours 1" to "Cours 2000").
  static constexpr int32_t kNumeroCopieMaxi = 2000;

  void Creer(uint32_t ANumeroProgramme, const std::string& ANom, uint32_t& ANumeroCree) override;
  // In one transaction; a number whose name the programme already holds is passed over. 0 contents: nothing, not
  // even the programme checked.
  void CreerXNouveaux(uint32_t ANumeroProgramme, uint32_t ANombre, const std::string& ATexte,
                      std::vector<uint32_t>& ANumerosCrees) override;
  // In one transaction: a failure raises and leaves no copy. No partial result (nil), AOption unused.
  [[nodiscard]] TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauProgrammeContenu,
                                                 std::vector<uint32_t>& ATableauProgrammeContenuDupliques,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroProgrammeContenu, const std::string& ANomProgrammeContenu) override;
  void ModifierDescription(uint32_t ANumeroProgrammeContenu, const std::string& ADescriptionProgrammeContenu) override;
  // With the exchange, in a transaction of its own.
  void ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                       bool AAvecInversion) override;
  void ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) override;
  // Each content in a transaction of its own.
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammeContenus,
                                                 TypeOptionOperationTableau AOption) override;

  // The programme's contents by position, then number.
  std::vector<uint32_t> ContenusDuProgramme(uint32_t ANumeroProgramme) const;
  // The documents attached to the content, in the order of the attachments.
  std::vector<uint32_t> DocumentsDuContenu(uint32_t ANumeroProgrammeContenu) const;
  // 1 + the highest position of the programme's contents; 1 without contents.
  int32_t NoOrdreSuivant(uint32_t ANumeroProgramme) const;

 protected:
  void DefinirProxies() override;

 private:
  bool NomPris(uint32_t ANumeroProgramme, const std::string& ANom) const;
  uint32_t CreerContenu(uint32_t ANumeroProgramme, const std::string& ANom);
  void Supprimer(uint32_t ANumeroProgrammeContenu);
};

}  // namespace korvo
