// The record type and helpers shared by the table tests.
#pragma once

#include <cstdint>
#include <string>

#include "tables/IndexComparaison.h"

namespace korvo::test {

struct TRec {
  int32_t Cle = 0;
  int32_t Groupe = 0;
  bool Actif = false;
  std::string Nom;
  bool operator==(const TRec&) const = default;
};

inline TRec Rec(int32_t cle, int32_t groupe = 0, bool actif = false, std::string nom = {}) {
  return TRec{cle, groupe, actif, std::move(nom)};
}

inline TypeListeCardinal Liste(std::initializer_list<uint32_t> valeurs) {
  TypeListeCardinal l;
  l.Append(TTableauOuvert<uint32_t>(valeurs));
  return l;
}

inline int32_t Signe(int64_t d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

// Compares (Cle, Groupe), or Cle alone at level 1; with `cle`, declares Cle as the ordered key of its first level.
inline TComparaisonXi<TRec> ParCleGroupe(bool cle = false) {
  return TComparaisonXi<TRec>::De(
      [](const TRec& a, const TRec& b, int32_t niveau) {
        if (a.Cle != b.Cle) return Signe(int64_t{a.Cle} - b.Cle);
        if (niveau == 1) return 0;
        return Signe(int64_t{a.Groupe} - b.Groupe);
      },
      "Cle;Groupe", cle ? TCleOrdonnee::De(&TRec::Cle, false) : TCleOrdonnee{});
}
// With `cle`, declares Groupe as the key that decides the whole comparison.
inline TComparaisonXi<TRec> ParGroupe(bool cle = false) {
  return TComparaisonXi<TRec>::De([](const TRec& a, const TRec& b) { return Signe(int64_t{a.Groupe} - b.Groupe); },
                                  "Groupe", cle ? TCleOrdonnee::De(&TRec::Groupe, true) : TCleOrdonnee{});
}

// A hook that refuses what it is told to and counts its calls.
class THookTest : public THookXi<TRec> {
 public:
  using THookXi<TRec>::THookXi;
  bool RefuserCreation = false, RefuserModification = false, RefuserSuppression = false;
  int InitTransAppels = 0, CommitAppels = 0, RollbackAppels = 0;
  bool AvantCreation(uint32_t, const TRec&) override { return !RefuserCreation; }
  bool AvantModification(uint32_t, const TRec&, const TRec&) override { return !RefuserModification; }
  bool AvantSuppression(uint32_t, const TRec&) override { return !RefuserSuppression; }
  std::unique_ptr<TObjetTransHook> InitTrans() override {
    ++InitTransAppels;
    return nullptr;
  }
  void Commit(TObjetTransHook*) override { ++CommitAppels; }
  void Rollback(TObjetTransHook*) override { ++RollbackAppels; }
};

}  // namespace korvo::test
