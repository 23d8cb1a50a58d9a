// What the import engine did, shared with the maker's other products: the saved import reports (each an XML
// document among the external files) and the runs of the automatic import (the last good run of a kind of data is
// the first of its index).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRapportDImport {
  uint32_t Ident = 0;
  std::string Libelle;  // also names the report's document
  TDateTime Date;
  uint32_t Createur = 0;  // the author, kept as given (no reference)
  uint32_t NumeroFichierExterne = 0;
  TypeProduitsMessage ProduitsUtilisateurs = 0;
  friend bool operator==(const TypeRapportDImport&, const TypeRapportDImport&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRapportDImport, (),
                      (Ident, Libelle, Date, Createur, NumeroFichierExterne, ProduitsUtilisateurs))

struct TypeSourceImportAuto {
  uint32_t Ident = 0;
  std::string TypeDonnees;  // the automatic import's name of the kind of data
  TDateTime DateDImport;
  bool SansErreur = false;
  int32_t LignesOK = 0;     // memory only
  std::string CauseErreur;  // memory only
  std::string CheminFichier;
  std::string NomFichier;
  TDateTime DateModifFichier;
  TypeProduitsMessage ProduitsUtilisateurs = 0;
  friend bool operator==(const TypeSourceImportAuto&, const TypeSourceImportAuto&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSourceImportAuto, (),
                      (Ident, TypeDonnees, DateDImport, SansErreur, LignesOK, CauseErreur, CheminFichier, NomFichier,
                       DateModifFichier, ProduitsUtilisateurs))

class TXiFichierExterne;

class TXiRapportDImport_Base : public TXiClientServeur<TypeRapportDImport> {
  KORVO_CLASSE(TXiRapportDImport_Base, TXiClientServeur<TypeRapportDImport>)
 public:
  explicit TXiRapportDImport_Base(TXiFichierExterne* AXiFichierExterne);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiFichierExterne* XiFichierExterne = nullptr;
  TIndex* IndexLibelleDate = nullptr;
  TIndex* IndexFichierExterne = nullptr;
};

class TXiRapportDImport : public TXiRapportDImport_Base {
  KORVO_CLASSE(TXiRapportDImport, TXiRapportDImport_Base)
 public:
  using TXiRapportDImport_Base::TXiRapportDImport_Base;
  ~TXiRapportDImport() override;
  // The report's document name: the label followed by ".xml".
  static std::string NomFichierRapport(const std::string& ALibelle) { return ALibelle + ".xml"; }
};

class TXiSourceImportAuto_Base : public TXiClientServeur<TypeSourceImportAuto> {
  KORVO_CLASSE(TXiSourceImportAuto_Base, TXiClientServeur<TypeSourceImportAuto>)
 public:
  TXiSourceImportAuto_Base();
  void ApresConstruction() override;
  TIndex* IndexTypeSansErreurDate = nullptr;  // unique, the latest run first
};

class TXiSourceImportAuto : public TXiSourceImportAuto_Base {
  KORVO_CLASSE(TXiSourceImportAuto, TXiSourceImportAuto_Base)
 public:
  using TXiSourceImportAuto_Base::TXiSourceImportAuto_Base;
  ~TXiSourceImportAuto() override;
  // The most recent run of that kind of data that ended without error; 0 when none.
  uint32_t ChercherDerniereImportReussie(const std::string& ATypeDonnees);
};

}  // namespace korvo
