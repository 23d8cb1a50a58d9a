// The result of a batch operation on an array of articles (TResultatOperationTableau): the outcome of each item
// (successes counted, failed and cancelled articles listed, each item's result kept as a child), its edition
// interface for the services and its written form, where articles travel as persistent identifiers of the
// batch's table and are read back as the receiver's own article numbers.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/NetResultat.h"

namespace korvo {

class TXiClientServeur_;

KORVO_RS(ResultatOperationTableau, TableInconnue, "Résultat de traitement d'un tableau : table %s inconnue");

// What a batch does at an item's failure: stop and undo (the batch result is raised at once), go on, or go on
// and always answer the batch result.
enum TypeOptionOperationTableau : uint8_t {
  OOT_AnnulerSiErreur,
  OOT_ContinuerSiErreur,
  OOT_ContinuerSiErreurRetourSucces
};
BOOST_DESCRIBE_ENUM(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
                    OOT_ContinuerSiErreurRetourSucces)

class IResultatOperationTableau : public virtual IResultat {
  KORVO_INTERFACE(IResultatOperationTableau, "{7B73A61A-E3A6-422E-96D4-B1619255E30E}")
 public:
  virtual TXiClientServeur_* GetTable() = 0;
  virtual int32_t NombreSucces() = 0;
  // Article numbers, in the order added.
  virtual std::vector<uint32_t> GetEchecs() = 0;
  virtual std::vector<uint32_t> GetAnnulations() = 0;

 protected:
  ~IResultatOperationTableau() = default;
};

// The services' side of a batch result, in this order.
class IEditionResultatOperationTableau : public virtual IInterface {
  KORVO_INTERFACE(IEditionResultatOperationTableau, "{59F3C83F-FEEF-4573-BC45-600F9E906A5E}")
 public:
  // The exception's own result when it carries one, else an error of its message, handed to
  // AjouterResultatElement. Always true.
  virtual bool AjouterException(const std::exception& exception, uint32_t numero,
                                TypeOptionOperationTableau option) = 0;
  // The result becomes a child (unless it is the batch result itself); a cancellation lists the article as
  // cancelled, a failure as failed and, under OOT_AnnulerSiErreur, raises the batch result; a result that is
  // neither counts as a success.
  virtual void AjouterResultatElement(IResultat* resultat, uint32_t numero, TypeOptionOperationTableau option) = 0;
  // The batch's answer: itself under OOT_ContinuerSiErreurRetourSucces or when it has a child, else nil.
  [[nodiscard]] virtual TRef<IResultat> Terminer(TypeOptionOperationTableau option) = 0;
  virtual void AjouterSucces() = 0;
  virtual void AjouterErreur(uint32_t numero) = 0;
  virtual void AjouterAnnulation(uint32_t numero) = 0;
  // A child result.
  virtual void AjouterResultat(IResultat* resultat) = 0;
  // When set, a failed article that no longer exists is written as identifier 0 instead of raising
  // EExceptionArticleInexistant.
  virtual void DefinirIdentifiantsTolerants(bool tolerants) = 0;
  virtual void DefinirTable(TXiClientServeur_* table) = 0;

 protected:
  ~IEditionResultatOperationTableau() = default;
};

// A failure when an article failed; a cancellation when nothing succeeded, something was cancelled and every
// failed article was also cancelled. Written form after the children: the stored name of the table, the success
// count, the failed then the cancelled articles (count, identifiers). Main thread only.
class TResultatOperationTableau : public TResultatBase,
                                  public virtual IResultatOperationTableau,
                                  public virtual IEditionResultatOperationTableau {
  KORVO_SERIALISABLE(TResultatOperationTableau, TResultatBase)
  KORVO_INTERFACES(TResultatBase, IResultatOperationTableau, IEditionResultatOperationTableau)
 public:
  TResultatOperationTableau() = default;

  bool EstErreur() override { return !FEchecs.empty(); }
  bool EstAnnulation() override;

  // ---- IResultatOperationTableau ----
  TXiClientServeur_* GetTable() override { return FTable; }
  int32_t NombreSucces() override { return FNombreSucces; }
  std::vector<uint32_t> GetEchecs() override { return FEchecs; }
  std::vector<uint32_t> GetAnnulations() override { return FAnnulations; }

  // ---- IEditionResultatOperationTableau ----
  bool AjouterException(const std::exception& exception, uint32_t numero, TypeOptionOperationTableau option) override;
  void AjouterResultatElement(IResultat* resultat, uint32_t numero, TypeOptionOperationTableau option) override;
  [[nodiscard]] TRef<IResultat> Terminer(TypeOptionOperationTableau option) override;
  void AjouterSucces() override { ++FNombreSucces; }
  void AjouterErreur(uint32_t numero) override { FEchecs.push_back(numero); }
  void AjouterAnnulation(uint32_t numero) override { FAnnulations.push_back(numero); }
  void AjouterResultat(IResultat* resultat) override { TResultatBase::AjouterResultat(resultat); }
  void DefinirIdentifiantsTolerants(bool tolerants) override { FIdentifiantsTolerants = tolerants; }
  void DefinirTable(TXiClientServeur_* table) override { FTable = table; }

  // Without a table the lists travel as they are, under an empty name. A reader that cannot find the named
  // table in its context, or an identifier among its articles, raises.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  void EcrireListe(IFormatter* formateur, const std::vector<uint32_t>& numeros);
  void LireListe(IFormatter* formateur, std::vector<uint32_t>& numeros);

  TXiClientServeur_* FTable = nullptr;
  int32_t FNombreSucces = 0;
  std::vector<uint32_t> FEchecs;
  std::vector<uint32_t> FAnnulations;
  bool FIdentifiantsTolerants = false;
};

// The stored name of an in-memory table (the name of its stored adapter), empty when it is not stored.
std::string NomStockageTable(TXiClientServeur_* table);

void InitialiserResultatOperationTableau();

}  // namespace korvo
