#include "serveur/SupRequetesGestionLiensEleves.h"

#include <memory>

#include "planning/evaluation/CacheLiens.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TRequetesGestionLiensEleves::TRequetesGestionLiensEleves(TBaseXiZK& baseXi, TCacheLiens* cacheLiens,
                                                         TCacheElevesEnCommun* cacheElevesEnCommun)
    : FXiB(baseXi), FCacheLiens(cacheLiens), FCacheElevesEnCommun(cacheElevesEnCommun) {}

TRequetesGestionLiensEleves* TRequetesGestionLiensEleves::Creer(TBaseXiZK& baseXi, TCacheLiens* cacheLiens,
                                                                TCacheElevesEnCommun* cacheElevesEnCommun) {
  auto requetes = std::make_unique<TRequetesGestionLiensEleves>(baseXi, cacheLiens, cacheElevesEnCommun);
  TRequetesGestionLiensEleves* p = requetes.get();
  baseXi.AjouterObjet(requetes.release());
  return p;
}

bool TRequetesGestionLiensEleves::LesRessourcesSontLieesParParente(uint32_t ANumeroRessource1,
                                                                   uint32_t ANumeroRessource2) {
  const TypeRessource* r1 = FXiB.XiRessource->Contenu(ANumeroRessource1);
  const TypeRessource* r2 = FXiB.XiRessource->Contenu(ANumeroRessource2);
  if (!r1 || !r2) return false;
  const auto estPartie = [](TypeGenreRessource genre) { return genre == korvo::TD || genre == korvo::Option; };
  if (r1->Genre == korvo::Classe && estPartie(r2->Genre))
    return FXiB.XiRelationRessourcePartition->GetClasseDeRessource(ANumeroRessource2) == ANumeroRessource1;
  if (r2->Genre == korvo::Classe && estPartie(r1->Genre))
    return FXiB.XiRelationRessourcePartition->GetClasseDeRessource(ANumeroRessource1) == ANumeroRessource2;
  return false;
}

bool TRequetesGestionLiensEleves::LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1,
                                                                  uint32_t ANumeroRessource2) {
  if (LesRessourcesSontLieesParParente(ANumeroRessource1, ANumeroRessource2)) return true;
  return FCacheLiens && FCacheLiens->LesRessourcesSuivantesSontLiees(ANumeroRessource1, ANumeroRessource2);
}

bool TRequetesGestionLiensEleves::LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1,
                                                                  uint32_t ANumeroRessource2, bool& AEstLienAuto) {
  AEstLienAuto = false;
  if (LesRessourcesSontLieesParParente(ANumeroRessource1, ANumeroRessource2)) return true;
  return FCacheLiens &&
         FCacheLiens->LesRessourcesSuivantesSontLiees(ANumeroRessource1, ANumeroRessource2, AEstLienAuto);
}

TIntervalDatetimeDynArray TRequetesGestionLiensEleves::GetIntervallesPartiesLiees(uint32_t ANumeroRessource1,
                                                                                  uint32_t ANumeroRessource2) {
  if (LesRessourcesSontLieesParParente(ANumeroRessource1, ANumeroRessource2))
    return {TypeIntervalDateTime::Creer(FXiB.ParametresTemps->GetPremiereDate(), FXiB.ParametresTemps->DerniereDate())};
  return FCacheLiens ? FCacheLiens->GetIntervallesPartiesLiees(ANumeroRessource1, ANumeroRessource2)
                     : TIntervalDatetimeDynArray{};
}

}  // namespace korvo
