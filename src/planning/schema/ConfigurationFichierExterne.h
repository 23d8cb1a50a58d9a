// Where the external files of a planning base live. Each genre of external file has a root folder joined with a
// sub-folder of its own (TInfosGenreFichierExterne); the configuration (IConfigurationFichierExterne,
// TConfigurationFichierExterne) holds the genres of a base, and the planning product's configuration
// (TConfigurationFichierExterneZK) puts them below the base's associated folder: the files of /bases/Lycee2013.zek
// are in /bases/Lycee2013/DocJoint, /bases/Lycee2013/LettreType, ... The external-file table creates its configuration
// through an instantiator (IInstanciateurConfigurationFichierExterne) when first needed. Main thread only, as the base.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(Chaines_ClientsServeurs, DocJointNomRepartoire, "DocJoint");
KORVO_RS(Chaines_ClientsServeurs, LettreTypeNomRepartoire, "LettreType");
KORVO_RS(Chaines_ClientsServeurs, CourrierEnvoyeNomRepartoire, "LettreExp");
KORVO_RS(ConfigurationFichierExterneZK, RepertoireFormatImpression, "FormatImp");
KORVO_RS(ConfigurationFichierExterneZK, RepertoireDocumentDeStage, "DocStage");
KORVO_RS(ConfigurationFichierExterneZK, RepertoirePhotos, "PHOTO");
KORVO_RS(Chaines_ClientsServeurs, LettreTypeOriginaux, "Originaux");

using TypeOptionsGenreFichierExterne = uint32_t;

struct TInfosGenreFichierExterne {
  uint32_t FGenre = 0;
  std::string FRepertoireRacinePrincipal;
  std::string FSousRepertoireGenre;
  TypeOptionsGenreFichierExterne FOptions = 0;
  // The root joined with the sub-folder; empty when there is no root (never a folder relative to the process).
  std::string RepertoireRacine() const;
};

using TypeGenresFichierExterne = std::map<uint32_t, std::unique_ptr<TInfosGenreFichierExterne>>;

class IConfigurationFichierExterne : public virtual IInterface {
  KORVO_INTERFACE(IConfigurationFichierExterne, "{66833037-5610-4136-9CFF-0074724CBAC6}")
 public:
  // Nil when the base has no such genre.
  virtual const TInfosGenreFichierExterne* GetInfosGenre(uint32_t genre) = 0;
  virtual const TypeGenresFichierExterne& GetGenres() = 0;
  // Computes the genres for the base file (its full path).
  virtual void Initialiser(const std::string& nomFichierBase) = 0;
  // The base's associated folder.
  virtual void GetRepertoireRacine(std::string& repertoire) = 0;

 protected:
  ~IConfigurationFichierExterne() = default;
};

class TConfigurationFichierExterne : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  KORVO_CLASSE(TConfigurationFichierExterne, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
 public:
  explicit TConfigurationFichierExterne(TBaseXiZK* base) : TObjetInterfacable(true), FBase(base) {}
  const TInfosGenreFichierExterne* GetInfosGenre(uint32_t genre) override;
  const TypeGenresFichierExterne& GetGenres() override { return FGenres; }
  TBaseXiZK* Base() const { return FBase; }

 protected:
  // Called before each genre is stored.
  virtual void AvantAjoutGenre(TInfosGenreFichierExterne& infos) {}
  // Stores a genre, replacing an earlier one.
  void AjouterGenre(std::unique_ptr<TInfosGenreFichierExterne> infos);

 private:
  TBaseXiZK* FBase;
  TypeGenresFichierExterne FGenres;
};

// The planning product's genres: 1 "DocJoint", 2 "LettreType", 3 "LettreExp", 4 "FormatImp", 5 (the associated folder
// itself), 9 "DocStage", 10 "PHOTO" below the base's associated folder; 11 "Originaux" in the program's folder.
class TConfigurationFichierExterneZK : public TConfigurationFichierExterne {
  KORVO_CLASSE(TConfigurationFichierExterneZK, TConfigurationFichierExterne)
 public:
  using TConfigurationFichierExterne::TConfigurationFichierExterne;
  void Initialiser(const std::string& nomFichierBase) override;
  void GetRepertoireRacine(std::string& repertoire) override { repertoire = FRepertoireAssocie; }

  // The sub-folder of a genre (empty for 5); nothing for a genre the product does not have.
  static std::optional<std::string> SousRepertoireGenre(uint32_t genre);
  // The folder of the base file followed by its stem; empty for an empty name.
  static std::string RepertoireAssocie(const std::string& nomFichierBase);

 private:
  std::string FRepertoireAssocie, FRepertoireProgramme;
};

class IInstanciateurConfigurationFichierExterne : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateurConfigurationFichierExterne, "{92F3831A-8929-4B95-B144-4ABC26BCC17F}")
 public:
  // A new configuration, not yet initialised.
  virtual TRef<IConfigurationFichierExterne> Instancier() = 0;

 protected:
  ~IInstanciateurConfigurationFichierExterne() = default;
};

class TInstanciateurConfigurationFichierExterneZK : public TObjetInterfacable,
                                                    public virtual IInstanciateurConfigurationFichierExterne {
  KORVO_CLASSE(TInstanciateurConfigurationFichierExterneZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)
 public:
  explicit TInstanciateurConfigurationFichierExterneZK(TBaseXiZK* base) : TObjetInterfacable(true), FBase(base) {}
  TRef<IConfigurationFichierExterne> Instancier() override;

 private:
  TBaseXiZK* FBase;
};

}  // namespace korvo
