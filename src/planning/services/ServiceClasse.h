// The class service of a planning base: the 61 operations of the resource service, then the creation of a class,
// the flag that derives a class's links from its students and the report-card and transcript templates of classes
// (wire methods 64 to 68). A wrong genre is answered as the element's TResultatBaseContexteIncorrect, never
// raised; a missing right raises. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceClasse : public virtual IServiceRessource {
  KORVO_INTERFACE(IServiceClasse, guids::IServiceClasse)
 public:
  // A class with one unnamed partition (CreerRessource); an empty name is refused.
  virtual void Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur,
                     uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLiensSelonElevesDuTableau(const TTableau& ATableauClasses,
                                                                          bool ALiensSelonEleves,
                                                                          TypeOptionOperationTableau AOption) = 0;
  // ANumeroMaquette: a report-card (transcript) template; 0 is refused.
  [[nodiscard]] virtual TRef<IResultat> ModifierMaquetteBulletinDuTableau(const TTableau& ATableauClasses,
                                                                          uint32_t ANumeroMaquette,
                                                                          TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMaquetteReleveDuTableau(const TTableau& ATableauClasses,
                                                                        uint32_t ANumeroMaquette,
                                                                        TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceClasse() = default;
};
// 66 methods: more than one variadic list holds, so the two lists are joined as sequences.
KORVO_DETAIL_INVOCABLE(IServiceClasse,
                       BOOST_PP_VARIADIC_TO_SEQ(KORVO_METHODES_SERVICE_RESSOURCE) BOOST_PP_VARIADIC_TO_SEQ(
                           (Creer, ACode, ANom, AEffectif, ACouleur, out ANumeroCree),
                           (ModifierLiensSelonEleves, ANumeroRessource, ALiensSelonEleves),
                           (ModifierLiensSelonElevesDuTableau, ATableauClasses, ALiensSelonEleves, AOption),
                           (ModifierMaquetteBulletinDuTableau, ATableauClasses, ANumeroMaquette, AOption),
                           (ModifierMaquetteReleveDuTableau, ATableauClasses, ANumeroMaquette, AOption)));

inline TRef<IServiceClasse> ServiceClasse(TBaseXi& ABase) { return ServiceDeBase<IServiceClasse>(ABase); }

}  // namespace korvo
