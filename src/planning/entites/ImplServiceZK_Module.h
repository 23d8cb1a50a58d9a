// TServiceModule: the module service. Its subjects go through the curriculum-subject service, its families through
// the family service. A copy is made whole (the module under a free copy name, its subjects and families) in a
// transaction of its own, or not at all; so is a deletion. From the network each operation needs the profile right
// it names. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Module.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

struct TypeModule;

class TServiceModule : public TServiceEntite, public virtual IServiceModule {
  KORVO_CLASSE(TServiceModule, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceModule)
 public:
  using TServiceEntite::TServiceEntite;

  // The copy names: at most this many characters, drawn at most this many times.
  static constexpr int32_t kTailleNomCopie = 100;
  static constexpr int32_t kEssaisNomCopie = 50;

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void CreerAvecCode(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) override;
  void Dupliquer(uint32_t ANumeroModuleADupliquer, uint32_t& ANumeroCree) override;
  // Each module copied in a transaction of its own: a failed one is listed, nothing of its copy left.
  [[nodiscard]] TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>& ATableauModules,
                                                 std::vector<uint32_t>& AModulesCrees,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierLibelle(uint32_t ANumeroModule, const std::string& ALibelle) override;
  void ModifierCode(uint32_t ANumeroModule, const std::string& ACode) override;
  void ModifierProprio(uint32_t ANumeroModule, uint32_t ANumeroCopieUtilisateur) override;
  [[nodiscard]] TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauModules,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroModule) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModules,
                                                 TypeOptionOperationTableau AOption) override;

  // The label of a copy of the module: the first candidate of the copy-name generator that no module of its code
  // bears (the last drawn when the tries run out).
  std::string NomCopie(const TypeModule& AModule) const;

 protected:
  void DefinirProxies() override;

 private:
  uint32_t CreerModule(const std::string& ALibelle, const std::string& ACode);
  uint32_t Copier(uint32_t ANumeroModule);
  void ModifierTexte(uint32_t ANumeroModule, std::string TypeModule::*AChamp, const std::string& AValeur);
};

}  // namespace korvo
