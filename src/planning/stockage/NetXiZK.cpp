#include "planning/stockage/NetXiZK.h"

#include <algorithm>
#include <array>
#include <span>

#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "bases/ConvertisseursNet.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

uint32_t IdentVersNumero(TXiClientServeur_* cible, uint32_t ident, TRegleReference regle, TRef<IResultat>& erreurs,
                         TXiClientServeur_* source) {
  return ConvertirIdentEnNumero(cible, ident, regle.Obligatoire, regle.Defaut, regle.AvecDefaut, erreurs, source);
}

uint32_t NumeroVersIdent(TXiClientServeur_* cible, uint32_t numero, TRegleReference regle, TRef<IResultat>& erreurs,
                         TXiClientServeur_* source) {
  return ConvertirNumeroEnIdent(cible, numero, regle.Obligatoire, regle.Defaut, regle.AvecDefaut, erreurs, source);
}

bool AvecCanarisPlanning(const TNetBase& base) {
  if (base.GenreFormatFichier() != 4) return true;
  const std::vector<uint8_t>& numeros = base.GetVersionLue().Numeros;
  if (numeros.empty()) return true;
  static constexpr std::array<uint8_t, 3> kPremiereAvecCanaris{8, 0, 2};
  const std::span<const uint8_t> troisPremiers(numeros.data(), std::min<size_t>(numeros.size(), 3));
  return TypeVersion::ComparerNumeros(troisPremiers, kPremiereAvecCanaris) >= 0;
}

TypeOptionsStockage TNetXiCommunProduits::OptionsStockage() const {
  TypeOptionsStockage options = TNetXi::OptionsStockage();
  if (!FEcriture && !AvecCanarisPlanning(*GetNetBase())) options.Canari = false;
  return options;
}

void TNetXiCommunProduits::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  FEcriture = true;
  const TGardeSortie fin([this] { FEcriture = false; });
  TNetXi::Serialiser(formateur, format);
}

TNetXiZK::TNetXiZK(TNetBase* base, std::string cle, TXiClientServeur_* xi, size_t tailleEnregistrement)
    : TNetXiCommunProduits(base, std::move(cle), xi, tailleEnregistrement),
      FBaseXiZK(BaseXiZKDe(base)),
      FVersionInscription(base ? base->GetVersion() : TypeVersion()) {}

bool TNetXiZK::RemplirLigneSQLArticle(TDictionnaireStructureChamp& champs, uint32_t numero, TRef<IResultat>& erreurs) {
  void* net = AllouerEnregistrement();
  const TGardeSortie liberer([&] { LibererEnregistrement(net); });
  if (ConvertirArticle(numero, net, erreurs) == 0) return false;
  RemplirLigneSQL(champs, net);
  return true;
}

std::string TNetXiZK::NomClasseTable(const TXiClientServeur_* table) { return table ? table->NomTable() : ""; }

}  // namespace korvo
