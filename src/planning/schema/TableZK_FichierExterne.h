// TXiFichierExterne: the register of the documents a planning base keeps beside its file (letters, templates,
// attached documents, print formats, import reports): their kind, their path relative to the base's document
// folder, their size and checksum. The table is told the base's name, from which the documents' folder derives.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeFichierExterne {
  uint32_t Ident = 0;
  uint32_t Genre = 0;         // the kind of file
  std::string CheminRelatif;  // below the root of its kind
  int64_t Taille = 0;
  std::string Checksum;
  friend bool operator==(const TypeFichierExterne&, const TypeFichierExterne&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeFichierExterne, (), (Ident, Genre, CheminRelatif, Taille, Checksum))

class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne> {
  KORVO_CLASSE(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>)
 public:
  void ApresConstruction() override;

  TIndex* IndexGenreChemin = nullptr;  // unique
};

class TXiFichierExterne : public TXiFichierExterne_Base {
  KORVO_CLASSE(TXiFichierExterne, TXiFichierExterne_Base)
 public:
  TXiFichierExterne();
  ~TXiFichierExterne() override;
  // The file of a kind at a relative path, 0 when none.
  uint32_t ChercherParGenreEtChemin(uint32_t AGenre, const std::string& ACheminRelatif);
  // The file-name part of the relative path of file N (after the last "\\" or "/"); empty when N names no file.
  std::string GetNomFichier(uint32_t ANumero) const;
  // The name of the base (its file name), from which the folder of its documents derives.
  void SetNomBase(const std::string& ANomBase) { FNomBase = ANomBase; }
  const std::string& GetNomBase() const { return FNomBase; }

 private:
  std::string FNomBase;
};

}  // namespace korvo
