// The reports of a verification run: TRapportVerification, a named report that checks fill and the run's caller
// reads; TRapportVerificationListeNumeros, a list of article numbers of one table that travels in network answers
// as persistent identifiers; IOptionsVerificationRapports, the options of a run with their report access.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/I_Verifiable.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class TXiClientServeur_;

KORVO_RS(RapportVerification, TableInconnue, "Rapport de vérification : table %s inconnue");

// Main thread only, like the tables it names. Freed with its last counted reference.
class TRapportVerification : public TObjetSerialisable {
  KORVO_SERIALISABLE(TRapportVerification, TObjetSerialisable)
 public:
  TRapportVerification() : TObjetSerialisable(true) {}
  explicit TRapportVerification(std::string nom) : TObjetSerialisable(true), FNom(std::move(nom)) {}

  // Called by the reader of a report before it reads the contents.
  virtual void Finaliser() {}
  // The name.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  // The name under which checks look the report up.
  std::string FNom;
};

// After the name: the stored name of the table, the count, then the persistent identifier of each article (0 for
// a number without article). Reading takes the stored table of that name in the formatter's context; an unknown
// name raises the read error, an unknown identifier the table's missing-article error; the count is bounded by
// the bytes left. A failed reading leaves the list as it was.
class TRapportVerificationListeNumeros : public TRapportVerification {
  KORVO_SERIALISABLE(TRapportVerificationListeNumeros, TRapportVerification)
 public:
  TRapportVerificationListeNumeros() = default;
  TRapportVerificationListeNumeros(std::string nom, TXiClientServeur_* table)
      : TRapportVerification(std::move(nom)), FTable(table) {}

  void Ajouter(uint32_t numero) { FNumeros.push_back(numero); }
  // Keeps the numbers whose articles still exist, once each, in ascending order.
  void Finaliser() override;
  const std::vector<uint32_t>& Numeros() const { return FNumeros; }
  TXiClientServeur_* Table() const { return FTable; }

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::vector<uint32_t> FNumeros;
  TXiClientServeur_* FTable = nullptr;
};

// The options of a run with the reports it was given (the verification subsystem implements it). Main thread only.
class IOptionsVerificationRapports : public virtual IOptionsVerification {
  KORVO_INTERFACE(IOptionsVerificationRapports, "{2F0B6C1E-5D7A-4C39-9E84-61B3A7D02C55}")
 public:
  // The reports as given.
  virtual std::vector<TRef<TRapportVerification>> GetRapports() = 0;
  // Nil when the run was given no reports; an unknown name among given reports raises.
  virtual TRapportVerification* GetRapport(std::string_view nom) = 0;

 protected:
  ~IOptionsVerificationRapports() = default;
};

void InitialiserRapportVerification();

}  // namespace korvo
