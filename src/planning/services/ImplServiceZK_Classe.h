// TServiceClasse: the class service, the resource service with the five operations of classes; it registers only
// IServiceClasse. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ServiceClasse.h"

namespace korvo {

class TServiceClasse : public TServiceRessource, public virtual IServiceClasse {
  KORVO_CLASSE(TServiceClasse, TServiceRessource)
  KORVO_INTERFACES(TServiceRessource, IServiceClasse)
 public:
  using TServiceRessource::TServiceRessource;

  void Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur,
             uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) override;
  [[nodiscard]] TRef<IResultat> ModifierLiensSelonElevesDuTableau(const TTableau& ATableauClasses,
                                                                  bool ALiensSelonEleves,
                                                                  TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMaquetteBulletinDuTableau(const TTableau& ATableauClasses,
                                                                  uint32_t ANumeroMaquette,
                                                                  TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMaquetteReleveDuTableau(const TTableau& ATableauClasses,
                                                                uint32_t ANumeroMaquette,
                                                                TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The right, the existence and default-article check and the record; for another genre, the result to answer.
  [[nodiscard]] TRef<IResultat> LireClasse(uint32_t AClasse, TypeRessource& ARessource);
  // The template field of one class (AChamp), its table checked for the number.
  template <class X>
  [[nodiscard]] TRef<IResultat> ModifierMaquette(uint32_t AClasse, uint32_t ANumeroMaquette, X* ATable,
                                                 uint32_t TypeRessource::*AChamp);
};

}  // namespace korvo
