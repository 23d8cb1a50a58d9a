// TTraduction and TTableTraductions: the translations of a language keyed by resource-string name (ignoring
// case) and by (numeric identifier, module); reading a translation document and a resource listing ("DRC")
// into a table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Traductions/ModulesRessources.h"

namespace korvo {

KORVO_RS(TableTraductions, ChaineDupliquee, "Chaîne de ressource dupliquée ");
KORVO_RS(TableTraductions, EspacesDansCle, "    Il y a des espaces en début ou en fin de la clé ");
KORVO_RS(TableTraductions, ChaineInconnue, "    Chaîne de ressource inconnue %0:s, valeur %1:s");

class TTraduction {
 public:
  TTraduction(std::string ACle, int32_t AIdRessource, std::string AValeur, TypeHandleModule AModule)
      : Cle(std::move(ACle)), IdRessource(AIdRessource), Module(AModule), Valeur(std::move(AValeur)) {}
  std::string Cle;
  int32_t IdRessource;
  TypeHandleModule Module;
  std::string Valeur;
};

struct TypeCleParIdRessourceEtModule {
  int32_t IdRessource = 0;
  TypeHandleModule Module = 0;
  friend bool operator==(const TypeCleParIdRessourceEtModule&, const TypeCleParIdRessourceEtModule&) = default;
};

struct THacheCleParIdRessourceEtModule {
  size_t operator()(const TypeCleParIdRessourceEtModule& c) const {
    return std::hash<uint64_t>()((static_cast<uint64_t>(c.Module) << 32) ^ static_cast<uint32_t>(c.IdRessource));
  }
};

// May rewrite a translation in place.
class IPersonnalisationTraductions {
 public:
  virtual void PersonnaliserValeur(std::string& AValeur) = 0;

 protected:
  ~IPersonnalisationTraductions() = default;
};

// A journal of diagnostic lines (none by default).
using TJournalTraductions = std::vector<std::string>;

class TTableTraductions {
 public:
  TTableTraductions() = default;
  TTableTraductions(const TTableTraductions&) = delete;
  TTableTraductions& operator=(const TTableTraductions&) = delete;

  // False (and nothing changed) when the name, ignoring case, is present. EListError when the bound pair is.
  bool CreerTraduction(const std::string& ACle, int32_t AIdRessource, const std::string& AValeur,
                       TypeHandleModule AModule);
  void ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource, TypeHandleModule AModule);
  int32_t NombreArticles() const { return static_cast<int32_t>(FDictParCle.size()); }
  TTraduction* ChercherTraduction(std::string_view ACle) const;
  TTraduction* ChercherTraduction(int32_t AIdRessource, TypeHandleModule AModule) const;
  void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation);

  // The entries of a translation document (first occurrence of a name wins); line breaks of values become
  // CR LF. Nothing is read from a document that does not parse.
  void ChargerDocument(std::string_view ADocument, TJournalTraductions* AJournal = nullptr);
  // Binds names to identifiers from a resource listing ("#define NAME id" lines, then a string table of
  // tab, NAME, comma, tab, optional L and the quoted text); a name without entry gets one with the code's
  // text. Raises Exception "Chaîne de ressource dupliquée NAME" for a name bound twice.
  void AnalyserDRC(std::string_view ALisibleDRC, TypeHandleModule AModule, TJournalTraductions* AJournal = nullptr);

 private:
  std::unordered_map<std::string, std::unique_ptr<TTraduction>> FDictParCle;
  std::unordered_map<TypeCleParIdRessourceEtModule, TTraduction*, THacheCleParIdRessourceEtModule> FDictParIdRessource;
};

}  // namespace korvo
