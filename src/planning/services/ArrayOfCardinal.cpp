#include "planning/services/ArrayOfCardinal.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

namespace {

template <class T>
TCustomArray* CopieDe(const T& source) {
  auto copie = Creer<T>();
  copie->Copier(source);
  return copie.release();
}

}  // namespace

TCustomArray* TArrayOfCardinal_::Cloner() const { return CopieDe(*this); }
TCustomArray* TArrayOfCardinal::Cloner() const { return CopieDe(*this); }
TCustomArray* TArrayOfNumero::Cloner() const { return CopieDe(*this); }
TCustomArray* TArrayOfDomaine_::Cloner() const { return CopieDe(*this); }
TCustomArray* TArrayOfDomaine::Cloner() const { return CopieDe(*this); }

TArrayOfNumero::TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
  SetDoublonsAutorises(ADoublonsAutorises);
  SetToujoursTrie(AToujoursTrie);
}

std::vector<uint32_t> TArrayOfNumero::VersTableauCardinal() const {
  std::vector<uint32_t> r(static_cast<size_t>(GetNombre()));
  for (int32_t i = 0; i < GetNombre(); ++i) r[static_cast<size_t>(i)] = GetElement(i);
  return r;
}

void TArrayOfNumero::AffecterTableau(std::span<const uint32_t> ANumeros) {
  Vider();
  if (GetToujoursTrie()) {
    for (uint32_t n : ANumeros) Ajouter(n);
    return;
  }
  SetTaille(static_cast<int32_t>(ANumeros.size()));
  for (uint32_t n : ANumeros) Ajouter(n);
  MarquerNonTrie();
}

void InitialiserArrayOfCardinal() {
  UneSeuleFois([] {
    InitialiserTableauxTypes();
    InitialiserParametreDomaine();
    DeclarerMetaInfoClasse<TArrayOfCardinal_>();
    DeclarerMetaInfoClasse<TArrayOfCardinal>();
    DeclarerMetaInfoClasse<TArrayOfNumero>();
    DeclarerMetaInfoClasse<TArrayOfDomaine_>();
    DeclarerMetaInfoClasse<TArrayOfDomaine>();
  });
}

}  // namespace korvo
