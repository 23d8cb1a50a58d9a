// A transactional list addressed by position, kept in a counted B+tree: reading, inserting, deleting and
// moving by position cost O(log n), and an ordered list can be searched by a monotone predicate. The
// number lists of comparison indexes live in it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "tables/JournalRollback.h"

namespace korvo {

template <class V>
class TListeArbre : public TTransactionnel<TListeArbre<V>, V> {
  static_assert(std::is_trivially_copyable_v<V>);
  using Base = TTransactionnel<TListeArbre<V>, V>;
  friend Base;

  static constexpr int L = 64;        // values per leaf
  static constexpr int B = 32;        // children per inner node
  static constexpr int Fenetre = 16;  // values a counting search compares in one pass

  struct Noeud {
    bool EstFeuille;
    int16_t N = 0;
  };
  struct Feuille : Noeud {
    V Items[L];
  };
  struct Interne : Noeud {
    uint32_t Compte[B];
    V Premier[B];  // first value of each child
    Noeud* Fils[B];
  };

 public:
  TListeArbre() = default;
  ~TListeArbre() { Detruire(FRacine); }
  TListeArbre(const TListeArbre&) = delete;
  TListeArbre& operator=(const TListeArbre&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FCount); }

  V GetVal(int32_t p) const {
    uint32_t pos = static_cast<uint32_t>(p);
    if (FCacheVersion == FVersion && FCacheFeuille && pos - FCacheDebut < static_cast<uint32_t>(FCacheFeuille->N))
      return FCacheFeuille->Items[pos - FCacheDebut];
    const Noeud* nd = FRacine;
    uint32_t debut = 0;
    while (!nd->EstFeuille) {
      auto* in = static_cast<const Interne*>(nd);
      int i = 0;
      while (pos >= in->Compte[i]) {
        pos -= in->Compte[i];
        debut += in->Compte[i];
        ++i;
      }
      nd = in->Fils[i];
    }
    Memoriser(static_cast<const Feuille*>(nd), debut);
    return static_cast<const Feuille*>(nd)->Items[pos];
  }

  // The last value (the list is not empty).
  V Dernier() const {
    const Noeud* nd = FRacine;
    while (!nd->EstFeuille) nd = static_cast<const Interne*>(nd)->Fils[nd->N - 1];
    return static_cast<const Feuille*>(nd)->Items[nd->N - 1];
  }

