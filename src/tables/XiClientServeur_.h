// The part of a client-server table that does not depend on its record type: the persistent identifier
// counter, the referencing rules it owns and those that target it, the persistence delegate and the checks of
// deletion. TXiClientServeur<T> (XiClientServeur.h) joins it to the typed table.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Listes.h"
#include "tables/ArticleXi.h"
#include "tables/ExceptionsClientServeur.h"
#include "tables/I_PersistanceXi.h"
#include "tables/Referencement.h"

namespace korvo {

class TXiClientServeur_ : public virtual IXiClientServeur {
 public:
  TXiClientServeur_() = default;
  virtual ~TXiClientServeur_();
  TXiClientServeur_(const TXiClientServeur_&) = delete;
  TXiClientServeur_& operator=(const TXiClientServeur_&) = delete;

  // ---- The table behind ----
  virtual TCustomXiAbstrait& Xi() = 0;
  const TCustomXiAbstrait& Xi() const { return const_cast<TXiClientServeur_*>(this)->Xi(); }
  // The table's class: the key of tables in a base.
  TClasse ClasseTable() const { return Xi().Classe(); }
  std::string NomTable() const { return std::string(Xi().NomClasse()); }
  // The table's general text form (class name and number of articles).
  std::string Description() const;
  virtual void Vider() = 0;
  // Checked deletion (see TXiClientServeur<T>::Supprimer).
  virtual bool Supprimer(uint32_t numero) = 0;

  // ---- Identifiers ----
  // 0 when not found or without identifier index.
  virtual uint32_t NumeroDIdent(uint32_t ident) = 0;
  // 0 when the article is missing or without identifier index.
  virtual uint32_t IdentDeNumero(uint32_t numero) = 0;
  virtual bool AvecIndexIdent() const = 0;
  // The same, raising EExceptionArticleInexistant for an unknown non-zero value.
  uint32_t NumeroDIdentVerifie(uint32_t ident);
  uint32_t IdentDeNumeroVerifie(uint32_t numero);
  // The "ident" field of a record of the table (0 / nothing without identifier index).
  uint32_t LireIdent(const void* article) const {
    if (!FAvecIndexIdent) return 0;
    uint32_t v;
    std::memcpy(&v, static_cast<const char*>(article) + FOffsetIdent, sizeof v);
    return v;
  }
  void EcrireIdent(void* article, uint32_t ident) const;
  int32_t OffsetIdent() const { return FOffsetIdent; }
  const TInfoChamp* ChampIdent() const { return FChampIdent; }
  // Increments the last identifier and answers it.
  uint32_t IdentSuivant();
  uint32_t DernierIdent() const { return FDernierIdent; }
  // The stored side raises it to the highest identifier it reads or applies.
  void SetDernierIdent(uint32_t valeur);

  // ---- Delegate ----
  TRef<IPersistanceXi> GetDelegue() override { return TRef<IPersistanceXi>(FDelegue); }
  void SetDelegue(IPersistanceXi* delegue) override { FDelegue = delegue; }

  // ---- References ----
  // Called by the base before DeclarerReferencements: the genre rules look their tables up in it.
  void SetAssocParGenre(TAssocParGenreValeurEtTable* assoc) { FAssocParGenre = assoc; }
  TAssocParGenreValeurEtTable* AssocParGenre() const { return FAssocParGenre; }
  // Tables holding references override it and declare them with DeclarerReference and its kin.
  virtual void DeclarerReferencements() {}
  virtual void FinaliserReferencements() {}
  // Appends the rule to the own rules (owned), then registers it with its targets.
  void AjouterReferencement(std::unique_ptr<TReferencement> regle);
  void AjouterReferencant(TReferencement* regle) { FReferencants.push_back(regle); }
  TListeReferencements Referencements() const;
  const TListeReferencements& Referencants() const { return FReferencants; }
  // The own rules the record breaks, in declaration order.
  TListeReferencements ReferencementsInvalides(const void* article) const;
  void VerifierCreation(const void* article) const;
  // Raises EExceptionReferencementArticleSurSuppression when another article references it (0 is not checked).
  void VerifierSuppression(uint32_t numero);
  bool EstReference(uint32_t numero);
  // Only through the rules owned by that table.
  bool EstReferencePar(TXiClientServeur_* table, uint32_t numero);
  // The referencing articles summed over all referencing rules.
  int32_t NombreReferences(uint32_t numero);
  // The ordinal of a one-byte genre value.
  static uint8_t LireGenreArticle(uint8_t genre) { return genre; }

 protected:
  // Looks the "ident" field up: a Cardinal named "ident" (any case); anything else means no identifier.
  void TrouverChampIdent(const TInfosChamps& infos);

  int32_t FOffsetIdent = -1;
  uint32_t FDernierIdent = 0;
  TAssocParGenreValeurEtTable* FAssocParGenre = nullptr;
  std::vector<std::unique_ptr<TReferencement>> FReferencements;
  TListeReferencements FReferencants;
  TRef<IPersistanceXi> FDelegue;
  const TInfoChamp* FChampIdent = nullptr;
  bool FAvecIndexIdent = false;

 private:
  // Starts the table's pending transaction level so that a change of the counter is rolled back with it.
  virtual void AvantChangementIdent() = 0;
};

}  // namespace korvo
