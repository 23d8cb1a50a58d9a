// The parameter serialisers of article numbers (TSerialisateurNumeroArticle, and TSerialisateurNumeroEtGenreArticle
// whose table is chosen by the value of another parameter of the call): a number crosses the network as the
// persistent identifier of its article and is read back as the receiver's number of that article; 0 stays 0.
// DeclarerParametreNumeroArticle / DeclarerParametreNumeroEtGenreArticle bind them to a method's parameter.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/SerialisateursParametres.h"

namespace korvo {

class TNetXi;
class TXiClientServeur_;

KORVO_RS(SerialisateurNumeroArticle, TableInconnue, "Numéro d'article : table %s inconnue");
KORVO_RS(SerialisateurNumeroArticle, ParametreInconnu, "%s : le paramètre %s de la méthode %s n'existe pas");
KORVO_RS(SerialisateurNumeroArticle, ParametreNonCardinal,
         "%s : le paramètre %s de la méthode %s n'est pas un Cardinal");
KORVO_RS(SerialisateurNumeroArticle, GenreApres, "%s : le paramètre de genre %s doit précéder le paramètre %s");
KORVO_RS(SerialisateurNumeroArticle, GenreSansTable, "Numéro d'article : aucune table pour le genre %d");

// The container of one number: it remembers the table it found for the context of the call it serves.
class TConteneurNumeroArticle : public TConteneurParametreRaw {
  KORVO_CLASSE(TConteneurNumeroArticle, TConteneurParametreRaw)
 public:
  using TConteneurParametreRaw::TConteneurParametreRaw;
  const void* FContexte = nullptr;
  int64_t FCle = -1;
  TXiClientServeur_* FTable = nullptr;
  TNetXi* FNetXi = nullptr;  // its stored adapter, when it has one
  // The genre read from the call (TSerialisateurNumeroEtGenreArticle).
  uint32_t FGenre = 0;
};

// Its configuration is the stored name of its table. The table is the one of that name in the base of the
// formatter's serialisation context; without a base in the context, the table it was declared with. An unknown
// number or identifier raises EExceptionArticleInexistant. A container serves one call, whose context must
// live as long as the call.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  KORVO_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
 public:
  TSerialisateurNumeroArticle() = default;
  explicit TSerialisateurNumeroArticle(TXiClientServeur_* table);

  const std::string& NomTable() const { return FNomTable; }
  TXiClientServeur_* GetTable() const { return FTable; }

  TConteneurParametre* CreerConteneur(std::string_view nom) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  // The table's name.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // Adds the section "NomTable".
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 protected:
  // The name and the declared table for a container's value.
  virtual std::string_view NomTablePour(const TConteneurNumeroArticle& conteneur) const { return FNomTable; }
  virtual TXiClientServeur_* TablePour(const TConteneurNumeroArticle& conteneur) const { return FTable; }
  virtual int64_t ClePour(const TConteneurNumeroArticle& conteneur) const { return 0; }

 private:
  TConteneurNumeroArticle* Resoudre(TConteneurParametre* conteneur, IFormatter* formateur);

  std::string FNomTable;
  TXiClientServeur_* FTable = nullptr;
};

// The table is that of the genre: the value (1, 2 or 4 bytes, unsigned) of the genre parameter of the same call
// indexes the tables.
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurNumeroArticle {
  KORVO_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurNumeroArticle)
 public:
  TSerialisateurNumeroEtGenreArticle() = default;
  TSerialisateurNumeroEtGenreArticle(std::vector<TXiClientServeur_*> tables, std::string parametreGenre,
                                     int32_t indiceGenre, int32_t tailleGenre);

  // The genre parameter's position in the call and its size; the table declared for a genre (nil for none).
  int32_t IndiceGenre() const { return FIndiceGenre; }
  int32_t TailleGenre() const { return FTailleGenre; }
  TXiClientServeur_* TableDuGenre(uint32_t genre) const { return genre < FTables.size() ? FTables[genre] : nullptr; }
  // Takes the genre from the call's frame.
  void LireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) override;
  // The tables' names, the genre parameter's name, position and size.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 protected:
  std::string_view NomTablePour(const TConteneurNumeroArticle& conteneur) const override;
  TXiClientServeur_* TablePour(const TConteneurNumeroArticle& conteneur) const override;
  int64_t ClePour(const TConteneurNumeroArticle& conteneur) const override { return conteneur.FGenre; }

 private:
  void VerifierGenre(uint32_t genre) const;

  std::vector<std::string> FNomsTables;
  std::vector<TXiClientServeur_*> FTables;
  std::string FParametreGenre;
  int32_t FIndiceGenre = -1;
  int32_t FTailleGenre = 0;
};

// Binds a TSerialisateurNumeroArticle of the table to the parameter (an array's elements: its name followed by
// ".Elements") of the method; raises when the method or the parameter is unknown or not a Cardinal.
void DeclarerParametreNumeroArticle(IInfoServiceInvocable* info, std::string_view methode, std::string_view parametre,
                                    TXiClientServeur_* table);
// The same for every parameter named one of `parametres` in every method of the service: an array (a name
// beginning with "ATab", as "ATableau…" and "ATabPromos…") by its elements.
void DeclarerParametresNumeroArticleParNom(IInfoServiceInvocable* info,
                                           std::initializer_list<std::string_view> parametres,
                                           TXiClientServeur_* table);
// The same with a TSerialisateurNumeroEtGenreArticle: `tables[g]` for the genre value g of `parametreGenre`, which
// must come before an input parameter.
void DeclarerParametreNumeroEtGenreArticle(IInfoServiceInvocable* info, std::string_view methode,
                                           std::string_view parametre, std::vector<TXiClientServeur_*> tables,
                                           std::string_view parametreGenre);

void InitialiserSerialisateurNumeroArticle();

}  // namespace korvo