  void Insert(int32_t p, V v) {
    Inserer(static_cast<uint32_t>(p), v);
    this->Noter(opDel, p, v);
  }
  V Delete(int32_t p) {
    V v = Effacer(static_cast<uint32_t>(p));
    this->Noter(opInsert, p, v);
    return v;
  }
  void MovePos(int32_t p, int32_t q) {
    if (p == q) return;
    Inserer(static_cast<uint32_t>(q), Effacer(static_cast<uint32_t>(p)));
    this->Noter(opMove, q, V{}, p);
  }
  void SetVal(int32_t p, V v) {
    ++FVersion;
    V ancien = AffecterRec(FRacine, static_cast<uint32_t>(p), v);
    this->Noter(opSet, p, ancien);
  }
  void Append(V v) { Insert(Count(), v); }
  void Clear() {
    if (this->FJournal) {
      std::vector<V> ancien = Items();
      Liberer();
      this->SauverToutAvantVidage(std::move(ancien));
    } else {
      Liberer();
    }
  }
  // The list becomes the values (only the clear is journalled).
  void Assign(const std::vector<V>& valeurs) {
    Clear();
    Construire(valeurs);
  }
  std::vector<V> Items() const {
    std::vector<V> r;
    r.reserve(FCount);
    PourChaque([&](V v) { r.push_back(v); });
    return r;
  }
  template <class F>
  void PourChaque(F&& f) const {
    if (FRacine) Parcourir(FRacine, f);
  }
  // First position whose value satisfies allerAGauche (false for a prefix of the list, true after it);
  // Count() when none does.
  template <class P>
  int32_t BorneInferieure(P&& allerAGauche) const {
    // How many of the n values do not go left (they form a prefix): a bisection whose steps select without
    // branching, so that cheap predicates do not pay a mispredicted branch per step.
    return Descendre([&](const V* debutValeurs, int n) {
      if (n <= 0) return 0;
      const V* base = debutValeurs;
      while (n > 1) {
        const int moitie = n / 2;
        base = allerAGauche(base[moitie]) ? base : base + moitie;
        n -= moitie;
      }
      return static_cast<int>(base - debutValeurs) + (allerAGauche(*base) ? 0 : 1);
    });
  }
  // As BorneInferieure, for a predicate of a few instructions, with the value at that position when the leaf
  // reached holds it (null otherwise). The bisection stops at Fenetre values, which are counted in one pass that
  // the compiler vectorises: the last steps, each waiting on the one before, give way to independent comparisons.
  template <class P>
  int32_t BorneInferieureParComptage(P&& allerAGauche, const V** valeur = nullptr) const {
    return Descendre(
        [&](const V* debutValeurs, int n) {
          const V* base = debutValeurs;
          while (n > Fenetre) {
            const int moitie = n / 2;
            base = allerAGauche(base[moitie]) ? base : base + moitie;
            n -= moitie;
          }
          int avant = 0;
          for (int i = 0; i < n; ++i) avant += allerAGauche(base[i]) ? 0 : 1;
          return static_cast<int>(base - debutValeurs) + avant;
        },
        valeur);
  }
  // Bytes held by the nodes.
  size_t Octets() const { return FRacine ? OctetsRec(FRacine) : 0; }

 private:
  void AnnulerOperation(const typename Base::TOp& op) {
    switch (op.Genre) {
      case opInsert:
        Inserer(static_cast<uint32_t>(op.Position), op.Valeur);
        break;
      case opDel:
        Effacer(static_cast<uint32_t>(op.Position));
        break;
      case opMove:
        Inserer(static_cast<uint32_t>(op.Position2), Effacer(static_cast<uint32_t>(op.Position)));
        break;
      case opSet:
        ++FVersion;
        AffecterRec(FRacine, static_cast<uint32_t>(op.Position), op.Valeur);
        break;
      case opRestore:
        break;
    }
  }
  void RestaurerTout(std::vector<V>&& valeurs) {
    Liberer();
    Construire(valeurs);
  }

