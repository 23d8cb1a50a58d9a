// Stable natural merge sort (runs found in the data, short runs extended by binary insertion, merges kept
// balanced on a run stack), used to order article references by an index's comparison.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(MergeSort, FromSupTo, "fromIndex > toIndex");
KORVO_RS(MergeSort, FromNegatif, "fromIndex < 0");
KORVO_RS(MergeSort, ToSupLongueur, "toIndex > arrayLen");
KORVO_RS(MergeSort, ContratViole, "Comparison method violates its general contract!");

class TMergeSortCommun {
 public:
  static constexpr int32_t MinMerge = 32;
  // Halves n while it is at least MinMerge, or-ing every bit shifted out; answers the final n plus that bit.
  static int32_t MinRunLength(int32_t n) {
    int32_t r = 0;
    while (n >= MinMerge) {
      r |= n & 1;
      n >>= 1;
    }
    return n + r;
  }
  static void VerifierPlage(int32_t longueur, int32_t de, int32_t a) {
    if (de > a) throw Exception(MergeSort_RS_FromSupTo);
    if (de < 0) throw Exception(MergeSort_RS_FromNegatif);
    if (a > longueur) throw Exception(MergeSort_RS_ToSupLongueur);
  }
  // Capacity of the merge buffer for n entries: n rounded up to a power of two (n itself on overflow).
  static size_t CapaciteTampon(size_t n) {
    size_t c = 1;
    while (c < n && c <= (SIZE_MAX >> 1)) c <<= 1;
    return c < n ? n : c;
  }
};

template <class T>
class TMergeSort : public TMergeSortCommun {
 public:
  // cmp(a, b) answers negative, 0 or positive.
  template <class C>
  static void Sort(std::vector<T>& valeurs, C&& cmp) {
    SortRange(valeurs.data(), static_cast<int32_t>(valeurs.size()), 0, static_cast<int32_t>(valeurs.size()), cmp);
  }
  template <class C>
  static void SortRange(T* a, int32_t longueur, int32_t de, int32_t jusqua, C&& cmp) {
    VerifierPlage(longueur, de, jusqua);
    TTrieur<std::remove_reference_t<C>> tri{a, cmp, {}, {}};
    tri.Trier(de, jusqua);
  }

 private:
  struct TRun {
    int32_t Debut, Longueur;
  };

  template <class C>
  struct TTrieur {
    void Trier(int32_t bas, int32_t haut) {
      int32_t n = haut - bas;
      if (n < 2) return;
      if (n < MinMerge) {
        int32_t run = Monter(bas, haut);
        InsertionBinaire(bas, haut, bas + run);
        return;
      }
      int32_t minRun = MinRunLength(n);
      do {
        int32_t run = Monter(bas, haut);
        if (run < minRun) {
          int32_t force = std::min(n, minRun);
          InsertionBinaire(bas, bas + force, bas + run);
          run = force;
        }
        FPile.push_back({bas, run});
        Regrouper();
        bas += run;
        n -= run;
      } while (n != 0);
      while (FPile.size() > 1) {
        size_t i = FPile.size() - 2;
        if (i > 0 && FPile[i - 1].Longueur < FPile[i + 1].Longueur) --i;
        Fusionner(i);
      }
    }

    // Length of the run starting at bas; a strictly descending run is reversed.
    int32_t Monter(int32_t bas, int32_t haut) {
      int32_t i = bas + 1;
      if (i == haut) return 1;
      if (FCmp(FA[i++], FA[bas]) < 0) {
        while (i < haut && FCmp(FA[i], FA[i - 1]) < 0) ++i;
        std::reverse(FA + bas, FA + i);
      } else {
        while (i < haut && FCmp(FA[i], FA[i - 1]) >= 0) ++i;
      }
      return i - bas;
    }

    void InsertionBinaire(int32_t bas, int32_t haut, int32_t debut) {
      for (int32_t i = debut; i < haut; ++i) {
        T pivot = FA[i];
        int32_t g = bas, d = i;
        while (g < d) {
          int32_t m = (g + d) >> 1;
          if (FCmp(pivot, FA[m]) < 0)
            d = m;
          else
            g = m + 1;
        }
        std::move_backward(FA + g, FA + i, FA + i + 1);
        FA[g] = pivot;
      }
    }

    // Restores the run stack invariants after a push.
    void Regrouper() {
      while (FPile.size() > 1) {
        size_t n = FPile.size() - 2;
        if ((n > 0 && FPile[n - 1].Longueur <= FPile[n].Longueur + FPile[n + 1].Longueur) ||
            (n > 1 && FPile[n - 2].Longueur <= FPile[n].Longueur + FPile[n - 1].Longueur)) {
          if (FPile[n - 1].Longueur < FPile[n + 1].Longueur) --n;
        } else if (FPile[n].Longueur > FPile[n + 1].Longueur) {
          break;
        }
        Fusionner(n);
      }
    }

    void Fusionner(size_t i) {
      int32_t base1 = FPile[i].Debut, len1 = FPile[i].Longueur;
      int32_t base2 = FPile[i + 1].Debut, len2 = FPile[i + 1].Longueur;
      FPile[i].Longueur = len1 + len2;
      FPile.erase(FPile.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      // Entries of the first run below the second's first entry are in place, as are the second run's entries
      // above the first's last.
      T* fin1 = FA + base1 + len1;
      T* debut1 = std::upper_bound(FA + base1, fin1, FA[base2], [&](const T& x, const T& y) { return FCmp(x, y) < 0; });
      if (debut1 == fin1) return;
      T* fin2 = std::lower_bound(FA + base2, FA + base2 + len2, *(fin1 - 1),
                                 [&](const T& x, const T& y) { return FCmp(x, y) < 0; });
      size_t n1 = static_cast<size_t>(fin1 - debut1);
      if (FTampon.capacity() < n1) {
        FTampon.clear();
        FTampon.reserve(CapaciteTampon(n1));
      }
      FTampon.assign(debut1, fin1);
      T* g = FTampon.data();
      T* gFin = g + n1;
      T* d = FA + base2;
      T* sortie = debut1;
      while (g != gFin && d != fin2) {
        if (FCmp(*d, *g) < 0)
          *sortie++ = *d++;
        else
          *sortie++ = *g++;
      }
      // The first run's last entry goes after every entry of the second run kept in the merge: running out of
      // the first run before the second means the comparison is inconsistent. Nothing is lost: the rest of the
      // second run is in place.
      if (g == gFin && d != fin2) throw Exception(MergeSort_RS_ContratViole);
      while (g != gFin) *sortie++ = *g++;
    }

    T* FA;
    C& FCmp;
    std::vector<TRun> FPile;
    std::vector<T> FTampon;
  };
};

}  // namespace korvo
