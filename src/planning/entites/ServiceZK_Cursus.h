// IServiceCursus: the curricula, their modules and the subjects removed from them, whole, in wire order; and its
// accessors. A module joins a curriculum only when none of its choice labels is already a label of the curriculum.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceCursus : public virtual IInterface {
  KORVO_INTERFACE(IServiceCursus, "{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}")
 public:
  virtual void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) = 0;
  // ANumeroCree is the curriculum-module relation; TResultatBaseLibelleMatiereExisteDansCursus when a label of the
  // module's subjects is already used in the curriculum.
  virtual void AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) = 0;
  // Recorded under the module table.
  [[nodiscard]] virtual TRef<IResultat> AjouterModules(uint32_t ANumeroCursus,
                                                       const std::vector<uint32_t>& ATableauModules,
                                                       TypeOptionOperationTableau AOption) = 0;
  // Recorded under the curriculum table, each curriculum with the result of its modules.
  [[nodiscard]] virtual TRef<IResultat> AjouterModulesPourTableau(const std::vector<uint32_t>& ATableauCursus,
                                                                  const std::vector<uint32_t>& ATableauModules,
                                                                  TypeOptionOperationTableau AOption) = 0;
  // The copy takes a free copy name, the code, the modules, the subjects and the families of the source; whole or
  // not at all.
  virtual void Dupliquer(uint32_t ANumeroCursusADupliquer, uint32_t& ANumeroCree) = 0;
  // ACursusCrees: the copies made, ascending.
  [[nodiscard]] virtual TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauCursus,
                                                         std::vector<uint32_t>& ACursusCrees,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroCursus, const std::string& ALibelle) = 0;
  virtual void ModifierCode(uint32_t ANumeroCursus, const std::string& ACode) = 0;
  virtual void ModifierProprio(uint32_t ANumeroCursus, uint32_t ANumeroCopieUtilisateur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauCursus,
                                                               uint32_t ANumeroCopieUtilisateur,
                                                               TypeOptionOperationTableau AOption) = 0;
  // Refused (TResultatBaseSuppressionImpossible) while a resource follows the curriculum or a course uses it;
  // otherwise with its subjects, its modules' relations and its families.
  virtual void Supprimer(uint32_t ANumeroCursus) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCursus,
                                                         TypeOptionOperationTableau AOption) = 0;
  // The module leaves the curriculum with the personalisations of its subjects by the curriculum's resources;
  // TResultatBaseSuppressionImpossible when it is not in the curriculum.
  virtual void EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) = 0;
  // Nil for no module.
  [[nodiscard]] virtual TRef<IResultat> EnleverTableauModules(uint32_t ANumeroCursus,
                                                              const std::vector<uint32_t>& ATableauModules,
                                                              TypeOptionOperationTableau AOption) = 0;
  // For each curriculum: the curriculum subjects given or bearing one of the labels, then the modules given.
  [[nodiscard]] virtual TRef<IResultat> Enlever(const std::vector<uint32_t>& ATableauCursus,
                                                const std::vector<uint32_t>& ATableauModules,
                                                const std::vector<uint32_t>& ATableauMatieresCursus,
                                                const std::vector<uint32_t>& ATableauLibelles,
                                                TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceCursus() = default;
};
KORVO_INVOCABLE(IServiceCursus, (Creer, ALibelle, ACode, out ANumeroCree),
                (AjouterModule, ANumeroCursus, ANumeroModule, out ANumeroCree),
                (AjouterModules, ANumeroCursus, ATableauModules, AOption),
                (AjouterModulesPourTableau, ATableauCursus, ATableauModules, AOption),
                (Dupliquer, ANumeroCursusADupliquer, out ANumeroCree),
                (DupliquerTableau, ATableauCursus, out ACursusCrees, AOption),
                (ModifierLibelle, ANumeroCursus, ALibelle), (ModifierCode, ANumeroCursus, ACode),
                (ModifierProprio, ANumeroCursus, ANumeroCopieUtilisateur),
                (ModifierProprioTableau, ATableauCursus, ANumeroCopieUtilisateur, AOption), (Supprimer, ANumeroCursus),
                (SupprimerTableau, ATableauCursus, AOption), (EnleverModule, ANumeroCursus, ANumeroModule),
                (EnleverTableauModules, ANumeroCursus, ATableauModules, AOption),
                (Enlever, ATableauCursus, ATableauModules, ATableauMatieresCursus, ATableauLibelles, AOption));

inline TRef<IServiceCursus> ServiceCursus(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceCursus>();
}
inline TRef<IServiceCursus> ServiceCursus(TBaseXi& ABase) { return ServiceDeBase<IServiceCursus>(ABase); }

}  // namespace korvo
