// Updates of program globals that hold base objects (IMajGlobalesTablesXi, TMajGlobalesTablesXi): a derived class
// declares its globals, by key or as an array indexed by key, and MettreAJour sets them.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IMajGlobalesTablesXi : public virtual IInterface {
  KORVO_INTERFACE(IMajGlobalesTablesXi, "{0D8E4B27-61C9-4A5F-9E3B-52F7A1C8D0E6}")
 public:
  virtual void MettreAJour(int32_t cle, void* valeur) = 0;

 protected:
  ~IMajGlobalesTablesXi() = default;
};

// Create with Creer<>: Declarer runs after construction.
class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  KORVO_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
 public:
  static constexpr int32_t cTableau = -2;
  struct TypeGlobaleXi {
    int32_t Infos;     // the key, or cTableau for an array indexed by key
    TClasse ClasseXi;  // the table class, when the global holds a table
    void* Pointeur;    // the global: a pointer variable, or the first element of an array of them
    void (*Affecter)(void* pointeur, int32_t indice, void* valeur);
  };

  TMajGlobalesTablesXi() : TObjetInterfacable(true) {}
  void ApresConstruction() override;
  // A variable set for `cle`, or an array (cle = cTableau) whose element [key] is set for every key.
  template <class V>
  void AjouterGlobale(int32_t cle, V** adresse, TClasse classe = nullptr) {
    FGlobales.push_back({cle, classe, static_cast<void*>(adresse), &AffecterGlobale<V>});
  }
  void MettreAJour(int32_t cle, void* valeur) override;
  const std::vector<TypeGlobaleXi>& Globales() const { return FGlobales; }

 protected:
  virtual void Declarer() = 0;

 private:
  template <class V>
  static void AffecterGlobale(void* pointeur, int32_t indice, void* valeur) {
    static_cast<V**>(pointeur)[indice] = static_cast<V*>(valeur);
  }

  std::vector<TypeGlobaleXi> FGlobales;
};

}  // namespace korvo
