// Conversions between article numbers and persistent identifiers while reading and writing stored tables, and
// the converter dictionary of a base being read (TDictionnaireConvertisseurs).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "serialisation/Erreur.h"

namespace korvo {

class TXiClientServeur_;

KORVO_RS(ConvertisseursNet, ErreurDeserialisation, "Erreur conversion déserialisation %s");
KORVO_RS(ConvertisseursNet, ErreurSerialisation, "Erreur conversion sérialisation %s");
KORVO_RS(ConvertisseursNet, TableObsolete, "Table obsolète et supprimée");
KORVO_RS(ConvertisseursNet, DetailIdent, "%s - IDENT = %d");
KORVO_RS(ConvertisseursNet, DetailNumero, "%s - Numero = %d");
KORVO_RS(ConvertisseursNet, ArticleInexistant, "Article inexistant %s");

// The number of the article of `table` whose identifier is `ident` (reading). 0 gives 0 unless `obligatoire`;
// an unmatched identifier gives `defaut` when `avecDefaut`, else 0 and an error added to `erreurs`.
uint32_t ConvertirIdentEnNumero(TXiClientServeur_* table, uint32_t ident, bool obligatoire, uint32_t defaut,
                                bool avecDefaut, TRef<IResultat>& erreurs, TXiClientServeur_* tableSource);
// The identifier of an article number (writing), with the same rules.
uint32_t ConvertirNumeroEnIdent(TXiClientServeur_* table, uint32_t numero, bool obligatoire, uint32_t defaut,
                                bool avecDefaut, TRef<IResultat>& erreurs, TXiClientServeur_* tableSource);

// Run once the whole base is read.
class IConvertisseurPostLecture : public virtual IInterface {
  KORVO_INTERFACE(IConvertisseurPostLecture, "{5E0C1B7A-93D2-4A61-8F34-2B7E6D0C9A15}")
 public:
  [[nodiscard]] virtual TRef<IResultat> TraiterPostLecture() = 0;
};

// Run once all the in-memory tables it was registered for have been read.
class IConvertisseurPostTable : public virtual IInterface {
  KORVO_INTERFACE(IConvertisseurPostTable, "{B41D8E26-7C05-4F9A-A3B2-91E6C07D5F48}")
 public:
  [[nodiscard]] virtual TRef<IResultat> TraiterPostTable(TClasse table) = 0;
};

KORVO_RS(ConvertisseursNet, ErreurPostLecture, "CONVERTISSEURS TraiterPostLecture");

// Lives only while a base is read.
class TDictionnaireConvertisseurs {
 public:
  // Registers the object unless the name is present; a post-read converter is also queued.
  void AjouterConvertisseur(const std::string& nom, IInterface* convertisseur);
  void AjouterConvertisseurPostTable(const std::string& nom, IConvertisseurPostTable* convertisseur,
                                     std::vector<TClasse> tables);
  void AjouterTranslateurCardinal(const std::string& nom);
  // Nothing when no translator has that name.
  void AjouterTranslation(const std::string& nom, uint32_t ancienne, uint32_t nouvelle);
  TRef<IInterface> Get(std::string_view nom) const;
  // The new value of a value (0 when absent); nullopt-like: `existe` false when no translator has the name.
  uint32_t Translater(std::string_view nom, uint32_t ancienne, bool* existe = nullptr) const;
  // Told by the base after each table read: runs the post-table converters whose tables are all read.
  [[nodiscard]] TRef<IResultat> TableLue(TClasse table);
  // Runs every post-read converter in registration order; an exception of one becomes an error, the others run.
  [[nodiscard]] TRef<IResultat> TraiterPostLecture();

 private:
  struct TPostTable {
    std::string Nom;
    TRef<IConvertisseurPostTable> Convertisseur;
    std::vector<TClasse> Tables;
    std::vector<TClasse> Lues;
    bool Fait = false;
  };
  std::vector<std::pair<std::string, TRef<IInterface>>> FConvertisseurs;
  std::vector<std::string> FPostLecture;
  std::vector<TPostTable> FPostTables;
  std::map<std::string, std::map<uint32_t, uint32_t>, std::less<>> FTranslateurs;
};

}  // namespace korvo
