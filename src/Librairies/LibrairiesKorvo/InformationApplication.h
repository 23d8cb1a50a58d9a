// IInformationApplication: the running application's version and folders (the folder composer on the XDG
// folders, the data folder), registered by the application object; TInformationApplication implements it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

// Roots of the folder composer.
inline constexpr int32_t RacineDonneesCommunes = 0;     // all users' application data
inline constexpr int32_t RacineDonneesUtilisateur = 1;  // the user's application data
inline constexpr int32_t RacineTemporaire = 2;          // the system temporary folder
// Option bits of the folder composer.
inline constexpr uint32_t OptionRepertoireCreer = 1;  // creates the folder with its parents

// The application kind of the data server and of the launcher.
inline constexpr uint8_t GenreApplicationServeur = 2;

class IInformationApplication : public virtual IInterface {
  KORVO_INTERFACE(IInformationApplication, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
 public:
  // The application's kind (callers read the low 7 bits).
  virtual uint8_t GetGenreApplication() { return GenreApplicationServeur; }
  virtual TypeVersion GetVersion() = 0;
  // The folder of a root at a depth (0 the maker's folder, then the product levels, 4 the version's folder),
  // ending with a path delimiter, or with the file name when one is given.
  virtual std::string GetRepertoire(int32_t racine, int32_t profondeur, uint32_t options,
                                    const std::string& nomFichier = {}) = 0;
  // The data folder as last set (setting it creates it).
  virtual std::string GetRepertoireDonnees() = 0;
  virtual void SetRepertoireDonnees(const std::string& repertoire) = 0;
  // The name shown in the captions of message boxes: the product name, a blank and the year.
  virtual std::string GetNomAffichage() = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetInformationApplication, IInformationApplication)

// The registered application's display name; without one, the program file's name without folder and extension.
std::string NomAffichageApplication();

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  KORVO_CLASSE(TInformationApplication, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  // `annee` 0: the display name is the product name alone.
  TInformationApplication(TypeVersion version, std::string nomProduit, int32_t annee = 0);

  uint8_t GetGenreApplication() override { return FGenreApplication; }
  void SetGenreApplication(uint8_t AGenre) { FGenreApplication = AGenre; }
  TypeVersion GetVersion() override { return FVersion; }
  std::string GetRepertoire(int32_t racine, int32_t profondeur, uint32_t options,
                            const std::string& nomFichier = {}) override;
  std::string GetRepertoireDonnees() override { return FRepertoireDonnees; }
  void SetRepertoireDonnees(const std::string& repertoire) override;
  std::string GetNomAffichage() override;

  // Levels 1 to 3 under the maker's folder: the product, the application, the major version.
  virtual std::vector<std::string> NiveauxRepertoire();
  // Level 4: "VERSION <major.minor> (<full version>)".
  virtual std::string NomDossierVersion();

 private:
  uint8_t FGenreApplication = GenreApplicationServeur;
  TypeVersion FVersion;
  std::string FNomProduit;
  int32_t FAnnee = 0;
  std::string FRepertoireDonnees;
};

}  // namespace korvo
