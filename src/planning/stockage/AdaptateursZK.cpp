#include "planning/stockage/AdaptateursZK.h"

#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

TBaseXiZK* BaseXiZKDe(TNetBase* netBase) {
  auto* trans = dynamic_cast<TNetBaseTrans*>(netBase);
  return trans ? dynamic_cast<TBaseXiZK*>(trans->GetBaseXi()) : nullptr;
}

bool VersionAvant(const TNetBase& netBase, const std::vector<uint8_t>& seuil) {
  return TypeVersion::ComparerNumeros(netBase.GetVersion().Numeros, seuil) < 0;
}

const TStructureTable* DescriptionTable(const TDictionnaireStructures& tables, std::string_view classe) {
  auto it = tables.find(classe);
  return it == tables.end() ? nullptr : it->second;
}

bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, const std::string& valeur) {
  auto* champ = champs.Champ<TStructureChampChaine>(nom);
  if (champ) champ->SetValeur(valeur);
  return champ != nullptr;
}

bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, const TypeDomaine& valeur) {
  auto* champ = champs.Champ<TStructureChampDomaine>(nom);
  if (champ) champ->SetValeur(valeur);
  return champ != nullptr;
}

bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, TDateTime valeur) {
  auto* champ = champs.Champ<TStructureChampDate>(nom);
  if (champ) champ->SetValeur(valeur);
  return champ != nullptr;
}

bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, bool valeur) {
  auto* champ = champs.Champ<TStructureChampBoolean>(nom);
  if (champ) champ->SetValeur(valeur);
  return champ != nullptr;
}

bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, double valeur) {
  auto* champ = champs.Champ<TStructureChampDouble>(nom);
  if (champ) champ->SetValeur(valeur);
  return champ != nullptr;
}

bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, int64_t valeur) {
  TStructureChamp* champ = champs.Get(nom);
  if (auto* c = dynamic_cast<TStructureChampCardinal*>(champ))
    c->SetValeur(static_cast<uint32_t>(valeur));
  else if (auto* i = dynamic_cast<TStructureChampInteger*>(champ))
    i->SetValeur(static_cast<int32_t>(valeur));
  else if (auto* couleur = dynamic_cast<TStructureChampCouleur*>(champ))
    couleur->SetValeur(static_cast<TColor>(valeur));
  else
    return false;
  return true;
}

}  // namespace korvo
