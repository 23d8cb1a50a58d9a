// TChaineCourteNet<N>: a short string in the raw form of stored records (a 16-bit length, then all N UTF-16 units,
// those past the length zero: 2 + 2N bytes), and the conversion of one to text that a stored -> memory conversion
// uses: a stored length above the capacity becomes an error of the article instead of a text.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "serialisation/ChainesCourtes.h"
#include "serialisation/Formatter.h"

namespace korvo {

template <int N>
struct TSerialisateurChaineCourteNet : TSerializerDecl {
  static int32_t SerialiserChaineCourteNet(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f) {
    auto* chaine = static_cast<TChaineCourte<N>*>(valeur);
    int32_t octets = mode == mSerialise ? f->EcrireWord(chaine->FLongueur) : f->LireWord(chaine->FLongueur);
    for (char16_t& unite : chaine->FCaracteres) {
      uint16_t u = static_cast<uint16_t>(unite);
      octets += mode == mSerialise ? f->EcrireWord(u) : f->LireWord(u);
      unite = static_cast<char16_t>(u);
    }
    return octets;
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourteNet; }
};

template <int N>
struct TChaineCourteNet : TChaineCourte<N> {
  using DefaultSerializer = TSerialisateurChaineCourteNet<N>;
  using TChaineCourte<N>::TChaineCourte;
  static std::string NomType() { return "TypeChaineCourte" + std::to_string(N); }
};
static_assert(sizeof(TChaineCourteNet<8>) == 18 && sizeof(TChaineCourteNet<25>) == 52);

// The text of a stored short string; a length above the capacity gives "" and one error under `contexte`.
template <int N>
std::string TexteChaineCourte(const TChaineCourte<N>& chaine, TRef<IResultat>& erreurs, std::string_view contexte) {
  if (chaine.FLongueur <= N) return chaine.Texte();
  AjouterErreurSous(erreurs, contexte, Format(ChainesCourtes_RS_LongueurInvalide, {int32_t(chaine.FLongueur), N}));
  return {};
}

}  // namespace korvo
