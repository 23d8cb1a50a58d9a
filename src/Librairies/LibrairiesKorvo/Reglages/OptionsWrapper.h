// TOptionsWrapper: a set of program variables bound to named options with defaults and descriptions, listed,
// shown, edited and reset by number, and overridable by the file "<set name>_POD.xml" of the program's
// configuration folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

namespace korvo {

KORVO_RS(OptionsWrapper, ModificationDe, "Modification de %s (%s)");
KORVO_RS(OptionsWrapper, LireFichierRelease,
         "Voulez-vous lire le fichier xml (%s) d'options alors que le logiciel a été compilé en mode release\r\n"
         "et que le fichier xml ne contient pas forcément les options de production ?");
KORVO_RS(OptionsWrapper, OptionsModifieesParFichier, "Options modifiées par le fichier %s");
KORVO_RS(OptionsWrapper, OptionsNonEnregistrees, "Options %s non enregistrées");
KORVO_RS(OptionsWrapper, FichierOptionsRefuse, "Fichier d'options %s refusé et supprimé");
KORVO_RS(OptionsWrapper, OptionsNonRestaurees, "Options %s non restaurées");
KORVO_RS(OptionsWrapper, FichierOptionsIgnore, "Fichier d'options %s ignoré");
KORVO_RS(OptionsWrapper, FichierNonSur,
         "le fichier doit être un fichier ordinaire appartenant à root ou à l'utilisateur du programme, modifiable "
         "par lui seul");
KORVO_RS(OptionsWrapper, OptionsDeveloppeurNonAutorisees,
         "options de développement non autorisées sur ce poste en mode service");
KORVO_RS(OptionsWrapper, OptionsDeveloppeurNonAutoriseesSansAffichage,
         "options de développement non autorisées sur ce poste sans affichage");
KORVO_RS(OptionsWrapper, OptionNonLueDuFichier, "Option %s du fichier %s ignorée");
KORVO_RS(OptionsWrapper, OptionReserveeSecurite, "cette option ne se règle pas par fichier");

// A program without a display (set by its start before the option sets are read): nobody can answer the override
// file's question, so the file is read as with the switch "svc". False by default.
void SetOptionsSansAffichage(bool ASansAffichage);

inline constexpr const char* SuffixeFichierOptions = "_POD";
inline constexpr const char* ExtensionFichierOptions = ".xml";
// The machine setting (string value "1") that lets a service apply override files.
inline constexpr const char* CleRegistreUsageInterne = "Software\\Korvo\\UsageInterne\\";
inline constexpr const char* ValeurOptionsDeveloppeur = "OptionsDeveloppeur";

// The type information of an enumeration (or of a set's element type): its name and the names of its values
// from the lowest ordinal on.
struct TInfoTypeEnum {
  std::string Nom;
  int32_t Min = 0;
  std::vector<std::string> Noms;
};

struct TAutreInfo {
  std::string Description;
  std::string StrDuType;
  std::vector<std::string> ListeEnum;
  int32_t MinEnum = 0;
};

enum class TypeModeLiaison : uint8_t { mlInitWrapper, mlValidWrapper };

// The value editor of the screen that lists the options.
class IOptionSaisiesDiverses : public virtual IInterface {
  KORVO_INTERFACE(IOptionSaisiesDiverses, "{626F63A3-A1A5-4491-870A-B01735AC3C9A}")
 public:
  // True when the user changed the value.
  virtual bool SaisirOption(TypeValeurProp& AValeur, const std::string& ACaption, int32_t AMinEnum,
                            const std::vector<std::string>& AListeEnum, TObjet* AParent) = 0;
};

class TOptionsWrapper : public TObjet {
  KORVO_CLASSE(TOptionsWrapper, TObjet)
 public:
  TOptionsWrapper();
  ~TOptionsWrapper() override;
  TOptionsWrapper(const TOptionsWrapper&) = delete;
  TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

  // Calls one Bind per option.
  virtual void BindOptions(TypeModeLiaison AMode) = 0;

