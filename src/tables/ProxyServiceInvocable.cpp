#include "tables/ProxyServiceInvocable.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

void TProxyServiceInvocable::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireGuid(FGuidService);
  formateur->EcrireBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  formateur->LireGuid(FGuidService);
  formateur->LireBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->EntrerSectionEcriture("Classe");
  formateur->EcrireString(NomClasse());
  formateur->SortirSectionEcriture();
  formateur->EntrerSectionEcriture("Service");
  formateur->EcrireGuid(FGuidService);
  formateur->SortirSectionEcriture();
  formateur->EntrerSectionEcriture("AsynchronePossible");
  formateur->EcrireBoolean(FAsynchronePossible);
  formateur->SortirSectionEcriture();
}

void TProxyServiceInvocable::InvoquerParInvocateur(int32_t indice, TypeCadreAppel valeurs) {
  if (!FInvocateur) throw Exception(Format(ProxyServiceInvocable_RS_ServiceAbsent, {FGuidService.EnChaine()}));
  FInvocateur->InvoquerService(FGuidService, indice, valeurs, FAsynchronePossible);
}

void TProxyServiceLocal::Invoquer(int32_t, IInterface*, TypeOctets&, const TypeOctets&) {
  throw Exception(ProxyServiceInvocable_RS_InvocationDistanteInterdite);
}

}  // namespace korvo
