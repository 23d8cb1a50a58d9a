// TOrdreTelechargementFichierExterne: a client asks the data server for a piece of an external file of a base.
// Request, after the common part: base rank (Cardinal), file identifier (Cardinal), the requester's text (string),
// position and size (Int64). Answer, after the result object: rank, identifier, text, the data (a 32-bit size and
// the bytes) and the report code (Cardinal). Served only to an authorised client and for the published base's rank;
// another rank, or a base without provider, answers code 0 and no data. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/OrdreReseau.h"
#include "bases/Type_GestionFichiersExternes.h"

namespace korvo {

class TOrdreTelechargementFichierExterne : public TRequeteReseau {
  KORVO_SERIALISABLE(TOrdreTelechargementFichierExterne, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;

  uint32_t FRangBase = 0;
  uint32_t FIdentFichier = 0;
  std::string FTexte;
  int64_t FPosition = 0;
  int64_t FTaille = 0;
  TMemoryStream FDonnees;
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_OK;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

void InitialiserOrdreTelechargementFichierExterne();

}  // namespace korvo
