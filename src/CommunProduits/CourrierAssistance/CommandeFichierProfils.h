// TCommandeFichierProfils: the network order asking the controller for its profiles file (a file name and the
// file's bytes, after the fields of its base, through the binary formatter). Only the controller serves it: executed
// here it answers the error "Pas supporté". Registered by name for the serialisation (InitialiserCourrierAssistance).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/OrdreReseau.h"

namespace korvo {

KORVO_RS(CommandeFichierProfils, PasSupporte, "Pas supporté");

class TCommandeFichierProfils : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeFichierProfils, TCommandeReseau)
 public:
  // An order that expects an answer.
  explicit TCommandeFichierProfils(bool libererSurZero = false) : TCommandeReseau(libererSurZero) { FSynchrone = true; }

  void Executer() override;
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  std::string FNomFichier;
  std::vector<uint8_t> FContenu;
};

// Registers the order's class (once).
void InitialiserCourrierAssistance();

}  // namespace korvo