  void Memoriser(const Feuille* f, uint32_t debut) const {
    FCacheFeuille = f;
    FCacheDebut = debut;
    FCacheVersion = FVersion;
  }
  // The descent of the lower-bound searches; avant(values, n) tells how many of a node's n ordered values do not
  // go left. valeur, when given, receives the value found if the leaf reached holds it.
  template <class A>
  int32_t Descendre(A&& avant, const V** valeur = nullptr) const {
    if (valeur) *valeur = nullptr;
    if (!FRacine) return 0;
    const Noeud* nd = FRacine;
    uint32_t debut = 0;
    while (!nd->EstFeuille) {
      auto* in = static_cast<const Interne*>(nd);
      const int fils = avant(in->Premier + 1, in->N - 1);  // the first child is entered whatever its first value
      for (int k = 0; k < fils; ++k) debut += in->Compte[k];
      nd = in->Fils[fils];
    }
    auto* f = static_cast<const Feuille*>(nd);
    const int bas = avant(f->Items, f->N);
    Memoriser(f, debut);
    if (valeur && bas < f->N) *valeur = &f->Items[bas];
    return static_cast<int32_t>(debut) + bas;
  }
  static V PremierDe(const Noeud* nd) {
    return nd->EstFeuille ? static_cast<const Feuille*>(nd)->Items[0] : static_cast<const Interne*>(nd)->Premier[0];
  }
  static uint32_t Taille(const Noeud* nd) {
    if (nd->EstFeuille) return static_cast<uint32_t>(nd->N);
    auto* in = static_cast<const Interne*>(nd);
    uint32_t t = 0;
    for (int i = 0; i < in->N; ++i) t += in->Compte[i];
    return t;
  }
  static Feuille* NouvelleFeuille() {
    auto* f = new Feuille;
    f->EstFeuille = true;
    f->N = 0;
    return f;
  }
  static Interne* NouvelInterne() {
    auto* in = new Interne;
    in->EstFeuille = false;
    in->N = 0;
    return in;
  }
  static void Detruire(Noeud* nd) {
    if (!nd) return;
    if (nd->EstFeuille) {
      delete static_cast<Feuille*>(nd);
      return;
    }
    auto* in = static_cast<Interne*>(nd);
    for (int i = 0; i < in->N; ++i) Detruire(in->Fils[i]);
    delete in;
  }
  void Liberer() {
    Detruire(FRacine);
    FRacine = nullptr;
    FCount = 0;
    ++FVersion;
  }
  template <class F>
  static void Parcourir(const Noeud* nd, F& f) {
    if (nd->EstFeuille) {
      auto* fe = static_cast<const Feuille*>(nd);
      for (int i = 0; i < fe->N; ++i) f(fe->Items[i]);
      return;
    }
    auto* in = static_cast<const Interne*>(nd);
    for (int i = 0; i < in->N; ++i) Parcourir(in->Fils[i], f);
  }
  static size_t OctetsRec(const Noeud* nd) {
    if (nd->EstFeuille) return sizeof(Feuille);
    auto* in = static_cast<const Interne*>(nd);
    size_t t = sizeof(Interne);
    for (int i = 0; i < in->N; ++i) t += OctetsRec(in->Fils[i]);
    return t;
  }

  // Leaves and inner nodes filled completely, level by level.
  void Construire(const std::vector<V>& valeurs) {
    ++FVersion;
    FCount = static_cast<uint32_t>(valeurs.size());
    if (valeurs.empty()) return;
    std::vector<Noeud*> niveau;
    for (size_t i = 0; i < valeurs.size(); i += L) {
      Feuille* f = NouvelleFeuille();
      size_t n = std::min<size_t>(L, valeurs.size() - i);
      std::memcpy(f->Items, valeurs.data() + i, n * sizeof(V));
      f->N = static_cast<int16_t>(n);
      niveau.push_back(f);
    }
    while (niveau.size() > 1) {
      std::vector<Noeud*> parents;
      for (size_t i = 0; i < niveau.size(); i += B) {
        Interne* in = NouvelInterne();
        size_t n = std::min<size_t>(B, niveau.size() - i);
        for (size_t k = 0; k < n; ++k) {
          in->Fils[k] = niveau[i + k];
          in->Compte[k] = Taille(niveau[i + k]);
          in->Premier[k] = PremierDe(niveau[i + k]);
        }
        in->N = static_cast<int16_t>(n);
        parents.push_back(in);
      }
      niveau.swap(parents);
    }
    FRacine = niveau[0];
  }

  void Inserer(uint32_t p, V v) {
    ++FVersion;
    if (!FRacine) FRacine = NouvelleFeuille();
    Noeud* droit = InsererRec(FRacine, p, v, p == FCount);
    if (droit) {
      Interne* racine = NouvelInterne();
      racine->N = 2;
      racine->Fils[0] = FRacine;
      racine->Fils[1] = droit;
      racine->Compte[0] = Taille(FRacine);
      racine->Compte[1] = Taille(droit);
      racine->Premier[0] = PremierDe(FRacine);
      racine->Premier[1] = PremierDe(droit);
      FRacine = racine;
    }
    ++FCount;
  }

