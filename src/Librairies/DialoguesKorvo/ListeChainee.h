// The doubly linked lists of the grids: TListeChainee<T> owns its nodes (TNoeudListe<T>, each holding a T), positions
// counted from 1; the list routines (ListeCreer ... ListeNombre) over it. A node out of a list is held by a
// unique_ptr; destroying the list frees every node. No Qt header; one thread at a time per list.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace korvo {

template <class T>
class TListeChainee;

template <class T>
struct TNoeudListe {
  T Donnee{};
  TNoeudListe* Suivant = nullptr;
  TNoeudListe* Precedent = nullptr;
};

template <class T>
class TListeChainee {
 public:
  using Noeud = TNoeudListe<T>;
  TListeChainee() = default;
  TListeChainee(const TListeChainee&) = delete;
  TListeChainee& operator=(const TListeChainee&) = delete;
  ~TListeChainee() {
    while (FPremier) delete Retirer(FPremier).release();
  }

  Noeud* Premier() const { return FPremier; }
  Noeud* Dernier() const { return FDernier; }

  bool Contient(const Noeud* ANoeud) const {
    for (const Noeud* n = FPremier; n; n = n->Suivant)
      if (n == ANoeud) return true;
    return false;
  }
  // Unlinks a node of the list (its links become nil) and gives it back; nil when it is not in the list.
  std::unique_ptr<Noeud> Retirer(Noeud* ANoeud) {
    if (!ANoeud || !Contient(ANoeud)) return nullptr;
    (ANoeud->Precedent ? ANoeud->Precedent->Suivant : FPremier) = ANoeud->Suivant;
    (ANoeud->Suivant ? ANoeud->Suivant->Precedent : FDernier) = ANoeud->Precedent;
    ANoeud->Suivant = ANoeud->Precedent = nullptr;
    --FNombre;
    return std::unique_ptr<Noeud>(ANoeud);
  }
  // The node takes position APosition: 1 (or below, or an empty list) at the front, beyond the end appended.
  Noeud* Inserer(std::unique_ptr<Noeud> ANoeud, int APosition) {
    if (!ANoeud) return nullptr;
    Noeud* n = ANoeud.release();
    n->Suivant = n->Precedent = nullptr;
    Noeud* apres = APosition <= 1 ? FPremier : Element(APosition);
    if (!apres) {
      n->Precedent = FDernier;
      (FDernier ? FDernier->Suivant : FPremier) = n;
      FDernier = n;
    } else {
      n->Suivant = apres;
      n->Precedent = apres->Precedent;
      (apres->Precedent ? apres->Precedent->Suivant : FPremier) = n;
      apres->Precedent = n;
    }
    ++FNombre;
    return n;
  }
  // Position from 1, 0 when absent.
  int Position(const Noeud* ANoeud) const {
    int position = 1;
    for (const Noeud* n = FPremier; n; n = n->Suivant, ++position)
      if (n == ANoeud) return position;
    return 0;
  }
  Noeud* Element(int APosition) const {
    if (APosition < 1) return nullptr;
    Noeud* n = FPremier;
    for (int i = 1; n && i < APosition; ++i) n = n->Suivant;
    return n;
  }
  int Nombre() const { return static_cast<int>(FNombre); }

 private:
  Noeud* FPremier = nullptr;
  Noeud* FDernier = nullptr;
  size_t FNombre = 0;
};

template <class T>
std::unique_ptr<TListeChainee<T>> ListeCreer() {
  return std::make_unique<TListeChainee<T>>();
}
template <class T>
std::unique_ptr<TNoeudListe<T>> NoeudCreer(T ADonnee = T{}) {
  auto noeud = std::make_unique<TNoeudListe<T>>();
  noeud->Donnee = std::move(ADonnee);
  return noeud;
}
// Frees every node then the list; the reference becomes nil. Nothing for nil.
template <class T>
void ListeDetruire(std::unique_ptr<TListeChainee<T>>& AListe) {
  AListe.reset();
}
// Unlinks the node from the list and frees it; nothing for nil or a node of another list.
template <class T>
void NoeudDetruire(TNoeudListe<T>* ANoeud, TListeChainee<T>* AListe) {
  if (ANoeud && AListe) AListe->Retirer(ANoeud);
}
template <class T>
bool ListeContient(const TNoeudListe<T>* ANoeud, const TListeChainee<T>* AListe) {
  return AListe && AListe->Contient(ANoeud);
}
template <class T>
std::unique_ptr<TNoeudListe<T>> ListeRetirer(TNoeudListe<T>* ANoeud, TListeChainee<T>* AListe) {
  return AListe ? AListe->Retirer(ANoeud) : nullptr;
}
template <class T>
TNoeudListe<T>* ListeInserer(std::unique_ptr<TNoeudListe<T>> ANoeud, int APosition, TListeChainee<T>* AListe) {
  return AListe ? AListe->Inserer(std::move(ANoeud), APosition) : nullptr;
}
// The node at that position, unlinked; nil when there is none.
template <class T>
std::unique_ptr<TNoeudListe<T>> ListeExtraire(int APosition, TListeChainee<T>* AListe) {
  return AListe ? AListe->Retirer(AListe->Element(APosition)) : nullptr;
}
template <class T>
int ListePosition(const TNoeudListe<T>* ANoeud, const TListeChainee<T>* AListe) {
  return AListe ? AListe->Position(ANoeud) : 0;
}
template <class T>
TNoeudListe<T>* ListeElement(int APosition, const TListeChainee<T>* AListe) {
  return AListe ? AListe->Element(APosition) : nullptr;
}
template <class T>
int ListeNombre(const TListeChainee<T>* AListe) {
  return AListe ? AListe->Nombre() : 0;
}

}  // namespace korvo
