// IServiceModule: the modules (named, coded blocks of subjects that curricula include), whole, in wire order; and
// its accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceModule : public virtual IInterface {
  KORVO_INTERFACE(IServiceModule, "{F816C161-4206-45AA-9F49-C1C62EFB4BD5}")
 public:
  // With an empty code.
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void CreerAvecCode(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) = 0;
  // The copy takes a free copy name, the code, the subjects and the families of the source; whole or not at all.
  virtual void Dupliquer(uint32_t ANumeroModuleADupliquer, uint32_t& ANumeroCree) = 0;
  // AModulesCrees: the copies made, ascending.
  [[nodiscard]] virtual TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauModules,
                                                         std::vector<uint32_t>& AModulesCrees,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroModule, const std::string& ALibelle) = 0;
  virtual void ModifierCode(uint32_t ANumeroModule, const std::string& ACode) = 0;
  virtual void ModifierProprio(uint32_t ANumeroModule, uint32_t ANumeroCopieUtilisateur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauModules,
                                                               uint32_t ANumeroCopieUtilisateur,
                                                               TypeOptionOperationTableau AOption) = 0;
  // Refused (TResultatBaseSuppressionImpossible) while a curriculum includes the module; otherwise with its
  // subjects and its families.
  virtual void Supprimer(uint32_t ANumeroModule) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModules,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceModule() = default;
};
KORVO_INVOCABLE(IServiceModule, (Creer, ALibelle, out ANumeroCree), (CreerAvecCode, ALibelle, ACode, out ANumeroCree),
                (Dupliquer, ANumeroModuleADupliquer, out ANumeroCree),
                (DupliquerTableau, ATableauModules, out AModulesCrees, AOption),
                (ModifierLibelle, ANumeroModule, ALibelle), (ModifierCode, ANumeroModule, ACode),
                (ModifierProprio, ANumeroModule, ANumeroCopieUtilisateur),
                (ModifierProprioTableau, ATableauModules, ANumeroCopieUtilisateur, AOption), (Supprimer, ANumeroModule),
                (SupprimerTableau, ATableauModules, AOption));

inline TRef<IServiceModule> ServiceModule(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceModule>();
}
inline TRef<IServiceModule> ServiceModule(TBaseXi& ABase) { return ServiceDeBase<IServiceModule>(ABase); }

}  // namespace korvo
