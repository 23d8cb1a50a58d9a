// Block allocators: fixed-size elements served from geometrically growing blocks, recycled last in first out,
// and the typed pool of objects placed in such elements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvo {

class TRecycleurZones;

class TAllocateurParBloc {
 public:
  // elementSize bytes per element; the first block holds premierBloc elements.
  TAllocateurParBloc(size_t tailleElement, int32_t premierBloc);
  virtual ~TAllocateurParBloc();
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

  void* Allouer();
  void Liberer(void* element);
  // Appends n bytes to every element (before the first allocation); answers the former size.
  size_t Agrandir(size_t n);
  // Sizes the next block so that n more elements fit in what is left plus that block, and no more.
  void Reserver(int32_t n);
  // Blocks are taken from and given back to ARecycleur (none: the system), which must outlive the allocator. Only
  // before the first block.
  void SetRecycleur(TRecycleurZones* ARecycleur);
  // Frees every block; the next block again holds the first block's count.
  virtual void Clear();
  // Forgets every element but keeps the newest (largest) block for the next ones; the older blocks are freed.
  // A structure emptied and refilled many times then allocates nothing once it has reached its size.
  virtual void Vider();

  size_t TailleElement() const { return FTailleBloc; }
  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  int32_t NbBlocs() const;
  // Element count of the i-th block, the oldest first.
  int32_t NbElemsBloc(int32_t i) const;
  // Bytes held in blocks.
  size_t OctetsReserves() const;

 protected:
  struct TypeBlocMemoire {
    std::byte* Adresse;
    int32_t NbElems;
    TypeBlocMemoire* BlocPrecedent;
    size_t Octets;  // the whole block, header included
  };
  // The elements given back and not handed out again, in address order (the recycling list holds them).
  std::vector<const std::byte*> ElementsLibres() const;
  // Calls f(element) on every element handed out and not given back.
  template <class F>
  void PourChaqueVivant(F&& f);

  TypeBlocMemoire* FDernierBloc = nullptr;
  int32_t FNbElemsAlloues = 0;
  size_t FTailleBloc;
  int32_t FNbElementsProchaineAlloc;
  int32_t FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  std::byte* FAddrElementLibre = nullptr;
  TRecycleurZones* FRecycleur = nullptr;

 private:
  void* AllouerBloc(size_t taille);
  void LibererBloc(void* bloc, size_t taille) noexcept;
};

template <class F>
void TAllocateurParBloc::PourChaqueVivant(F&& f) {
  const std::vector<const std::byte*> libres = ElementsLibres();
  for (TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) {
    int32_t n = b == FDernierBloc ? b->NbElems - FNbElemsAvantNouvelleAlloc : b->NbElems;
    for (int32_t i = 0; i < n; ++i) {
      std::byte* e = b->Adresse + static_cast<size_t>(i) * FTailleBloc;
      if (libres.empty() || !std::binary_search(libres.begin(), libres.end(), e, std::less<>())) f(e);
    }
  }
}

// Objects of one type placed in the elements of a block allocator. Clear destroys the live ones: every
// element handed out except those on the recycling list.
template <class A>
class TAllocateurObjets : public TAllocateurParBloc {
  static constexpr size_t Arrondi(size_t n) { return (n + 7) / 8 * 8; }

 public:
  static constexpr bool DestructeurNecessaire = !std::is_trivially_destructible_v<A>;
  explicit TAllocateurObjets(int32_t premierBloc) : TAllocateurParBloc(Arrondi(sizeof(A)), premierBloc) {
    static_assert(alignof(A) <= 16, "over-aligned records are not supported");
    FTailleBloc = (FTailleBloc + alignof(A) - 1) / alignof(A) * alignof(A);
  }
  ~TAllocateurObjets() override { TAllocateurObjets::Clear(); }

  // An object built from the arguments; without any, value-initialised (zero-filled for plain records).
  template <class... Args>
  A* AllouerObjet(Args&&... args) {
    void* e = Allouer();
    try {
      return ::new (e) A{std::forward<Args>(args)...};
    } catch (...) {
      Liberer(e);
      throw;
    }
  }
  void DetruireObjet(A* objet) {
    objet->~A();
    Liberer(objet);
  }
  void DetruireTousLesObjets() {
    PourChaqueVivant([](std::byte* e) { std::launder(reinterpret_cast<A*>(e))->~A(); });
  }
  void Clear() override {
    if constexpr (DestructeurNecessaire)
      if (FNbElemsAlloues > 0) DetruireTousLesObjets();
    TAllocateurParBloc::Clear();
  }
  void Vider() override {
    if constexpr (DestructeurNecessaire)
      if (FNbElemsAlloues > 0) DetruireTousLesObjets();
    TAllocateurParBloc::Vider();
  }
};

}  // namespace korvo
