// Referencing rules of client-server tables: the untyped rule (TReferencement, TImplReferencement) and the
// association of genre enumerations with the tables of each genre value (TAssocParGenreValeurEtTable).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "serialisation/InfoChamp.h"

namespace korvo {

class TXiClientServeur_;

// What Transformer asks for each reference: the new field value for (context, target table, value, by identifier).
using TTransformationReference = uint32_t (*)(void* contexte, TXiClientServeur_* cible, uint32_t valeur, bool parIdent);

// A field of the owner table's records that references articles of one or more tables.
class TReferencement : public TObjet {
  KORVO_CLASSE(TReferencement, TObjet)
 public:
  TReferencement(const TInfoChamp* champ, TXiClientServeur_* proprietaire)
      : FChamp(champ), FProprietaire(proprietaire) {}

  // No target, or a null reference when null is allowed, or an existing target article.
  virtual bool EstValide(const void* article) const = 0;
  virtual TXiClientServeur_* TableDest(const void* article) const = 0;
  virtual uint32_t NumeroReference(const void* article) const = 0;
  virtual void Transformer(void* article, TTransformationReference rappel, void* contexte) const = 0;
  virtual bool EstAutoReference() const;
  // Adds the rule to the referencing rules of each target table.
  virtual void Enregistrer();
  virtual bool MemeReference(const void* article1, const void* article2) const;
  virtual std::vector<TXiClientServeur_*> TablesDest() const = 0;
  // The numbers of the owner's articles that reference that article of the target (the list is cleared first).
  virtual void ListeNumerosReferencant(TXiClientServeur_* cible, uint32_t numero, TypeListeCardinal& liste,
                                       bool ignorerSoi) = 0;

  virtual std::string ToString() const;
  std::string ToStringAvecNumeros(const TypeListeCardinal& numeros) const;

  const TInfoChamp* Champ() const { return FChamp; }
  TXiClientServeur_* Proprietaire() const { return FProprietaire; }
  uint32_t Valeur(const void* article) const;
  void EcrireValeur(void* article, uint32_t valeur) const;

 protected:
  const TInfoChamp* FChamp;
  TXiClientServeur_* FProprietaire;
};

class TImplReferencement : public TReferencement {
  KORVO_CLASSE(TImplReferencement, TReferencement)
 public:
  TImplReferencement(const TInfoChamp* champ, TXiClientServeur_* proprietaire, bool nullAutorise, bool parIdent,
                     int32_t nbChamps)
      : TReferencement(champ, proprietaire), FNullAutorise(nullAutorise), FParIdent(parIdent), FNbChamps(nbChamps) {}

  bool EstValide(const void* article) const override;
  uint32_t NumeroReference(const void* article) const override;
  void Transformer(void* article, TTransformationReference rappel, void* contexte) const override;
  std::string ToString() const override;
  virtual std::string DescriptionCible() const = 0;

  bool NullAutorise() const { return FNullAutorise; }
  bool ParIdent() const { return FParIdent; }
  int32_t NbChamps() const { return FNbChamps; }

 protected:
  bool FNullAutorise;
  bool FParIdent;
  int32_t FNbChamps;
};

// One array of tables per genre enumeration, indexed by the enumeration's values; one per base.
class TAssocParGenreValeurEtTable : public TObjet {
  KORVO_CLASSE(TAssocParGenreValeurEtTable, TObjet)
 public:
  // Creates the enumeration's array on first use (one empty entry per value), then sets the value's entry.
  void Enregistrer(const TInfoType* typeGenre, uint8_t valeur, TXiClientServeur_* table);
  // The tables of the enumeration (empty when none is registered).
  std::vector<TXiClientServeur_*> Tables(const TInfoType* typeGenre) const;

 private:
  std::unordered_map<const TInfoType*, std::vector<TXiClientServeur_*>> FAssoc;
};

}  // namespace korvo
