// TCustomNetTable: a stored table of a base: its storage options, the pool of buffers of its stored record
// and the number of its current record layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bases/moteur/NetDonnee.h"

namespace korvo {

class TNetBase;

// Three option bytes: own record reader (0), a canary before each article (1), enciphered articles (0).
struct TypeOptionsStockage {
  bool LecteurPropre = false;
  bool Canari = true;
  bool Chiffre = false;
};

class TCustomNetTable : public TCustomNetDonnee {
  KORVO_CLASSE(TCustomNetTable, TCustomNetDonnee)
 public:
  TCustomNetTable(TNetBase* base, std::string cle, size_t tailleEnregistrement);
  ~TCustomNetTable() override;

  // The stored base of the table (the block's base, as the base objects know it).
  TNetBase* GetNetBase() const { return FNetBase; }

  virtual TypeOptionsStockage OptionsStockage() const { return {}; }
  // The number of the current stored record layout, carried by the commands that hold records.
  virtual int32_t NumeroStructure() const { return 0; }

  // A stored record of the table's layout, built in a buffer from the pool shared by the tables of the same
  // class; given back with LibererEnregistrement.
  void* AllouerEnregistrement();
  void LibererEnregistrement(void* enregistrement);
  size_t TailleEnregistrement() const { return FTailleEnregistrement; }

 protected:
  // Build and destroy a stored record in raw storage (a zeroed record by default).
  virtual void ConstruireEnregistrement(void* memoire) {}
  virtual void DetruireEnregistrement(void* memoire) {}

 public:
 private:
  TNetBase* FNetBase;
  size_t FTailleEnregistrement;
};

}  // namespace korvo
