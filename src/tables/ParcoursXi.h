// A walk over an index, from its first entry or from a key; a walk from a key runs on past the key's entries.
#pragma once

#include <cstdint>

#include "tables/IndexComparaison.h"

namespace korvo {

template <class T>
struct TypeParcoursXi {
  int32_t Etat = 2;  // 0 not started, 1 running, 2 finished
  int32_t Rang = 0;
  uint32_t Numero = 0;
  TIndexXi<T>* Index = nullptr;
  TCustomXi<T>* Xi = nullptr;

  bool InitSurCle(TIndexComparaison_<T>* index, const T& cle, int32_t niveau = 0) {
    bool trouve;
    Index = index;
    Xi = index->Xi();
    Rang = index->RangDeCle(cle, 0, trouve, niveau);
    Numero = Rang < 1 ? 0 : index->NumeroDeRang(Rang);
    Etat = 0;
    return trouve;
  }
  void InitSurIndex(TIndexXi<T>* index) {
    Index = index;
    Xi = index->Xi();
    Rang = 1;
    Numero = index->NumeroDeRang(1);
    Etat = 0;
  }
  bool Suivant(uint32_t& numero) {
    switch (Etat) {
      case 0:
        if (Xi->ArticleExiste(Numero)) {
          Etat = 1;
          numero = Numero;
          return true;
        }
        break;
      case 1:
        Index->Suivant(Rang, Numero);
        if (Numero != 0) {
          numero = Numero;
          return true;
        }
        break;
      default:
        numero = 0;
        return false;
    }
    Etat = 2;
    Numero = 0;
    numero = 0;
    return false;
  }
  bool SuivantAvecContenu(uint32_t& numero, T& tampon) {
    if (!Suivant(numero)) return false;
    tampon = *Xi->Contenu(numero);
    return true;
  }
};

}  // namespace korvo
