// TEtenduesListe: the grid's table of column widths, row heights or tab stops: one contiguous array whose element 0
// is the number of entries n and elements 1..n the values, absent until first written. No Qt header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvo {

class TEtenduesListe {
 public:
  bool Existe() const { return !F.empty(); }
  // 0 while absent.
  int32_t Nombre() const { return F.empty() ? 0 : F[0]; }
  // The entry, or ADefaut while absent and at or beyond the count (negative positions too).
  int32_t Valeur(int32_t AIndex, int32_t ADefaut) const {
    return AIndex >= 0 && AIndex < Nombre() ? F[static_cast<size_t>(AIndex) + 1] : ADefaut;
  }
  // Created with ANombre entries of ADefaut when absent; the caller has checked AIndex < the count.
  void Definir(int32_t AIndex, int32_t AValeur, int32_t ANombre, int32_t ADefaut);
  // Keeps the entries, new ones take ADefaut; nothing while absent.
  void Redimensionner(int32_t ANombre, int32_t ADefaut);
  // Inserts (ANombre > 0) or deletes (ANombre < 0) entries at AIndex of a table of ACompte entries (created when
  // absent). EInvalidListOperation: AIndex outside 0..ACompte, fewer than 0 or more than kNombreMaxEtendues entries
  // after; nothing changed then.
  void InsererOuSupprimer(int32_t AIndex, int32_t ANombre, int32_t ACompte, int32_t ADefaut);
  // Entry AOrigine moves to ADestination, the entries between shifting by one place.
  void Deplacer(int32_t AOrigine, int32_t ADestination);
  void Effacer() { F.clear(); }
  const std::vector<int32_t>& Brut() const { return F; }

 private:
  std::vector<int32_t> F;
};

// EInvalidListOperation when a table of ACompte entries changed by ANombre at AIndex goes out of its limits.
void VerifierChangementEtendues(int64_t AIndex, int64_t ANombre, int64_t ACompte);

}  // namespace korvo
