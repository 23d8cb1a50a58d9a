#include "tables/AllocateurParBloc.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/ZonesMemoire.h"
#include "tables/RecycleurZones.h"

namespace korvo {

namespace {
constexpr size_t AlignementBloc = 16;
constexpr size_t TailleEntete = (sizeof(void*) * 4 + AlignementBloc - 1) / AlignementBloc * AlignementBloc;
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(size_t tailleElement, int32_t premierBloc)
    : FTailleBloc(tailleElement < sizeof(void*) ? sizeof(void*) : (tailleElement + 7) / 8 * 8),
      FNbElementsProchaineAlloc(premierBloc < 1 ? 1 : premierBloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { TAllocateurParBloc::Clear(); }

size_t TAllocateurParBloc::Agrandir(size_t n) {
  size_t ancienne = FTailleBloc;
  FTailleBloc = (FTailleBloc + n + 7) / 8 * 8;
  return ancienne;
}

std::vector<const std::byte*> TAllocateurParBloc::ElementsLibres() const {
  std::vector<const std::byte*> libres;
  for (const void* e = FAddrRecyclage; e;) {
    libres.push_back(static_cast<const std::byte*>(e));
    std::memcpy(&e, e, sizeof(void*));
  }
  std::sort(libres.begin(), libres.end(), std::less<>());
  return libres;
}

void* TAllocateurParBloc::Allouer() {
  void* e;
  if (FAddrRecyclage) {
    e = FAddrRecyclage;
    std::memcpy(&FAddrRecyclage, e, sizeof(void*));
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) {
      int32_t n = FNbElementsProchaineAlloc;
      size_t taille = TailleEntete + FTailleBloc * static_cast<size_t>(n);
      // Big blocks are mapped with huge pages: filling a large table then faults once per 2 MiB.
      auto* brut = static_cast<std::byte*>(AllouerBloc(taille));
      auto* bloc = reinterpret_cast<TypeBlocMemoire*>(brut);
      bloc->Octets = taille;
      bloc->Adresse = brut + TailleEntete;
      bloc->NbElems = n;
      bloc->BlocPrecedent = FDernierBloc;
      FDernierBloc = bloc;
      FNbElemsAvantNouvelleAlloc = n;
      FAddrElementLibre = bloc->Adresse;
      FNbElementsProchaineAlloc = n + n / 2 + 1;
    }
    e = FAddrElementLibre;
    FAddrElementLibre += FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
    // Fresh elements are handed out in address order: fetch a few ahead for writing.
    if (FNbElemsAvantNouvelleAlloc > 8) __builtin_prefetch(FAddrElementLibre + 8 * FTailleBloc, 1);
  }
  ++FNbElemsAlloues;
  return e;
}

void TAllocateurParBloc::Liberer(void* element) {
  std::memcpy(element, &FAddrRecyclage, sizeof(void*));
  FAddrRecyclage = element;
  --FNbElemsAlloues;
}

void TAllocateurParBloc::SetRecycleur(TRecycleurZones* ARecycleur) {
  if (!FDernierBloc) FRecycleur = ARecycleur;
}

void* TAllocateurParBloc::AllouerBloc(size_t taille) {
  return FRecycleur ? FRecycleur->Prendre(taille) : AllouerZone(taille);
}

void TAllocateurParBloc::LibererBloc(void* bloc, size_t taille) noexcept {
  if (FRecycleur)
    FRecycleur->Rendre(bloc, taille);
  else
    LibererZone(bloc, taille);
}

void TAllocateurParBloc::Reserver(int32_t n) {
  const int32_t manque = n - FNbElemsAvantNouvelleAlloc;
  if (manque > 0) FNbElementsProchaineAlloc = manque;
}

void TAllocateurParBloc::Clear() {
  while (FDernierBloc) {
    TypeBlocMemoire* b = FDernierBloc;
    FDernierBloc = b->BlocPrecedent;
    FNbElementsProchaineAlloc = b->NbElems;
    LibererBloc(b, b->Octets);
  }
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAvantNouvelleAlloc = 0;
  FNbElemsAlloues = 0;
}

void TAllocateurParBloc::Vider() {
  if (!FDernierBloc) return;
  while (TypeBlocMemoire* ancien = FDernierBloc->BlocPrecedent) {
    FDernierBloc->BlocPrecedent = ancien->BlocPrecedent;
    LibererBloc(ancien, ancien->Octets);
  }
  FAddrRecyclage = nullptr;
  FAddrElementLibre = FDernierBloc->Adresse;
  FNbElemsAvantNouvelleAlloc = FDernierBloc->NbElems;
  FNbElemsAlloues = 0;
}

int32_t TAllocateurParBloc::NbBlocs() const {
  int32_t n = 0;
  for (TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) ++n;
  return n;
}

int32_t TAllocateurParBloc::NbElemsBloc(int32_t i) const {
  int32_t depuisLaFin = NbBlocs() - 1 - i;
  TypeBlocMemoire* b = FDernierBloc;
  while (b && depuisLaFin-- > 0) b = b->BlocPrecedent;
  return b && depuisLaFin == -1 ? b->NbElems : 0;
}

size_t TAllocateurParBloc::OctetsReserves() const {
  size_t total = 0;
  for (TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent)
    total += TailleEntete + FTailleBloc * static_cast<size_t>(b->NbElems);
  return total;
}

}  // namespace korvo