  // Answers the new right sibling when the node splits.
  // fin: p is the end of the node (an append goes down the last children without counting).
  static Noeud* InsererRec(Noeud* nd, uint32_t p, V v, bool fin) {
    if (nd->EstFeuille) {
      auto* f = static_cast<Feuille*>(nd);
      if (f->N < L) {
        InsererDans(f->Items, f->N, p, v);
        ++f->N;
        return nullptr;
      }
      Feuille* d = NouvelleFeuille();
      // Appending or prepending leaves the full leaf full, so ordered loads pack the leaves.
      uint32_t coupe = p == static_cast<uint32_t>(L) ? L : p == 0 ? 0 : L / 2;
      std::memcpy(d->Items, f->Items + coupe, (L - coupe) * sizeof(V));
      d->N = static_cast<int16_t>(L - coupe);
      f->N = static_cast<int16_t>(coupe);
      if (coupe < static_cast<uint32_t>(L) && p <= coupe) {
        InsererDans(f->Items, f->N, p, v);
        ++f->N;
      } else {
        InsererDans(d->Items, d->N, p - coupe, v);
        ++d->N;
      }
      return d;
    }
    auto* in = static_cast<Interne*>(nd);
    int i = 0;
    if (fin) {
      i = in->N - 1;
      p = in->Compte[i];
    } else {
      while (i < in->N - 1 && p > in->Compte[i]) {
        p -= in->Compte[i];
        ++i;
      }
    }
    Noeud* nouveau = InsererRec(in->Fils[i], p, v, fin);
    if (!nouveau) {
      ++in->Compte[i];
      in->Premier[i] = PremierDe(in->Fils[i]);
      return nullptr;
    }
    in->Compte[i] = Taille(in->Fils[i]);
    in->Premier[i] = PremierDe(in->Fils[i]);
    return InsererFils(in, i + 1, nouveau);
  }

  static void InsererDans(V* items, int n, uint32_t p, V v) {
    std::memmove(items + p + 1, items + p, (static_cast<uint32_t>(n) - p) * sizeof(V));
    items[p] = v;
  }

  static void PlacerFils(Interne* in, int j, Noeud* fils) {
    int n = in->N;
    std::memmove(in->Fils + j + 1, in->Fils + j, static_cast<size_t>(n - j) * sizeof(Noeud*));
    std::memmove(in->Compte + j + 1, in->Compte + j, static_cast<size_t>(n - j) * sizeof(uint32_t));
    std::memmove(in->Premier + j + 1, in->Premier + j, static_cast<size_t>(n - j) * sizeof(V));
    in->Fils[j] = fils;
    in->Compte[j] = Taille(fils);
    in->Premier[j] = PremierDe(fils);
    ++in->N;
  }

  static Noeud* InsererFils(Interne* in, int j, Noeud* fils) {
    if (in->N < B) {
      PlacerFils(in, j, fils);
      return nullptr;
    }
    Interne* d = NouvelInterne();
    int coupe = j == B ? B : B / 2;
    int n = B - coupe;
    std::memcpy(d->Fils, in->Fils + coupe, static_cast<size_t>(n) * sizeof(Noeud*));
    std::memcpy(d->Compte, in->Compte + coupe, static_cast<size_t>(n) * sizeof(uint32_t));
    std::memcpy(d->Premier, in->Premier + coupe, static_cast<size_t>(n) * sizeof(V));
    d->N = static_cast<int16_t>(n);
    in->N = static_cast<int16_t>(coupe);
    if (j <= coupe && coupe < B)
      PlacerFils(in, j, fils);
    else
      PlacerFils(d, j - coupe, fils);
    return d;
  }

  V Effacer(uint32_t p) {
    ++FVersion;
    V v = EffacerRec(FRacine, p);
    --FCount;
    if (!FRacine->EstFeuille) {
      auto* in = static_cast<Interne*>(FRacine);
      if (in->N == 1) {
        FRacine = in->Fils[0];
        delete in;
      } else if (in->N == 0) {
        delete in;
        FRacine = nullptr;
      }
    } else if (FRacine->N == 0) {
      delete static_cast<Feuille*>(FRacine);
      FRacine = nullptr;
    }
    return v;
  }

