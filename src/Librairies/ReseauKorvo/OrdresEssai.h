// The test orders every composition root registers, to check a link end to end: TPremierOrdre (a request answered
// with its value doubled, the login of the user it ran for and the connection it came from), TDeuxiemeOrdre (a
// request that fails as asked: an error result, an EResultat with a child result, a plain exception) and
// TTroisiemeOrdre (a command counted on the side that runs it). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "bases/OrdreReseau.h"

namespace korvo {

class TPremierOrdre : public TRequeteReseau {
  KORVO_SERIALISABLE(TPremierOrdre, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;

  int32_t Valeur = 0;
  std::string Texte;
  // Answer.
  int64_t Double = 0;
  std::string LoginExecutant;
  uint32_t ConnexionExecutant = 0;
  int32_t ReponsesLues = 0;

  void Executer() override;
  void ApresReponse() override { ++ReponsesLues; }
  TypeSensOrdre SensAutorise() const override { return SO_LesDeux; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

enum TypeEchecEssai : uint8_t {
  EE_Aucun,
  EE_ResultatErreur,  // an error result, no exception
  EE_EResultat,       // an EResultat whose result has a child
  EE_Exception,       // a plain exception
  EE_ExceptionStd,    // a standard library exception
};

class TDeuxiemeOrdre : public TRequeteReseau {
  KORVO_SERIALISABLE(TDeuxiemeOrdre, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;

  uint8_t Echec = EE_Aucun;
  std::string Message;

  void Executer() override;
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

class TTroisiemeOrdre : public TCommandeReseau {
  KORVO_SERIALISABLE(TTroisiemeOrdre, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;

  int32_t Valeur = 0;
  // The commands run in this process, and the last value.
  static int32_t Executions;
  static int32_t DerniereValeur;

  void Executer() override;
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

void InitialiserOrdresEssai();

}  // namespace korvo
