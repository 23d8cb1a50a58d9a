// TXiFichierExterne: the register of the documents a planning base keeps beside its file (letters, templates,
// attached documents, print formats, import reports): their kind, their path relative to the base's document
// folder, their size and checksum. The table is told the base's name, from which its configuration derives the root
// folder of each kind (ConfigurationFichierExterne.h). TRegistreFichiersExternesXi makes the table the register of
// the external-file service. Main thread only, as the base.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "bases/ServiceFichierExterne.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TBaseXi;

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
  void SetNomBase(const std::string& ANomBase);
  const std::string& GetNomBase() const { return FNomBase; }
  // The base instantiators give the instantiator of the configuration; the configuration is created when first
  // needed and initialised with the base's name (again after the name changes). Nil without an instantiator.
  void SetInstanciateurConfiguration(IInstanciateurConfigurationFichierExterne* AInstanciateur);
  IConfigurationFichierExterne* GetConfiguration();
  // The root folder of a genre; empty when there is none (no configuration, no base name, a genre the base lacks).
  std::string GetRepertoireRacine(uint32_t AGenre);

 private:
  std::string FNomBase;
  TRef<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;
  TRef<IConfigurationFichierExterne> FConfiguration;
};

// The external-file table as the register of the external-file service: rows created, changed and deleted through
// the table's checked changes (a duplicate path, a referenced row, ... raise the table's exception), roots from its
// configuration, the journal of pending actions in the base's associated folder, the transactions of `ABase` (none
// without it). The table and the base must outlive it.
class TRegistreFichiersExternesXi : public TObjetInterfacable, public virtual IRegistreFichiersExternes {
  KORVO_CLASSE(TRegistreFichiersExternesXi, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IRegistreFichiersExternes)
 public:
  explicit TRegistreFichiersExternesXi(TXiFichierExterne* ATable, TBaseXi* ABase = nullptr)
      : TObjetInterfacable(true), FTable(ATable), FBase(ABase) {}
  std::string RepertoireRacine(uint32_t genre) override { return FTable->GetRepertoireRacine(genre); }
  bool ChercherFichierExterne(uint32_t genre, const std::string& cheminRelatif,
                              TypeEnregistrementFichierExterne& enregistrement) override {
    const uint32_t numero = FTable->ChercherParGenreEtChemin(genre, cheminRelatif);
    return numero != 0 && LireFichierExterne(numero, enregistrement);
  }
  IBaseTrans* Transactions() override;
  std::string RepertoireJournal() override;
  bool LireFichierExterne(uint32_t numero, TypeEnregistrementFichierExterne& enregistrement) override;
  uint32_t CreerFichierExterne(const TypeEnregistrementFichierExterne& enregistrement) override;
  void ModifierFichierExterne(uint32_t numero, const TypeEnregistrementFichierExterne& enregistrement) override;
  void SupprimerFichierExterne(uint32_t numero) override { FTable->Supprimer(numero); }

 private:
  TXiFichierExterne* FTable;
  TBaseXi* FBase;
};

}  // namespace korvo