  static V EffacerRec(Noeud* nd, uint32_t p) {
    if (nd->EstFeuille) {
      auto* f = static_cast<Feuille*>(nd);
      V v = f->Items[p];
      std::memmove(f->Items + p, f->Items + p + 1, (static_cast<uint32_t>(f->N) - p - 1) * sizeof(V));
      --f->N;
      return v;
    }
    auto* in = static_cast<Interne*>(nd);
    int i = 0;
    while (p >= in->Compte[i]) {
      p -= in->Compte[i];
      ++i;
    }
    V v = EffacerRec(in->Fils[i], p);
    if (--in->Compte[i] == 0) {
      Detruire(in->Fils[i]);
      RetirerFils(in, i);
    } else {
      in->Premier[i] = PremierDe(in->Fils[i]);
      Fusionner(in, i);
    }
    return v;
  }

  static void RetirerFils(Interne* in, int i) {
    int n = in->N - i - 1;
    std::memmove(in->Fils + i, in->Fils + i + 1, static_cast<size_t>(n) * sizeof(Noeud*));
    std::memmove(in->Compte + i, in->Compte + i + 1, static_cast<size_t>(n) * sizeof(uint32_t));
    std::memmove(in->Premier + i, in->Premier + i + 1, static_cast<size_t>(n) * sizeof(V));
    --in->N;
  }

  // Joins a child that has become small with a neighbour when both fit in one node.
  static void Fusionner(Interne* in, int i) {
    Noeud* c = in->Fils[i];
    int capacite = c->EstFeuille ? L : B;
    if (c->N >= capacite / 4 || in->N < 2) return;
    int g = i + 1 < in->N ? i : i - 1;
    Noeud* gauche = in->Fils[g];
    Noeud* droit = in->Fils[g + 1];
    if (gauche->N + droit->N > capacite) return;
    if (gauche->EstFeuille) {
      auto* fg = static_cast<Feuille*>(gauche);
      auto* fd = static_cast<Feuille*>(droit);
      std::memcpy(fg->Items + fg->N, fd->Items, static_cast<size_t>(fd->N) * sizeof(V));
      fg->N = static_cast<int16_t>(fg->N + fd->N);
      delete fd;
    } else {
      auto* ig = static_cast<Interne*>(gauche);
      auto* id = static_cast<Interne*>(droit);
      size_t n = static_cast<size_t>(id->N);
      std::memcpy(ig->Fils + ig->N, id->Fils, n * sizeof(Noeud*));
      std::memcpy(ig->Compte + ig->N, id->Compte, n * sizeof(uint32_t));
      std::memcpy(ig->Premier + ig->N, id->Premier, n * sizeof(V));
      ig->N = static_cast<int16_t>(ig->N + id->N);
      delete id;
    }
    in->Compte[g] += in->Compte[g + 1];
    RetirerFils(in, g + 1);
  }

  static V AffecterRec(Noeud* nd, uint32_t p, V v) {
    if (nd->EstFeuille) {
      auto* f = static_cast<Feuille*>(nd);
      V ancien = f->Items[p];
      f->Items[p] = v;
      return ancien;
    }
    auto* in = static_cast<Interne*>(nd);
    int i = 0;
    while (p >= in->Compte[i]) {
      p -= in->Compte[i];
      ++i;
    }
    V ancien = AffecterRec(in->Fils[i], p, v);
    in->Premier[i] = PremierDe(in->Fils[i]);
    return ancien;
  }

  Noeud* FRacine = nullptr;
  uint32_t FCount = 0;
  uint64_t FVersion = 1;
  mutable const Feuille* FCacheFeuille = nullptr;
  mutable uint32_t FCacheDebut = 0;
  mutable uint64_t FCacheVersion = 0;
};

}  // namespace korvo
