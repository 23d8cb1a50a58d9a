#include "planning/importexport/SupImportExportMatierePerso.h"

#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "serialisation/Resultat.h"

namespace korvo {

namespace {

// Whether the result or one of its own results is an error.
bool ResultatEnErreur(IResultat& AResultat) {
  if (AResultat.EstErreur()) return true;
  for (const TRef<IResultat>& r : AResultat.GetResultats())
    if (r && ResultatEnErreur(*r)) return true;
  return false;
}

}  // namespace

bool AjouterMatierePersoARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre,
                                   uint32_t AMatierePerso) {
  TBaseXiZK* b = GetBaseXiZK();
  if (!b) return false;
  uint32_t relation = 0;
  if (!AppelServiceImport<IServiceRessource>(*b, "IServiceRessource.AjouterMatiere", [&](IServiceRessource& s) {
        s.AjouterMatiere(ARessource, AMatiere, AGenre, relation, AMatierePerso);
      }))
    return false;
  if (relation == 0 || !b->XiRelationRessourceMatiere->Contenu(relation)) return false;
  b->XiRelationRessourceMatiere->Curseur()->Acceder(relation);
  return true;
}

bool AjouterMatiereARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre) {
  return AjouterMatierePersoARessource(ARessource, AMatiere, AGenre, 0);
}

bool ModifierMatierePersoRessources(const std::vector<uint32_t>& ARessources, uint32_t AMatiere, uint32_t AMatierePerso,
                                    bool AUniquement) {
  if (ARessources.empty()) return true;
  TBaseXiZK* b = GetBaseXiZK();
  if (!b) return false;
  bool enErreur = false;
  if (!AppelServiceImport<IServiceRessource>(
          *b, "IServiceRessource.ModifierMatierePersoDuTableau", [&](IServiceRessource& s) {
            TRef<IResultat> r = s.ModifierMatierePersoDuTableau(ARessources, AMatiere, AMatierePerso, AUniquement,
                                                                OOT_ContinuerSiErreur);
            enErreur = r && ResultatEnErreur(*r);
          }))
    return false;
  return !enErreur;
}

}  // namespace korvo
