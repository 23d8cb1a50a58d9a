#include "planning/schema/TableZK_Devoir.h"

#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo {

TXiDevoir::~TXiDevoir() = default;

std::vector<uint32_t> TXiDevoir::ChercherNumeros(uint32_t AServiceNotation) {
  TypeDevoir cle;
  cle.NumeroServiceNotation = AServiceNotation;
  return IndexServiceDate->ChercherNumeros(cle, 1).Items();
}

uint32_t TXiDevoir::GetServiceNotation(uint32_t ANumero) const {
  const TypeDevoir* d = Contenu(ANumero);
  return d ? d->NumeroServiceNotation : 0;
}

TDateTime TXiDevoir::GetDateDevoir(uint32_t ANumero) const {
  const TypeDevoir* d = Contenu(ANumero);
  return d ? d->DateDevoir : TDateTime();
}

bool TXiDevoir::EstVerrouille(uint32_t ANumero) const {
  const TypeDevoir* d = Contenu(ANumero);
  return d && d->Verrouille;
}

bool TXiDevoir::EstPublie(uint32_t ANumero) const { return EstPublieLe(ANumero, Maintenant()); }

bool TXiDevoir::EstPublieLe(uint32_t ANumero, TDateTime AJour) const {
  const TypeDevoir* d = Contenu(ANumero);
  return d && DatePart(AJour).Valeur() >= d->DatePublication.Valeur();
}

}  // namespace korvo
