// IInformationApplication: what the running application is (product, edition, version and its texts, country)
// and where its folders are (the folder composer on the XDG folders, the data folder), registered by the
// application object; TInformationApplication implements it. Main thread.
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
inline constexpr uint32_t OptionRepertoirePays = 2;   // appends the edition's country code
// Option bits of the version texts.
inline constexpr uint32_t OptionVersionSansLibelle = 1;     // no label before the numbers
inline constexpr uint32_t OptionVersionLibelleEdition = 2;  // the edition label, else the product name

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

  virtual std::string GetNomProduit() { return {}; }
  virtual std::string GetLibelleEdition() { return {}; }
  // The version texts (TexteVersion): of the held version; of a given one; of a given one with the label of
  // another edition kind.
  virtual std::string VersionEnChaine(int32_t ANombre, uint32_t AOptions);
  virtual std::string VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre, uint32_t AOptions);
  virtual std::string VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre, uint8_t AGenreEdition,
                                      uint32_t AOptions);
  // ANumero + AIncrement, or 1 when the sum is below 1.
  virtual int32_t NumeroAuMoinsUn(uint8_t ANumero, int32_t AIncrement);
  virtual std::string GetNomApplication() { return GetVersion().NomApplication; }
  // The application kind text ("SERVEUR" for the data server and the launcher).
  virtual std::string GetTexteGenreApplication() { return {}; }
  virtual std::string GetLibelleAnnee() { return {}; }
  // The edition's two-letter country code.
  virtual std::string GetCodePays() { return {}; }
  virtual uint8_t GetNumeroProduit() { return 0; }
  virtual bool GetLecteur() { return false; }
};

KORVO_ACCESSEUR_EXTENSION(GetInformationApplication, IInformationApplication)

// The registered application's display name; without one, the program file's name without folder and extension.
std::string NomAffichageApplication();

// A version text: nothing with OptionVersionSansLibelle, else the edition label with OptionVersionLibelleEdition,
// else the product name; then, for a first number of 4 or more, a blank and the year (first number + 2002) and,
// with more than one component, " - " and the numbers from the second to the ANombre-th; for a smaller first
// number, a blank and the first max(ANombre, 2) numbers. Nothing is appended when ANombre is 0 or less.
std::string TexteVersion(const TypeVersion& AVersion, int32_t ANombre, uint32_t AOptions,
                         const std::string& ALibelleEdition, const std::string& ANomProduit);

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
  std::string GetNomProduit() override { return FNomProduit; }
  std::string GetLibelleEdition() override { return FLibelleEdition; }
  std::string VersionEnChaine(int32_t ANombre, uint32_t AOptions) override;
  std::string VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre, uint32_t AOptions) override;
  std::string VersionEnChaine(const TypeVersion& AVersion, int32_t ANombre, uint8_t AGenreEdition,
                              uint32_t AOptions) override;
  std::string GetNomApplication() override { return FNomApplication; }
  std::string GetTexteGenreApplication() override { return FTexteGenreApplication; }
  std::string GetLibelleAnnee() override { return FAnnee != 0 ? std::to_string(FAnnee) : std::string(); }
  // Read at construction from the edition's country.
  std::string GetCodePays() override { return FCodePays; }
  uint8_t GetNumeroProduit() override { return FNumeroProduit; }
  bool GetLecteur() override { return FLecteur; }

  // The label of an edition kind (the edition label here, whatever the kind).
  virtual std::string LibelleEditionDuGenre(uint8_t AGenre);

  // Levels 1 to 3 under the maker's folder: the product, the application, the major version.
  virtual std::vector<std::string> NiveauxRepertoire();
  // Level 4: "VERSION <major.minor> (<full version>)".
  virtual std::string NomDossierVersion();

 protected:
  void SetLibelleEdition(std::string ALibelle) { FLibelleEdition = std::move(ALibelle); }
  void SetNomApplication(std::string ANom) { FNomApplication = std::move(ANom); }
  void SetTexteGenreApplication(std::string ATexte) { FTexteGenreApplication = std::move(ATexte); }
  void SetNumeroProduit(uint8_t ANumero) { FNumeroProduit = ANumero; }
  void SetLecteur(bool ALecteur) { FLecteur = ALecteur; }

 private:
  uint8_t FGenreApplication = GenreApplicationServeur;
  TypeVersion FVersion;
  std::string FNomProduit;
  int32_t FAnnee = 0;
  std::string FRepertoireDonnees;
  std::string FLibelleEdition;
  std::string FNomApplication;
  std::string FTexteGenreApplication;
  std::string FCodePays;
  uint8_t FNumeroProduit = 0;
  bool FLecteur = false;
};

}  // namespace korvo
