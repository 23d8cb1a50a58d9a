// IGestionnaireRepertoire and TGestionnaireRepertoire: the named folders of a data server (key "CODE", category
// "CATEGORIE", absolute path "CHEMIN"), kept in the element "REPERTOIRES" of the application parameters file
// (one "REPERTOIRE" per entry); relative forms of paths under a managed folder; the listing of bases.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"

namespace korvo {

inline constexpr const char* ElementRepertoires = "REPERTOIRES";
inline constexpr const char* ElementRepertoire = "REPERTOIRE";
// Keys and categories used by the server.
inline constexpr const char* CleRepertoireBaseCourante = "BASECOURANTE";
inline constexpr const char* CategorieAnciennesBasesDeTravail = "CATANCIENNESBASESDETRAVAIL";
inline constexpr const char* CleRepertoireSauvegarde = "SAUVEGARDE";
inline constexpr const char* CleRepertoireArchivage = "ARCHIVAGE";
inline constexpr const char* CleRepertoireArchiveSpeciale = "ARCHIVESPECIALE";

class IGestionnaireRepertoire : public virtual IInterface {
  KORVO_INTERFACE(IGestionnaireRepertoire, "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}")
 public:
  // Creates or replaces the key's entry (the path without trailing separators); unless `sansSauvegarde`,
  // rewrites "REPERTOIRES" and saves the parameters file.
  virtual void DefinirRepertoire(const std::string& cle, const std::string& categorie, bool sansSauvegarde,
                                 const std::string& chemin) = 0;
  virtual void SupprimerRepertoire(const std::string& cle, bool sansSauvegarde = false) = 0;
  // The key's path; empty when the key is unknown.
  virtual std::string GetRepertoire(const std::string& cle) = 0;
  // The path of the first entry of the category (keys in order); empty when none.
  virtual std::string PremierRepertoireCategorie(const std::string& categorie) = 0;
  // The key of the managed folder that holds the path (the deepest); empty when none.
  virtual std::string CleDuChemin(const std::string& chemin) = 0;
  // "%KEY%" followed by the rest of the path when it lies under a managed folder; otherwise the path unchanged.
  virtual std::string CheminAbsoluVersRelatif(const std::string& chemin) = 0;
  // The reverse; a relative form whose rest would leave its folder (an absolute rest, "..") gives an empty
  // path. A path without a known key comes back unchanged.
  virtual std::string CheminRelatifVersAbsolu(const std::string& chemin) = 0;
  // <BASES><BASE CODE=".." CATEGORIE=".." CHEMIN=".." NOM=".." RELATIF=".."/>...</BASES>: the base files (by
  // extension) of the folders of the categories and of their sub-folders one level down (not those that are managed
  // folders themselves); RELATIF is the path inside the folder, "/" between its parts.
  virtual std::string ListeBasesXML(const std::vector<std::string>& categories) = 0;

 protected:
  ~IGestionnaireRepertoire() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionnaireRepertoire, IGestionnaireRepertoire)

class TGestionnaireRepertoire : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
  KORVO_CLASSE(TGestionnaireRepertoire, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionnaireRepertoire)
 public:
  // Reads "REPERTOIRES" from the parameters (nil: nothing persisted). `extensionBase` names the base files of
  // the listing; files of the `extensionsIgnorees` are left out of it.
  TGestionnaireRepertoire(IPersistanceParametresApplicatif* parametres, std::string extensionBase = ".zek",
                          std::vector<std::string> extensionsIgnorees = {});

  void DefinirRepertoire(const std::string& cle, const std::string& categorie, bool sansSauvegarde,
                         const std::string& chemin) override;
  void SupprimerRepertoire(const std::string& cle, bool sansSauvegarde = false) override;
  std::string GetRepertoire(const std::string& cle) override;
  std::string PremierRepertoireCategorie(const std::string& categorie) override;
  std::string CleDuChemin(const std::string& chemin) override;
  std::string CheminAbsoluVersRelatif(const std::string& chemin) override;
  std::string CheminRelatifVersAbsolu(const std::string& chemin) override;
  std::string ListeBasesXML(const std::vector<std::string>& categories) override;

 private:
  struct TEntree {
    std::string Categorie;
    std::string Chemin;
  };
  void Charger();
  void Sauver();

  TRef<IPersistanceParametresApplicatif> FParametres;
  std::string FExtensionBase;
  std::vector<std::string> FExtensionsIgnorees;
  std::map<std::string, TEntree> FEntrees;
};

}  // namespace korvo