  // mlInitWrapper: the variable's value and the default enter the trees (adding: a path bound twice raises);
  // mlValidWrapper: the variable takes the tree's value when the tree holds the path.
  void Bind(std::string_view APathProp, int32_t& AVal, int32_t AValDef, std::string_view ADescr, TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, uint32_t& AVal, uint32_t AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, int64_t& AVal, int64_t AValDef, std::string_view ADescr, TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, long double& AVal, long double AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, TDateTime& AVal, TDateTime AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, std::string& AVal, const std::string& AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, bool& AVal, bool AValDef, std::string_view ADescr, TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, TProprietes& AVal, const TProprietes& AValDef, std::string_view ADescr,
            TypeModeLiaison AMode);
  // An enumeration held in one byte, stored as its ordinal.
  void BindEnum(std::string_view APathProp, uint8_t& AVal, uint8_t AValDef, std::string_view ADescr,
                const TInfoTypeEnum* ATypeInfoEnum, TypeModeLiaison AMode);
  void BindSet(std::string_view APathProp, TypeSetOfByte& AVal, int32_t ATaille, const TypeSetOfByte& AValDef,
               std::string_view ADescr, TypeModeLiaison AMode, const TInfoTypeEnum* ATypeInfoSetof = nullptr);

  void AddSubTree(std::string_view ANomClef);
  void Vider();
  void Initialiser();
  void Valider();

  // Options numbered in the order of the leaves of the current values; a number beyond the last raises.
  int32_t GetNbOptions() const;
  std::string GetStrIdentifiant(int32_t ANumero) const;
  std::string GetStrDescription(int32_t ANumero) const;
  bool GetEstValeurParDefaut(int32_t ANumero) const;
  std::string GetStrType(int32_t ANumero) const;
  std::string GetStrValeur(int32_t ANumero) const;
  // A Boolean is toggled; any other option goes through the value editor.
  bool EditerOptionNumero(int32_t ANumero, TObjet* AParent);
  bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);

  // The override file: "<program's configuration folder>/<name>_POD.xml".
  virtual std::string FichierSauvegarde() const;
  // Writes the current values under the root "Options"; failures are swallowed.
  void ToFile();
  void DeleteFile();
  // Applies the override file (asking first unless the command line has the switch "svc" or the program has no
  // display); a file that cannot be read is deleted and every variable keeps its value. Answers the options the file
  // changed, "path = value" each. The file is read only when it is a regular file owned by root or by the program's
  // user and writable by its owner only; unasked (switch "svc" or no display) only when the machine setting
  // ValeurOptionsDeveloppeur is "1" (ChargerEtJournaliser then journals the changes). Options for which
  // OptionReserveeAuProgramme holds keep their value, with a journal line. A file refused for these reasons stays where
  // it is.
  std::vector<std::string> FromFile();
  // FromFile, then each option the file changed written once to the event journal (and to the system journal).
  // Never raises. Answers those changes.
  std::vector<std::string> ChargerEtJournaliser() noexcept;
  template <class T>
  static std::vector<std::string> ChargerDepuisFichier() {
    T options;
    return options.FromFile();
  }

  // The options that a file never sets (those that weaken security).
  virtual bool OptionReserveeAuProgramme(std::string_view) const { return false; }

  const std::string& NomOptions() const { return FNomOptions; }
  TProprietes& ValeurOptions() { return *FValeurOptions; }
  TProprietes& ValeursParDefaut() { return *FValeursParDefaut; }
  void SetOptionSaisiesDiverses(IOptionSaisiesDiverses* AEditeur) { FOptionSaisiesDiverses = AEditeur; }

 protected:
  std::string FNomOptions;

 private:
  template <class T>
  void BindValeur(std::string_view APathProp, T& AVal, const T& AValDef, std::string_view ADescr,
                  TypeModeLiaison AMode);
  void Enregistrer(std::string_view APathProp, std::string_view ADescr, const TInfoTypeEnum* AInfo);
  const TAutreInfo* AutreInfo(std::string_view APathProp) const;
  TProprietes::TypeCoupleEnumere OptionNumero(int32_t ANumero) const;
  // The variables' current values, as leaves.
  std::vector<TProprietes::TypeCoupleEnumere> ValeursDesVariables();

  std::unique_ptr<TProprietes> FValeurOptions;
  std::unique_ptr<TProprietes> FValeursParDefaut;
  std::vector<std::pair<std::string, std::unique_ptr<TAutreInfo>>> FAutresInfos;
  TRef<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

}  // namespace korvo
