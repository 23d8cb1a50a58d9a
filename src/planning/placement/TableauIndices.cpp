#include "planning/placement/TableauIndices.h"

#include <algorithm>
#include <unordered_set>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/CustomFormateur.h"

namespace korvo {

TObjet* TInstanciateurTableauIndices::Instancier() {
  return Creer<TTableauIndices>(TTableauIndices::PasParDefaut).release();
}

TTableauIndices::TTableauIndices(int32_t APas) : FPas(APas > 0 ? APas : PasParDefaut) {}

uint32_t TTableauIndices::GetElement0(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= FNombre) ErreurEtendue();
  return FElements[static_cast<size_t>(AIndice)];
}

void TTableauIndices::Vider() {
  FElements = {};
  FCapacite = FNombre = 0;
}

void TTableauIndices::Reserver(int64_t ANombre) {
  if (ANombre <= FCapacite) return;
  const int64_t pas = FPas;
  const int64_t capacite = (ANombre + pas - 1) / pas * pas;
  if (capacite > INT32_MAX) throw EOutOfMemory("Tableau d'indices trop grand");
  FElements.resize(static_cast<size_t>(capacite));
  FCapacite = static_cast<int32_t>(capacite);
}

void TTableauIndices::Inserer(int32_t APosition0, uint32_t AValeur) {
  Reserver(int64_t{FNombre} + 1);
  std::copy_backward(FElements.begin() + APosition0, FElements.begin() + FNombre, FElements.begin() + FNombre + 1);
  FElements[static_cast<size_t>(APosition0)] = AValeur;
  ++FNombre;
}

int32_t TTableauIndices::RechercherPosition(uint32_t AValeur) const {
  const auto p = std::lower_bound(begin(), end(), AValeur);
  return static_cast<int32_t>(p - begin()) + 1;
}

bool TTableauIndices::Chercher(uint32_t AValeur, int32_t& APosition) const {
  APosition = RechercherPosition(AValeur);
  return APosition <= FNombre && FElements[static_cast<size_t>(APosition - 1)] == AValeur;
}

bool TTableauIndices::IndiceDe(uint32_t AValeur, int32_t& APosition) const {
  const auto p = std::find(begin(), end(), AValeur);
  APosition = p == end() ? 0 : static_cast<int32_t>(p - begin()) + 1;
  return p != end();
}

bool TTableauIndices::AjouterTrie(uint32_t AValeur) {
  int32_t position;
  if (Chercher(AValeur, position)) return false;
  Inserer(position - 1, AValeur);
  return true;
}

void TTableauIndices::AjouterTries(TTableauOuvert<uint32_t> AValeurs) {
  const std::vector<uint32_t> copie(AValeurs.begin(), AValeurs.end());  // the values may be this array's own
  for (uint32_t v : copie) AjouterTrie(v);
}

bool TTableauIndices::Ajouter(uint32_t AValeur) {
  Inserer(FNombre, AValeur);
  return true;
}

void TTableauIndices::Dedoublonner() {
  std::vector<uint32_t> premieres;
  std::unordered_set<uint32_t> vues;
  for (uint32_t v : *this)
    if (vues.insert(v).second) premieres.push_back(v);
  FNombre = static_cast<int32_t>(premieres.size());
  std::copy(premieres.begin(), premieres.end(), FElements.begin());
}

void TTableauIndices::CopierDepuis(const TTableauIndices& ATableau) {
  if (&ATableau == this) return;
  FElements = ATableau.FElements;
  FCapacite = ATableau.FCapacite;
  FNombre = ATableau.FNombre;
}

void TTableauIndices::Concatener(const TTableauIndices& ATableau) {
  const std::vector<uint32_t> autres(ATableau.begin(), ATableau.end());
  Reserver(int64_t{FNombre} + static_cast<int64_t>(autres.size()));
  std::copy(autres.begin(), autres.end(), FElements.begin() + FNombre);
  FNombre += static_cast<int32_t>(autres.size());
}

TCardinalDynArray TTableauIndices::VersTableau() const { return TCardinalDynArray(begin(), end()); }

void TTableauIndices::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FNombre);
  for (uint32_t v : *this) AFormateur->EcrireCardinal(v);
}

void TTableauIndices::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  Vider();
  if (FPas <= 0) FPas = PasParDefaut;
  int32_t nombre = 0;
  if (AFormateur->LireInteger(nombre) < 0) TCustomFormateur::ErreurLecture();
  // Every number takes at least one byte, whatever the formatter.
  TStream* flux = AFormateur->GetFlux();
  if (nombre < 0 || (flux && nombre > flux->Restant())) TCustomFormateur::ErreurLecture();
  Reserver(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t v = 0;
    if (AFormateur->LireCardinal(v) < 0) {
      Vider();
      TCustomFormateur::ErreurLecture();
    }
    FElements[static_cast<size_t>(i)] = v;
    FNombre = i + 1;
  }
}

void InitialiserTableauIndices() { (void)DeclarerMetaInfoClasse<TTableauIndices>(); }

}  // namespace korvo
