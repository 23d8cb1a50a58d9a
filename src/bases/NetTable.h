// TCustomNetTable: a stored table of a base: its storage options, the pool of buffers of its stored record
// and the number of its current record layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bases/NetDonnee.h"

namespace korvo {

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

  virtual TypeOptionsStockage OptionsStockage() const { return {}; }
  // The number of the current stored record layout, carried by the commands that hold records.
  virtual int32_t NumeroStructure() const { return 0; }

  // A zeroed buffer of one stored record, from the pool shared by the tables of the same class.
  uint8_t* PrendreBuffer();
  void RendreBuffer(uint8_t* buffer);
  size_t TailleEnregistrement() const { return FTailleEnregistrement; }

 private:
  size_t FTailleEnregistrement;
};

}  // namespace korvo
