#include "tables/ProxyServiceInvocable.h"

#include <map>
#include <mutex>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

namespace {

struct TFabriquesProxies {
  std::mutex Verrou;
  std::map<std::array<uint8_t, 16>, TFabriqueProxyGenerique> Fabriques;
};
TFabriquesProxies& Fabriques() {
  static TFabriquesProxies fabriques;
  return fabriques;
}

}  // namespace

void RecenserProxyGenerique(const TGUID& service, TFabriqueProxyGenerique fabrique) {
  TFabriquesProxies& f = Fabriques();
  std::lock_guard verrou(f.Verrou);
  f.Fabriques[service.Octets()] = fabrique;
}

TRef<IProxyServiceInvocable> CreerProxyGenerique(const TGUID& service, bool asynchronePossible, int32_t typesClients) {
  TFabriqueProxyGenerique fabrique = nullptr;
  {
    TFabriquesProxies& f = Fabriques();
    std::lock_guard verrou(f.Verrou);
    auto it = f.Fabriques.find(service.Octets());
    if (it != f.Fabriques.end()) fabrique = it->second;
  }
  return fabrique ? fabrique(asynchronePossible, typesClients) : nullptr;
}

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
