#include "planning/schema/ParametreObject.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

int32_t TMethodesObject::Comparer(const TValeur& a, const TValeur& b, int32_t mode) {
  const IInterface* x = a.get();
  const IInterface* y = b.get();
  return SensComparaison(x < y ? -1 : x > y ? 1 : 0, mode);
}

void TMethodesObject::Serialiser(const TValeur& v, IFormatter* f, TypeClasseFormatSerialisation format) {
  f->EcrireObjet(dynamic_cast<TObjet*>(v.get()), format);
}

TMethodesObject::TValeur TMethodesObject::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
  TObjet* objet = f->LireObjet(format, TObjetSerialisable::ClasseStatique());
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
  if (!interfacable) {
    delete objet;
    return nullptr;
  }
  if (!interfacable->LibererAZero()) {
    interfacable->Liberer();
    return nullptr;
  }
  return TValeur(interfacable->Inconnu());
}

TRef<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  return DeclarerType(Guid("{6A2F0C95-41DE-4B7A-8C3D-E2B95A17F064}"), "TOBJECT");
}

void InitialiserParametreObject() {
  UneSeuleFois([] {
    InitialiserParametres();
    RegistrerInterface<IParametreObject>();
    DeclarerMetaInfoClasse<TParametreObject>();
  });
}

}  // namespace korvo
