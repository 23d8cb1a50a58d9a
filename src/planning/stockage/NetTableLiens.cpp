#include "planning/stockage/NetTableLiens.h"

#include <string>

#include "planning/stockage/AdaptateursZK.h"

namespace korvo {

bool DecrireLiens(const TDescriptionLiens& d, const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable(d.Table);
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  std::vector<std::string_view> colonnes;
  for (const auto& [colonne, fk, classe] : d.Colonnes) {
    if (d.Cardinaux)
      Colonne<TStructureChampCardinal>(t, colonne, d.NonNuls);
    else
      Colonne<TStructureChampReference>(t, colonne, d.NonNuls);
    colonnes.push_back(colonne);
  }
  t.SetContraintePK(d.Cle, {"IDENT"});
  for (const auto& [colonne, fk, classe] : d.Colonnes)
    t.AjouterContrainteFK(fk, colonne, DescriptionTable(tables, classe));
  if (d.Index)
    t.AjouterIndex(d.Index, true, d.IndexDernierSeul ? std::vector<std::string_view>{colonnes.back()} : colonnes);
  return true;
}

}  // namespace korvo
