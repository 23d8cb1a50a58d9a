#include "planning/services/AccesServicesZK.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

namespace {

// The service I of the planning base in use called; false when anything raised, without a base or a service.
template <class I, class F>
bool AppelServicePlanning(F&& AAppel) {
  try {
    TBaseXiZK* base = GetBaseXiZK();
    TRef<I> service = base && base->ListeProxies() ? ServiceDeListe<I>(*base->ListeProxies()) : nullptr;
    return service && AAppel(*service);
  } catch (...) {
    return false;
  }
}

}  // namespace

bool FamilleAjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                       uint32_t ANumeroArticle, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  return AppelServicePlanning<IServiceFamille>([&](IServiceFamille& s) {
    s.AjouterSousFamilleAElement(ANumeroSousFamille, AGenreFamille, ANumeroArticle, ANumeroCree);
    return ANumeroCree != 0;
  });
}

bool FamilleSupprimerRelations(const std::vector<uint32_t>& ARelations) {
  if (ARelations.empty()) return true;
  return AppelServicePlanning<IServiceFamille>([&](IServiceFamille& s) {
    const TRef<IResultat> resultat = s.SupprimerTableauRelationsFamille(ARelations, OOT_ContinuerSiErreur);
    return !resultat || !resultat->EstErreur();
  });
}

}  // namespace korvo
