// TDictLoginChiffre<T>: a dictionary from enciphered logins to owned values, in insertion order; logins are equal
// when their clear texts are the same bytes (TComparateurLoginsChiffres), hashed with lookup3 over those bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/Utilisateurs/LoginChiffre.h"

namespace korvo {

KORVO_RS(AssociationLoginHexaObjet, ErreurDechiffrement, "Erreur de déchiffrement.");

class TComparateurLoginsChiffres {
 public:
  // Comparison mode 0: the clear texts byte for byte.
  static bool Egaux(const TypeLoginChiffre& A, const TypeLoginChiffre& B) {
    return TypeLoginChiffre::ComparerPourIndex(A, B, 0) == 0;
  }
  // lookup3 (initial value 0) of the clear text; raises "Erreur de déchiffrement." for bytes that do not decipher.
  static uint32_t Hacher(const TypeLoginChiffre& ALogin);

  bool operator()(const TypeLoginChiffre& A, const TypeLoginChiffre& B) const { return Egaux(A, B); }
  size_t operator()(const TypeLoginChiffre& ALogin) const { return Hacher(ALogin); }
};

template <class T>
class TDictLoginChiffre {
 public:
  // The value of the login, or null.
  T* Chercher(const TypeLoginChiffre& ALogin) const {
    auto it = FIndex.find(ALogin);
    return it == FIndex.end() ? nullptr : FValeurs[it->second].second.get();
  }
  // Stores the value; a value of the same login is replaced in its place.
  T* Affecter(const TypeLoginChiffre& ALogin, std::unique_ptr<T> AValeur) {
    auto [it, nouveau] = FIndex.try_emplace(ALogin, FValeurs.size());
    if (nouveau) {
      FValeurs.emplace_back(ALogin, std::move(AValeur));
    } else {
      FValeurs[it->second].second = std::move(AValeur);
    }
    return FValeurs[it->second].second.get();
  }
  void Vider() {
    FIndex.clear();
    FValeurs.clear();
  }
  size_t Count() const { return FValeurs.size(); }
  const std::vector<std::pair<TypeLoginChiffre, std::unique_ptr<T>>>& Elements() const { return FValeurs; }

 private:
  std::unordered_map<TypeLoginChiffre, size_t, TComparateurLoginsChiffres, TComparateurLoginsChiffres> FIndex;
  std::vector<std::pair<TypeLoginChiffre, std::unique_ptr<T>>> FValeurs;
};

}  // namespace korvo
